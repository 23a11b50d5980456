// The trip file: a trip in travel order as CSV, for keeping a trip and sending it.
//
//     date,2027-11-07
//     name,Autumn visits
//     stop,airport
//     Seattle WA,SEA
//     DEN,DEN
//
// The trip's date and name come first, each on a line of its own, both optional: a file
// without a date is a trip for today (files written before the date was kept have none).
// The date is written YYYY-MM-DD; the name is one line of at most kTripNameMaxLength
// characters that a spreadsheet would not take for a formula. Then comes the header, and
// each line after it is one stop: the stop as it is typed (a departure city as the Mileage
// page shows it, or an airport code) and its airport's code. On reading, the stop column
// decides; the airport column may be left empty, and where it is filled it must be the
// stop's airport, so that an edit by hand that changed one column and not the other is
// caught. Blank lines are skipped; lines end with LF, CR LF or CR. UTF-8, with or without a
// byte-order mark.
#pragma once

#include "TripStop.h"

#include <QDate>
#include <QList>
#include <QString>

#include <optional>

class QIODevice;

namespace skylore {

// A file larger than this, or with more stops, is no trip.
constexpr qint64 kTripFileMaxBytes = 1024 * 1024;
constexpr int kTripFileMaxStops = 1000;
constexpr int kTripNameMaxLength = 100;

struct TripFileContents {
    QList<Stop> stops;
    QDate date;   // the file's date, or today where it gives none
    QString name; // empty where the file gives none
    // Empty on success; otherwise one sentence saying what is wrong, naming the line where
    // there is one ("Line 3: "Qqq" is not a departure city, a town of the Airport Finder or an
    // airport."). Then `stops` is empty: nothing of a bad file is taken.
    QString error;
};

TripFileContents readTripFile(QIODevice& device);
// Anything but a regular file (a folder, a pipe, a device) is refused before it is opened.
TripFileContents readTripFile(const QString& path);
TripFileContents readTripFile(const QByteArray& path); // the name's bytes, as the system has it

// A date as a trip file and the command line give it, "2027-11-07"; nothing for any other
// text.
std::optional<QDate> tripDate(QStringView text);
// Empty where the name can be a trip's name; otherwise the sentence that says why not.
QString tripNameProblem(const QString& name);

// The file's text; the name is left out where it is empty.
QByteArray tripFileText(const QList<Stop>& stops, const QDate& date, const QString& name = {});
// Writes the whole file through the checked save (CheckedFile.h) or, on failure, leaves any
// file already there as it was and returns false with `error` set to a sentence.
bool writeTripFile(const QString& path, const QList<Stop>& stops, const QDate& date,
                   const QString& name, QString* error = nullptr);

} // namespace skylore
