#include "TripPlan.h"

#include "core/TripStop.h"
#include "core/TripTimes.h"

namespace skylore {

PlannedTrip planTrip(const QList<Stop>& stops, QDate date)
{
    PlannedTrip trip;
    for (const Stop& stop : stops)
        trip.stops.append(
            {stop.name, stop.code, stop.latitude, stop.longitude, zoneAbbreviation(stop, date)});
    for (int i = 0; i + 1 < stops.size(); ++i) {
        PlannedTrip::Leg leg;
        leg.miles = legMiles(stops[i], stops[i + 1]).miles;
        leg.clockChangeSeconds = clockChangeSeconds(stops[i], stops[i + 1], date);
        leg.clockChange = clockChangeText(leg.clockChangeSeconds);
        leg.estimated = durationText(estimatedFlyingMinutes(leg.miles));
        trip.legs.append(leg);
    }
    return trip;
}

} // namespace skylore
