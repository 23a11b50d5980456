// The planner's picture of a trip in travel order, as the core's trip model works it out: the
// stops with their zones on the trip's date, and for each leg the miles (the mileage table's,
// or the great circle), the change of clock and the estimated flying time.
#pragma once

#include "PlannedTrip.h"

namespace skylore {

class Trip;

PlannedTrip planTrip(const Trip& trip);

} // namespace skylore
