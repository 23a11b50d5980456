// The table behind the search of Find a Town: the places a person may name (the Finder towns and
// the towns of ZIP codes the Finder does not list), the ZIP codes, other names of places and the
// airports of the decoder with their towns and kinds. Generated into
// generated/search_table.cpp by tools/search/generate.mjs; read only when a search is first made.
#pragma once

#include <cstdint>
#include <limits>

namespace skylore::data {

// A place or airport that no record places.
constexpr std::int32_t kNoCoordinate = std::numeric_limits<std::int32_t>::min();
constexpr double kNoAirportCoordinate = 1000.0;

struct SearchPlace {
    std::uint32_t name;       // offset of its name in kSearchText
    std::int32_t latitude;    // hundred-thousandths of a degree, or kNoCoordinate
    std::int32_t longitude;   // the same
    std::int32_t population;  // GeoNames; 0 where GeoNames has no such town
    std::int16_t finderIndex; // its first row in its state's Finder block; -1 if none
    std::uint8_t state;       // the state's list position
};

struct SearchOtherName {
    std::uint32_t name; // offset in kSearchText
    std::int32_t place; // index in kSearchPlaces
};

struct SearchAirport {
    char code[4];
    std::int16_t decodeRow; // its row in the decoder table
    char usps[3];           // its state's postal code (or country code abroad); may be empty
    std::uint32_t town;     // offset in kSearchText; may be empty
    std::uint32_t kind;     // offset in kSearchText: "large or medium hub" ...; empty when the
                            // Finder does not weigh it
    double latitude;        // degrees, or kNoAirportCoordinate where the Finder does not list it
    double longitude;
};

extern const int kSearchPlaceCount;
extern const int kSearchZipCount;
extern const int kSearchOtherNameCount;
extern const int kSearchAirportCount;

// NUL-terminated UTF-8 texts, one after another.
extern const char kSearchText[];
// In the order of the sorted lists of their texts, "Bellevue NE" before "Bellevue WA".
extern const SearchPlace kSearchPlaces[];
// Ascending ZIP codes, and for each the index of its place in kSearchPlaces.
extern const std::uint32_t kSearchZipCodes[];
extern const std::uint16_t kSearchZipPlaces[];
extern const SearchOtherName kSearchOtherNames[];
// In decoder order.
extern const SearchAirport kSearchAirports[];

} // namespace skylore::data
