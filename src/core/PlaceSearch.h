// The one search box of Find a Town, apart from its widgets: a town however a person types it
// ("Bellevue NE", "Bellevue, Nebraska", "espanola", "Winston Salem", a former name), a ZIP code,
// or an airport by its code or part of its name; when nothing matches, the towns one letter away.
// And the airports around a town, the wider view beside the Finder's one row.
#pragma once

#include <QList>
#include <QString>

#include <memory>

namespace skylore {

struct SearchAnswer {
    enum class Kind { Town, ZipCode, Airport };
    Kind kind = Kind::Town;
    // As listed: "Bellevue NE", "98004 Bellevue WA", "SEA Seattle-Tacoma International Airport,
    // Seattle WA", "Utqiagvik, now Barrow AK".
    QString text;
    int place = -1;       // the town (of a town or a ZIP code), for airportsAround()
    int position = -1;    // the state's list position
    int finderIndex = -1; // the town's first row in its state's Finder block; -1 if none
    int decodeRow = -1;   // an airport's row in the decoder
};

struct NearbyAirport {
    QString code;
    QString name; // as the decoder names it
    int miles;
    QString direction; // the compass point in which the town lies as seen from the airport
    QString kind;      // "large or medium hub", "airline airport", "commuter field"
};

struct SearchResult {
    QList<SearchAnswer> answers; // at most the limit asked for, best first
    qsizetype total = 0;         // all that match
    bool suggestions = false;    // nothing matched: these are one letter away ("Did you mean")
};

class PlaceSearch {
public:
    // Reads the whole table; build it when the search is first needed, not before.
    PlaceSearch();
    ~PlaceSearch();
    PlaceSearch(const PlaceSearch&) = delete;
    PlaceSearch& operator=(const PlaceSearch&) = delete;

    SearchResult find(const QString& typed, qsizetype limit = 100) const;

    // The served airports within kAroundMiles of the place, at most kAroundCount, nearest
    // first; none where no record places the town.
    QList<NearbyAirport> airportsAround(int place) const;
    bool isPlaced(int place) const;

    static constexpr int kAroundMiles = 100;
    static constexpr int kAroundCount = 5;

    // The form in which names are compared: accents, case, blanks, hyphens, apostrophes and
    // periods dropped ("O'Fallon", "OFallon" and "O Fallon" are one), and, when `saints` is
    // set, every word "St", "St." or "Saint" read as "saint" and "Ste" or "Ste." as "sainte".
    static QString searchKey(const QString& text, bool saints);

private:
    struct Index;
    std::unique_ptr<const Index> index_;
};

} // namespace skylore
