// Where a trip can stop and how far apart two stops are. A stop is a departure city of the
// Mileage page, by its name as the page shows it ("Seattle WA", case ignored), or an airport of
// the decoder by its code ("SEA"). Either way it stands at an airport, which gives its place and
// its time zone. The airport table is read on first use only.
#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace skylore {

struct Stop {
    QString name;        // the city's name, or the airport's code for an airport stop
    QString code;        // the airport: "SEA"
    QString airportName; // as the decoder shows it: "Seattle-Tacoma International Airport"
    int city = -1;       // the departure position (0 to 413) of a city stop, else -1
    double latitude = 0;
    double longitude = 0;
    QByteArray zone; // IANA time zone: "America/Los_Angeles"

    bool operator==(const Stop&) const = default;
};

// The stop a text names, or nothing; then `why`, when given, says why in a sentence that quotes
// the text ("Seatle WA" is neither a departure city nor an airport code.).
std::optional<Stop> findStop(QStringView text, QString* why = nullptr);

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

// "Seattle WA SEA" for a city, "SEA" for an airport typed by its code: a stop as the legs show
// it.
QString stopLabel(const Stop& stop);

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

} // namespace skylore
