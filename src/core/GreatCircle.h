// Distances and directions on the Earth as every table of the program gives them: great-circle
// statute miles on a sphere of the mean Earth radius (3958.8 miles), and the 8-point compass
// sector of the initial bearing. The tools compute the tables by the same rule
// (tools/lib/distance.mjs); here the geodesic comes from GeographicLib, on that sphere.
#pragma once

namespace skylore {

// The mean Earth radius: the sphere of every distance and map of the program.
inline constexpr double kEarthRadiusMiles = 3958.8;
// The statute mile, exactly.
inline constexpr double kMetresPerMile = 1609.344;

// Not rounded.
double greatCircleMiles(double lat1, double lon1, double lat2, double lon2);

// To the nearest mile, as the mileage table gives a pair: the trip planner's legs.
int roundedGreatCircleMiles(double lat1, double lon1, double lat2, double lon2);

// To the nearest mile, and at least 1: a town is never 0 miles from its airport.
int roundedMiles(double miles);

// "N", "NE" ... "NW": the sector of the initial bearing from point 1 towards point 2.
const char* compassPoint(double lat1, double lon1, double lat2, double lon2);

} // namespace skylore
