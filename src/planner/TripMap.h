// The map of a trip: its legs as great-circle arcs between the stops, each stop labelled
// with its code, over the outlines of the states and their neighbours, in the projection
// chosen for the trip. Made once for each trip; drawn as often as needed, into a window,
// onto paper, into a PDF or an SVG.
#pragma once

#include <QPainterPath>
#include <QRectF>
#include <QStringList>

class QPainter;

namespace skylore {

class TravelTrip;

class TripMap {
public:
    explicit TripMap(const TravelTrip& trip);

    // Draws the map into the rectangle, as large as it fits, the trip in the middle.
    void paint(QPainter& painter, const QRectF& target) const;

    // The legs in words, one a line: what a screen reader reads for the picture.
    const QString& description() const { return description_; }
    // The legs' arcs on the map plane, in metres: one unbroken line per leg.
    const QPainterPath& arcs() const { return arcs_; }

private:
    QPainterPath states_;
    QPainterPath neighbours_;
    QPainterPath arcs_;
    QList<QPointF> stops_; // projected, each place once
    QStringList codes_;
    QRectF frame_; // the part of the plane to show, in metres, y to the north
    QString description_;
};

} // namespace skylore
