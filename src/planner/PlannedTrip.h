// What the planner draws, prints and exports of a trip: its stops in travel order and the
// leg between each stop and the next, with the figures the trip has worked out. The map,
// the printed sheet and the text all draw from this one picture of the trip.
#pragma once

#include <QList>
#include <QString>

namespace skylore {

struct PlannedTrip {
    struct Stop {
        QString name; // as the Mileage page shows it ("Seattle WA") or the airport's name
        QString code; // the airport's IATA code
        double latitude = 0;
        double longitude = 0;
        QString zone; // the IATA zone's abbreviation or name on the trip's date
    };
    struct Leg {
        int miles = 0;
        int clockChangeSeconds = 0; // the clock at the destination less the clock at the start
        QString clockChange;        // "+1 h", as the legs table shows it
        QString estimated;          // the estimated flying time: "2 h 33 min"
    };

    QList<Stop> stops;
    QList<Leg> legs; // legs[i] runs from stops[i] to stops[i + 1]

    qint64 totalMiles() const;
};

// "Seattle WA SEA" for a city, "SEA" for an airport typed by its code.
QString stopLabel(const PlannedTrip::Stop& stop);
// "1 h later", "3 h earlier", "30 min later", "same time": the change of clock in words.
QString clockChangeWords(int seconds);
// "Seattle WA SEA to Denver CO DEN, 1022 miles, 1 h later": one leg, as the map's
// description and the copied text give it.
QString legDescription(const PlannedTrip& trip, int leg);

} // namespace skylore
