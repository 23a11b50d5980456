// The trip file: a trip's stops in travel order as CSV, for keeping a trip and sending it.
//
//     stop,airport
//     Seattle WA,SEA
//     DEN,DEN
//
// The header comes first. Each line after it is one stop: the stop as it is typed (a departure
// city as the Mileage page shows it, or an airport code) and its airport's code. On reading, the
// stop column decides; the airport column may be left empty, and where it is filled it must be
// the stop's airport, so that an edit by hand that changed one column and not the other is
// caught. Blank lines are skipped. UTF-8, with or without a byte-order mark.
#pragma once

#include "TripStop.h"

#include <QList>
#include <QString>

class QIODevice;

namespace skylore {

class TravelTrip;

// A file larger than this, or with more stops, is no trip.
constexpr qint64 kTripFileMaxBytes = 1024 * 1024;
constexpr int kTripFileMaxStops = 1000;

struct TripFileContents {
    QList<Stop> stops;
    // Empty on success; otherwise one sentence saying what is wrong, naming the line where
    // there is one ("Line 3: "Seatle WA" is neither a departure city nor an airport code.").
    // Then `stops` is empty: nothing of a bad file is taken.
    QString error;
};

TripFileContents readTripFile(QIODevice& device);
TripFileContents readTripFile(const QString& path);

// Opens a trip file into a trip in travel order: its stops replace the trip's. On any error the
// trip is left as it was and the error is returned; empty on success.
QString openTripFile(QIODevice& device, TravelTrip& trip);
QString openTripFile(const QString& path, TravelTrip& trip);

QByteArray tripFileText(const QList<Stop>& stops);
// Writes the whole file or, on failure, leaves any file already there as it was and returns
// false with `error` set.
bool writeTripFile(const QString& path, const QList<Stop>& stops, QString* error = nullptr);

} // namespace skylore
