#include "TripCommand.h"

#include "core/CheckedFile.h"
#include "core/CommandLine.h"
#include "core/TravelTrip.h"
#include "core/TripFile.h"
#include "TripMap.h"
#include "TripSheet.h"

#include <cstdio>
#include <functional>

namespace skylore {

namespace {

constexpr std::string_view kStandardOutput = "-";

// A file given as "-", or by a name of what standard output is open on, has it to itself.
bool toStandardOutput(const std::string& file)
{
    return file == kStandardOutput ||
           (!file.empty() && isStandardOutput(QByteArray::fromStdString(file)));
}

void printError(const QString& text)
{
    std::fputs(qPrintable("skylore: " + text + '\n'), stderr);
}

// The trip the command line names: its stops, every one found before anything is printed,
// or the trip file read whole; nothing, with the error printed, otherwise.
std::optional<TripFileContents> tripAsked(const CommandLine& command)
{
    if (!command.tripFile.empty()) {
        const QByteArray path = QByteArray::fromStdString(command.tripFile);
        TripFileContents file = readTripFile(path);
        if (!file.error.isEmpty()) {
            printError(QStringLiteral("%1 cannot be opened as a trip. %2")
                           .arg(shownPath(path), file.error));
            return std::nullopt;
        }
        return file;
    }
    TripFileContents trip{{}, QDate::currentDate(), {}, {}};
    for (const std::string& text : command.stops) {
        QString why;
        const std::optional<Stop> stop = findStop(QString::fromStdString(text), &why);
        if (!stop) {
            printError(why);
            return std::nullopt;
        }
        trip.stops.append(*stop);
    }
    if (const QString why = TravelTrip::whyNot(trip.stops); !why.isEmpty()) {
        printError(why);
        return std::nullopt;
    }
    return trip;
}

// What standard output shows of the trip: its name where it has one, its date, the legs and
// the total.
QByteArray listing(const TripFileContents& trip, const TravelTrip& planned)
{
    QString text;
    if (!trip.name.isEmpty())
        text += QStringLiteral("Name of the trip: %1\n").arg(trip.name);
    text += QStringLiteral("Date of the trip: %1\n").arg(trip.date.toString(Qt::ISODate));
    return (text + tripText(planned)).toUtf8();
}

// One file the command line asks for, made only when asked: empty, or the error printed.
bool writeOutput(const std::string& file, const std::function<QByteArray(QString*)>& make)
{
    if (file.empty())
        return true;
    QString error;
    const QByteArray contents = make(&error);
    if (error.isEmpty())
        error = file == kStandardOutput ? writeStandardOutput(contents)
                                        : saveFile(QByteArray::fromStdString(file), contents);
    if (!error.isEmpty())
        printError(error);
    return error.isEmpty();
}

} // namespace

int runTripCommand(const CommandLine& command)
{
    std::optional<TripFileContents> trip = tripAsked(command);
    if (!trip)
        return 2;
    if (!command.date.empty())
        trip->date = *tripDate(QString::fromStdString(command.date));
    TravelTrip planned;
    planned.setStops(trip->stops);
    planned.setDate(trip->date);
    planned.setName(trip->name);
    if (!toStandardOutput(command.save) && !toStandardOutput(command.pdf) &&
        !toStandardOutput(command.svg)) {
        const QString error = writeStandardOutput(listing(*trip, planned));
        if (!error.isEmpty()) {
            printError(error);
            return 1;
        }
    }
    std::optional<TripMap> map;
    if (!command.pdf.empty() || !command.svg.empty())
        map.emplace(planned);
    const bool written =
        writeOutput(command.save,
                    [&](QString*) { return tripFileText(trip->stops, trip->date, trip->name); }) &&
        writeOutput(command.pdf, [&](QString*) { return pdfDocument(planned, *map); }) &&
        writeOutput(command.svg, [&](QString* error) { return svgDocument(planned, *map, error); });
    return written ? 0 : 1;
}

} // namespace skylore
