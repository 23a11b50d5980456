// The projection of a trip's map, chosen for the trip: a stereographic projection (PROJ)
// centred on the trip's stops. It is conformal, so every arc keeps its true shape near the
// stops, and it has no seam, so a trip that crosses the Pacific (Anchorage, Honolulu, Los
// Angeles) draws continuous arcs instead of the lower 48 with insets.
#pragma once

#include <QList>
#include <QPointF>

struct PJconsts;
struct pj_ctx;

namespace skylore {

class TripProjection {
public:
    // Centred on the middle of the points (x the longitude, y the latitude, in degrees);
    // the middle of the lower 48 for none.
    explicit TripProjection(const QList<QPointF>& stops);
    ~TripProjection();
    TripProjection(const TripProjection&) = delete;
    TripProjection& operator=(const TripProjection&) = delete;

    // Projects the points in place to metres on the map plane, y to the north. A point on the
    // far side of the globe, where the map would run off to infinity, becomes NaN.
    void project(QList<QPointF>& points) const;

    QPointF centre() const { return centre_; }

private:
    QPointF centre_;
    pj_ctx* context_ = nullptr;
    PJconsts* projection_ = nullptr;
};

// The great circle from one point to another (degrees, x the longitude), as points no more
// than about 50 km apart, ends included (GeographicLib on the sphere of the mean Earth
// radius).
QList<QPointF> greatCircle(QPointF from, QPointF to);

} // namespace skylore
