// Departure cities and the city-pair partner table of the Mileage page.
#pragma once

#include "generated/mileage_table.h"

#include <cstdint>
#include <string_view>

namespace skylore::data {

constexpr int kMileCityCount = mileage_table::kCityCount;

// The departure names in stored order: alphabetical with case ignored and a
// blank before any letter, so a sorted list box shows them at their index.
extern const char* const kMileCities[kMileCityCount];

struct PartnerRow {
    std::string_view destination;
    std::int16_t miles;
};

// Last index (rows - 1) of a departure position's partner entry; -1 when the
// position has no entry (the last city: every pair is stored under its first city;
// or a city whose airport no public record places, which no entry lists either).
std::int16_t partnerLastIndex(int position);

// Row `index` (0 .. partnerLastIndex) of a departure position's entry, in stored order.
PartnerRow partnerRow(int position, int index);

} // namespace skylore::data
