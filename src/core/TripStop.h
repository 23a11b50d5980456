// Where a trip can stop and how far apart two stops are. A stop is a departure city of the
// Mileage page ("Seattle WA", "boston", "Boston, MA"), an airport of the decoder by its code
// ("SEA") or its name ("O'Hare"), or a town of the Airport Finder, which stands at the airport
// the Finder gives it ("Kirkland WA"). Either way it stands at an airport, which gives its place
// and its time zone. The airport table and the search behind the names are read on first use.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include <optional>

namespace skylore {

struct Stop {
    QString name;        // the city's or town's name, or the airport's code for an airport stop
    QString code;        // the airport: "SEA"
    QString airportName; // as the decoder shows it: "Seattle-Tacoma International Airport"
    int city = -1;       // the departure position (0 to 413) of a city stop, else -1
    double latitude = 0;
    double longitude = 0;
    QByteArray zone; // IANA time zone: "America/Los_Angeles"

    bool operator==(const Stop&) const = default;
};

// The stop a text names, or nothing; then `why`, when given, says why in a sentence that quotes
// the text (at most a few dozen characters of it): a name of several departure cities or towns
// names them ("Portland" may be Portland OR or Portland Me), a code of no U.S. airport the
// program knows says so, and a name a letter or two off says what it may have meant. A name
// that one departure city bears is that city ("Boston" is Boston MA).
std::optional<Stop> findStop(QStringView text, QString* why = nullptr);

// A stop as a list shows it: "Seattle WA", "SEA", and a town with the airport it stands at,
// "Kirkland WA → PAE".
QString stopLabel(const Stop& stop);

// What a stop box offers while a stop is typed, best first: departure cities, airports and
// towns of the Airport Finder whose names begin so, or a letter or two away.
struct StopCompletion {
    QString text;  // as findStop takes it: "Boston MA", "ORD", "Kirkland WA"
    QString label; // as a list shows it: "ORD Chicago O'Hare International Airport"
};
QList<StopCompletion> completeStop(QStringView typed, int limit = 10);

// The airport of a departure city by its position (0 to 413), and of the destination of one of
// its partner rows (0 to the entry's last index), as the mileage table pairs them; empty where
// no record places the airport or there is no such row. A row's destination text is not always
// a departure city's name ("Tuscon AZ"), so a leg of the Mileage page finds its stops by these.
QString cityAirport(int position);
QString partnerAirport(int position, int row);

// The miles of a leg and where they come from.
struct LegMiles {
    int miles = 0;
    // True where the mileage table holds the pair (in either direction): the table's miles, as
    // the Mileage page shows them. Otherwise the great circle between the two airports.
    bool fromTable = false;
};
LegMiles legMiles(const Stop& from, const Stop& to);

// A stop as the legs show it, with its airport: "Seattle WA SEA" for a departure city, else as
// stopLabel() gives it ("SEA", "Kirkland WA \u2192 PAE").
QString stopWithAirport(const Stop& stop);

// A leg of a trip, in either of its orders (Trip, TravelTrip).
struct Leg {
    QString departure;
    QString destination;
    qint16 miles = 0;
    // Travel order only: the miles are the great circle, the table holding no such pair.
    bool greatCircle = false;
    // The airports of the two ends ("SEA"); in list order, where whoever adds the leg gives
    // them (the Mileage page does: cityAirport() and partnerAirport()).
    QString fromCode = {};
    QString toCode = {};

    bool operator==(const Leg&) const = default;
};

// The sum of the legs' miles, in either order.
qint64 totalMilesOf(const QList<Leg>& legs);

} // namespace skylore
