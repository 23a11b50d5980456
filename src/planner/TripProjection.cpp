#include "TripProjection.h"

#include "core/GreatCircle.h"

#include <GeographicLib/AzimuthalEquidistant.hpp>
#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>

#include <cmath>
#include <limits>
#include <numbers>

namespace skylore {

namespace {

// The map's plane is in metres.
constexpr double kEarthRadius = kEarthRadiusMiles * kMetresPerMile;
// The middle of the lower 48, for a map without stops.
constexpr QPointF kLower48{-98.5, 39.5};

// A geodesic on a sphere (flattening 0) is the great circle.
const GeographicLib::Geodesic& sphere()
{
    static const GeographicLib::Geodesic earth(kEarthRadius, 0);
    return earth;
}

// The middle of the stops: the mean of their positions in space, taken back to the surface,
// so that a trip across the 180th meridian is centred between its stops, not across the globe.
QPointF middleOf(const QList<QPointF>& stops)
{
    if (stops.isEmpty())
        return kLower48;
    const GeographicLib::Geocentric space(kEarthRadius, 0);
    double x = 0, y = 0, z = 0;
    for (const QPointF& stop : stops) {
        double sx, sy, sz;
        space.Forward(stop.y(), stop.x(), 0, sx, sy, sz);
        x += sx, y += sy, z += sz;
    }
    if (std::hypot(x, y, z) < 1)
        return stops.first();
    double latitude, longitude, height;
    space.Reverse(x, y, z, latitude, longitude, height);
    return {longitude, latitude};
}

} // namespace

TripProjection::TripProjection(const QList<QPointF>& stops) : centre_(middleOf(stops)) {}

void TripProjection::project(QList<QPointF>& points) const
{
    // Outlines on the far side of the globe would fold round the map's rim.
    constexpr double kReach = kEarthRadius * std::numbers::pi / 2;
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    static const GeographicLib::AzimuthalEquidistant projection(sphere());
    for (QPointF& p : points) {
        double x, y, azimuth, scale;
        projection.Forward(centre_.y(), centre_.x(), p.y(), p.x(), x, y, azimuth, scale);
        p = std::hypot(x, y) <= kReach ? QPointF(x, y) : QPointF(nan, nan);
    }
}

QList<QPointF> greatCircle(QPointF from, QPointF to)
{
    constexpr double kStep = 50000; // metres
    const GeographicLib::GeodesicLine line =
        sphere().InverseLine(from.y(), from.x(), to.y(), to.x());
    const int steps = std::max(1, int(std::ceil(line.Distance() / kStep)));
    QList<QPointF> points;
    points.reserve(steps + 1);
    for (int i = 0; i <= steps; ++i) {
        double latitude, longitude;
        line.Position(line.Distance() * i / steps, latitude, longitude);
        points.append({longitude, latitude});
    }
    return points;
}

} // namespace skylore
