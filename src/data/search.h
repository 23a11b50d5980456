// The table behind the search of Find a Town: the places a person may name (the Finder towns and
// the towns of ZIP codes the Finder does not list, also in Washington DC and the territories),
// the ZIP codes, other names of places and the airports of the decoder with their towns, kinds
// and names, today's and published. Generated into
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
    std::uint8_t state;       // the state's list position; 50 + i for kSearchRegions[i]
};

// A place of the search outside the Airport Finder's 50 states: Washington DC, Puerto Rico,
// the U.S. Virgin Islands, Guam, the Northern Mariana Islands, American Samoa.
struct SearchRegion {
    char usps[3];       // "DC", "PR", "VI", "GU", "MP", "AS"
    std::uint32_t name; // offset in kSearchText: "District of Columbia", "Puerto Rico", ...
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
                            // Finder does not weigh it and it serves no place of a region
    std::uint32_t name;     // offset in kSearchText: the airport's name today (decoder rows keep
                            // the published one)
    std::uint32_t served;   // offset in kSearchText: the city travellers name it by, with its
                            // state ("Washington DC"); empty where that is its own town
    double latitude;        // degrees, or kNoAirportCoordinate where neither the Finder nor a
                            // region lists it
    double longitude;
};

// A published (first-edition) or former name of an airport, by which it is still found.
struct SearchAirportName {
    std::uint32_t name;   // offset in kSearchText
    std::int16_t airport; // index in kSearchAirports
};

extern const int kSearchPlaceCount;
extern const int kSearchZipCount;
extern const int kSearchOtherNameCount;
extern const int kSearchAirportCount;
extern const int kSearchRegionCount;
extern const int kSearchAirportNameCount;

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
// In the order above: DC, PR, VI, GU, MP, AS.
extern const SearchRegion kSearchRegions[];
extern const SearchAirportName kSearchAirportNames[];

} // namespace skylore::data
