#include "TripPlan.h"

#include "core/Trip.h"
#include "core/TripTimes.h"

namespace skylore {

PlannedTrip planTrip(const Trip& trip)
{
    PlannedTrip planned;
    for (const Stop& stop : trip.stops())
        planned.stops.append({stop.name, stop.code, stop.latitude, stop.longitude,
                              zoneAbbreviation(stop, trip.date())});
    for (int i = 0; i < trip.size(); ++i) {
        const QModelIndex row = trip.index(i);
        PlannedTrip::Leg leg;
        leg.miles = trip.leg(i).miles;
        leg.clockChangeSeconds = row.data(Trip::ClockChangeRole).toInt();
        leg.clockChange = row.data(Trip::ClockChangeTextRole).toString();
        leg.estimated = row.data(Trip::FlyingTimeTextRole).toString();
        planned.legs.append(leg);
    }
    return planned;
}

} // namespace skylore
