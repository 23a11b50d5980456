#include "GreatCircle.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace skylore {

namespace {
constexpr double kEarthRadiusMiles = 3958.8;

double radians(double degrees)
{
    return degrees * std::numbers::pi / 180.0;
}
} // namespace

double greatCircleMiles(double lat1, double lon1, double lat2, double lon2)
{
    const double dLat = radians(lat2 - lat1);
    const double dLon = radians(lon2 - lon1);
    const double a = std::pow(std::sin(dLat / 2), 2) + std::cos(radians(lat1)) *
                                                           std::cos(radians(lat2)) *
                                                           std::pow(std::sin(dLon / 2), 2);
    return 2 * kEarthRadiusMiles * std::asin(std::min(1.0, std::sqrt(a)));
}

int roundedMiles(double miles)
{
    // JavaScript's Math.round, which the tools use: halves go up.
    return std::max(1, int(std::floor(miles + 0.5)));
}

const char* compassPoint(double lat1, double lon1, double lat2, double lon2)
{
    static const char* const points[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
    const double f1 = radians(lat1);
    const double f2 = radians(lat2);
    const double dl = radians(lon2 - lon1);
    const double y = std::sin(dl) * std::cos(f2);
    const double x = std::cos(f1) * std::sin(f2) - std::sin(f1) * std::cos(f2) * std::cos(dl);
    const double bearing = std::fmod(std::atan2(y, x) * 180.0 / std::numbers::pi + 360.0, 360.0);
    return points[int(std::floor(bearing / 45.0 + 0.5)) % 8];
}

} // namespace skylore
