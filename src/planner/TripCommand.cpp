#include "TripCommand.h"

#include "core/TravelTrip.h"
#include "TripMap.h"
#include "TripSheet.h"

#include <cstdio>

namespace skylore {

namespace {

void printError(const QString& text)
{
    std::fputs(qPrintable("skylore: " + text + '\n'), stderr);
}

} // namespace

int runTripCommand(const std::vector<std::string>& stops, const std::string& pdf,
                   const std::string& svg)
{
    // Every stop is found before anything is printed: an unknown one prints no half trip.
    QList<Stop> found;
    for (const std::string& text : stops) {
        QString why;
        const std::optional<Stop> stop = findStop(QString::fromStdString(text), &why);
        if (!stop) {
            printError(why);
            return 2;
        }
        found.append(*stop);
    }
    if (const QString why = TravelTrip::whyNot(found); !why.isEmpty()) {
        printError(why);
        return 2;
    }
    TravelTrip trip;
    trip.setStops(found);
    std::fputs(tripText(trip).toUtf8().constData(), stdout);
    std::fflush(stdout);
    if (pdf.empty() && svg.empty())
        return 0;
    const TripMap map(trip);
    QString error;
    if (!pdf.empty() && !writePdf(QString::fromStdString(pdf), trip, map, &error)) {
        printError(QStringLiteral("%1 could not be written: %2").arg(pdf.c_str(), error));
        return 1;
    }
    if (!svg.empty() && !writeSvg(QString::fromStdString(svg), trip, map, &error)) {
        printError(QStringLiteral("%1 could not be written: %2").arg(svg.c_str(), error));
        return 1;
    }
    return 0;
}

} // namespace skylore
