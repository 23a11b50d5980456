#include "mileage.h"

#include "generated/mileage_table.h"

#include <algorithm>

namespace skylore::data {

namespace {

using namespace mileage_table;

bool validPosition(int position)
{
    return position >= 0 && position < kMileCityCount;
}

// Index of a later position in kPlaced, or -1 for a city whose airport no record places.
int placedIndex(int position)
{
    const std::int16_t* end = kPlaced + kPlacedCount;
    const std::int16_t* it = std::lower_bound(kPlaced, end, position);
    return it != end && *it == position ? int(it - kPlaced) : -1;
}

// A placed later city lists each placed city after it, so its entry has one row per such city.
int laterRowCount(int position)
{
    const int a = placedIndex(position);
    return a < 0 ? 0 : kPlacedCount - 1 - a;
}

// kPairMiles holds the placed entries one after another; the entry of placed index a starts
// after the a entries before it, of (kPlacedCount - 1), (kPlacedCount - 2), ... rows.
int pairOffset(int a)
{
    return a * (kPlacedCount - 1) - a * (a - 1) / 2;
}

} // namespace

std::int16_t partnerLastIndex(int position)
{
    if (!validPosition(position))
        return -1;
    if (position < kEarlyPositions)
        return static_cast<std::int16_t>(kEarlyRowsPerCity[position] - 1);
    return static_cast<std::int16_t>(laterRowCount(position) - 1);
}

PartnerRow partnerRow(int position, int index)
{
    if (index < 0 || index > partnerLastIndex(position))
        return {};
    if (position < kEarlyPositions) {
        const EarlyRow& row = kEarlyRows[kEarlyFirst[position] + index];
        return {row.destination, row.miles};
    }
    const int a = placedIndex(position);
    return {kMileCities[kPlaced[a + 1 + index]], kPairMiles[pairOffset(a) + index]};
}

} // namespace skylore::data
