// The one search box of Find a Town, apart from its widgets: a town however a person types it
// ("Bellevue NE", "Bellevue, Nebraska", "espanola", "Winston Salem", "Ft Worth", a former
// name), a ZIP code, or an airport by its code or part of its name; when nothing matches, the
// towns a letter or two away. And the airports around a town or an airport, the wider view
// beside the Finder's one row.
#pragma once

#include <QList>
#include <QString>

#include <memory>
#include <optional>

namespace skylore {

struct SearchAnswer {
    enum class Kind { Town, ZipCode, Airport };
    // How the answer meets what was typed, best first: find() lists its answers in this order.
    // A town is listed when the Airport Finder lists it or it lies outside the Finder's 50
    // states, where the search alone lists it.
    enum class Match {
        Code,          // an airport's code, or a ZIP code
        ListedName,    // the whole name of a listed town ("New York" for "New York City" too)
        AirportName,   // whole words of an airport's name ("Love Field", "Kennedy"), or the
                       // whole name of its town or of the city it serves
        ListedStart,   // the start of a listed town's name
        UnlistedName,  // the whole name of a town the Finder does not list
        AirportWords,  // words that begin the words of an airport's name or town ("Sea-Tac")
        UnlistedStart, // the start of the name of a town the Finder does not list
        Near,          // a letter or two away: "Did you mean"
    };
    Kind kind = Kind::Town;
    Match match = Match::ListedName;
    // As listed: "Bellevue NE", "98004 Bellevue WA", "SEA Seattle-Tacoma International Airport,
    // Seattle WA", "Barrow (Utqiagvik AK)".
    QString text;
    int place = -1;       // the town (of a town or a ZIP code)
    int airport = -1;     // an airport's index in the search's table
    int position = -1;    // the state's list position; -1 outside the Finder's 50 states
    int finderIndex = -1; // the town's first row in its state's Finder block; -1 if none
    int decodeRow = -1;   // an airport's row in the decoder
    // A place outside the Finder's 50 states: "District of Columbia", "Puerto Rico".
    QString region;
};

struct NearbyAirport {
    QString code;
    QString name; // the airport's name today
    int miles;
    QString direction; // the compass point in which the airport lies as seen from the place
    QString kind;      // "large or medium hub", "airline airport", "commuter field"
};

struct SearchResult {
    QList<SearchAnswer> answers; // at most the limit asked for, best first
    qsizetype total = 0;         // all that match
    bool suggestions = false;    // nothing matched: these are a letter or two away
};

class PlaceSearch {
public:
    // Reads the whole table; build it when the search is first needed, not before.
    PlaceSearch();
    ~PlaceSearch();
    PlaceSearch(const PlaceSearch&) = delete;
    PlaceSearch& operator=(const PlaceSearch&) = delete;

    // A person types a few words; a longer text names nothing, and is not read at all.
    static constexpr qsizetype kMaxTyped = 256;

    // A ZIP code alone, or towns and airports together in the order of their Match; when
    // neither matches, the towns a letter or two away.
    SearchResult find(const QString& typed, qsizetype limit = 100) const;

    // The searches that find() runs, each on its own, best first.
    // "98004" or "98004-1234": the town of that ZIP code; nothing for any other text.
    std::optional<SearchAnswer> findZipCode(const QString& typed) const;
    QList<SearchAnswer> findTowns(const QString& typed) const;
    QList<SearchAnswer> findAirports(const QString& typed) const;
    // The towns one letter away, or two in a name of eight letters or more, the nearer and
    // then the more populous first.
    QList<SearchAnswer> didYouMean(const QString& typed) const;

    // The served airports within kAroundMiles of a town or an airport (not the airport
    // itself), at most kAroundCount: airline airports nearest first, then commuter fields
    // and seaplane bases. None where no record places it.
    QList<NearbyAirport> airportsAround(const SearchAnswer& answer) const;
    bool isPlaced(const SearchAnswer& answer) const;

    static constexpr int kAroundMiles = 100;
    static constexpr int kAroundCount = 5;

    // The form in which names are compared: accents, case, blanks, hyphens, apostrophes and
    // periods dropped ("O'Fallon", "OFallon" and "O Fallon" are one), and, when `longForms`
    // is set, every word "St", "St." or "Saint" read as "saint", "Ste" as "sainte", "Mt" as
    // "mount", "Ft" as "fort" and "Pt" as "point" (what a person types is also tried with
    // "Pt" as "port"). Time and memory grow with the length of the text, not faster.
    static QString searchKey(const QString& text, bool longForms);

private:
    struct Index;
    std::unique_ptr<const Index> index_;
};

} // namespace skylore
