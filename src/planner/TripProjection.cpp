#include "TripProjection.h"

#include <GeographicLib/Geocentric.hpp>
#include <GeographicLib/Geodesic.hpp>
#include <GeographicLib/GeodesicLine.hpp>
#include <proj.h>

#include <QLibrary>

#include <cmath>
#include <limits>

namespace skylore {

namespace {

// The mean Earth radius, in metres: the sphere of the mileage tables (3958.8 miles).
constexpr double kEarthRadius = 6371008.8;
// The middle of the lower 48, for a map without stops.
constexpr QPointF kLower48{-98.5, 39.5};

// The middle of the stops: the mean of their positions in space, taken back to the surface,
// so that a trip across the 180th meridian is centred between its stops, not across the globe.
QPointF middleOf(const QList<QPointF>& stops)
{
    if (stops.isEmpty())
        return kLower48;
    const GeographicLib::Geocentric sphere(kEarthRadius, 0);
    double x = 0, y = 0, z = 0;
    for (const QPointF& stop : stops) {
        double sx, sy, sz;
        sphere.Forward(stop.y(), stop.x(), 0, sx, sy, sz);
        x += sx, y += sy, z += sz;
    }
    if (std::hypot(x, y, z) < 1)
        return stops.first();
    double latitude, longitude, height;
    sphere.Reverse(x, y, z, latitude, longitude, height);
    return {longitude, latitude};
}

// The few PROJ functions the map uses, from the library opened on first use; all null where it
// cannot be opened, and the map then shows no outlines and no arcs.
struct Proj {
    decltype(&proj_context_create) contextCreate = nullptr;
    decltype(&proj_context_destroy) contextDestroy = nullptr;
    decltype(&proj_log_level) logLevel = nullptr;
    decltype(&proj_create) create = nullptr;
    decltype(&proj_destroy) destroy = nullptr;
    decltype(&proj_trans_generic) transGeneric = nullptr;
};

const Proj& proj()
{
    static const Proj api = [] {
        QLibrary library(QStringLiteral(SKYLORE_PROJ_LIBRARY));
        Proj found;
        const auto resolve = [&library](auto& function, const char* name) {
            function = reinterpret_cast<std::remove_reference_t<decltype(function)>>(
                library.resolve(name));
            return function != nullptr;
        };
        if (!library.load() || !resolve(found.contextCreate, "proj_context_create") ||
            !resolve(found.contextDestroy, "proj_context_destroy") ||
            !resolve(found.logLevel, "proj_log_level") || !resolve(found.create, "proj_create") ||
            !resolve(found.destroy, "proj_destroy") ||
            !resolve(found.transGeneric, "proj_trans_generic"))
            return Proj{};
        return found;
    }();
    return api;
}

} // namespace

TripProjection::TripProjection(const QList<QPointF>& stops) : centre_(middleOf(stops))
{
    if (!proj().contextCreate)
        return;
    context_ = proj().contextCreate();
    proj().logLevel(context_, PJ_LOG_NONE);
    const QByteArray definition = QStringLiteral("+proj=pipeline +step +proj=unitconvert "
                                                 "+xy_in=deg +xy_out=rad +step +proj=stere "
                                                 "+lat_0=%1 +lon_0=%2 +R=%3")
                                      .arg(centre_.y(), 0, 'f', 6)
                                      .arg(centre_.x(), 0, 'f', 6)
                                      .arg(kEarthRadius, 0, 'f', 1)
                                      .toLatin1();
    projection_ = proj().create(context_, definition.constData());
}

TripProjection::~TripProjection()
{
    if (projection_)
        proj().destroy(projection_);
    if (context_)
        proj().contextDestroy(context_);
}

void TripProjection::project(QList<QPointF>& points) const
{
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    if (!projection_) {
        points.fill(QPointF(nan, nan));
        return;
    }
    // QPointF holds its x and y side by side: PROJ walks the list with a stride.
    double* xs = &points.data()->rx();
    double* ys = &points.data()->ry();
    proj().transGeneric(projection_, PJ_FWD, xs, sizeof(QPointF), points.size(), ys,
                        sizeof(QPointF), points.size(), nullptr, 0, 0, nullptr, 0, 0);
    // Beyond a quarter of the globe from the centre the map grows without end.
    for (QPointF& p : points) {
        if (!std::isfinite(p.x()) || !std::isfinite(p.y()) ||
            std::hypot(p.x(), p.y()) > 2 * kEarthRadius)
            p = QPointF(nan, nan);
    }
}

QList<QPointF> greatCircle(QPointF from, QPointF to)
{
    constexpr double kStep = 50000; // metres
    const GeographicLib::Geodesic sphere(kEarthRadius, 0);
    const GeographicLib::GeodesicLine line = sphere.InverseLine(from.y(), from.x(), to.y(), to.x());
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
