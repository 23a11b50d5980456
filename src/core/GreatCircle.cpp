#include "GreatCircle.h"

#include <GeographicLib/Geodesic.hpp>

#include <algorithm>
#include <cmath>

namespace skylore {

namespace {
// A geodesic on a sphere (flattening 0) is the great circle, in the radius's unit.
const GeographicLib::Geodesic& sphere()
{
    static const GeographicLib::Geodesic earth(kEarthRadiusMiles, 0);
    return earth;
}
} // namespace

double greatCircleMiles(double lat1, double lon1, double lat2, double lon2)
{
    double miles = 0;
    sphere().Inverse(lat1, lon1, lat2, lon2, miles);
    return miles;
}

int roundedGreatCircleMiles(double lat1, double lon1, double lat2, double lon2)
{
    return int(std::lround(greatCircleMiles(lat1, lon1, lat2, lon2)));
}

int roundedMiles(double miles)
{
    // JavaScript's Math.round, which the tools use: halves go up.
    return std::max(1, int(std::floor(miles + 0.5)));
}

const char* compassPoint(double lat1, double lon1, double lat2, double lon2)
{
    static const char* const points[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    // A point seen from itself has no bearing; the tools' formula gives 0 there, so north.
    if (lat1 == lat2 && lon1 == lon2)
        return points[0];
    double miles = 0, azimuth1 = 0, azimuth2 = 0;
    sphere().Inverse(lat1, lon1, lat2, lon2, miles, azimuth1, azimuth2);
    const double bearing = std::fmod(azimuth1 + 360.0, 360.0);
    return points[int(std::floor(bearing / 45.0 + 0.5)) % 8];
}

} // namespace skylore
