// The projection of a trip's map, chosen for the trip: GeographicLib's azimuthal equidistant
// projection on the sphere of the mileage tables, centred on the trip's stops. Every point
// keeps its true distance and direction from the centre, so the trip keeps its shape around
// its middle, and the projection has no seam, so a trip that crosses the Pacific (Anchorage,
// Honolulu, Los Angeles) draws continuous arcs instead of the lower 48 with insets.
#pragma once

#include <QList>
#include <QPointF>

namespace skylore {

class TripProjection {
public:
    // Centred on the middle of the points (x the longitude, y the latitude, in degrees);
    // the middle of the lower 48 for none.
    explicit TripProjection(const QList<QPointF>& stops);

    // Projects the points in place to metres on the map plane, y to the north. A point more
    // than a quarter of the globe from the centre, where the map would turn inside out,
    // becomes NaN.
    void project(QList<QPointF>& points) const;

    QPointF centre() const { return centre_; }

private:
    QPointF centre_;
};

// The great circle from one point to another (degrees, x the longitude), as points no more
// than about 50 km apart, ends included (GeographicLib on the sphere of the mean Earth
// radius).
QList<QPointF> greatCircle(QPointF from, QPointF to);

} // namespace skylore
