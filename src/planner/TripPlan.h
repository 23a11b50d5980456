// The planner's picture of a trip, worked out by the core from the stops in travel order: the
// miles of each leg (the mileage table's, or the great circle), the change of clock on the
// trip's date and the estimated flying time.
#pragma once

#include "PlannedTrip.h"

#include <QDate>

namespace skylore {

struct Stop;

PlannedTrip planTrip(const QList<Stop>& stops, QDate date);

} // namespace skylore
