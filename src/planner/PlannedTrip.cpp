#include "PlannedTrip.h"

#include <cstdlib>

namespace skylore {

qint64 PlannedTrip::totalMiles() const
{
    qint64 total = 0;
    for (const Leg& leg : legs)
        total += leg.miles;
    return total;
}

namespace {

// "1 h", "30 min", "5 h 30 min" of a span that is not negative.
QString span(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours && rest)
        return QStringLiteral("%1 h %2 min").arg(hours).arg(rest);
    if (rest)
        return QStringLiteral("%1 min").arg(rest);
    return QStringLiteral("%1 h").arg(hours);
}

} // namespace

QString clockChangeText(int minutes)
{
    if (minutes == 0)
        return QStringLiteral("0 h");
    return (minutes > 0 ? QStringLiteral("+") : QStringLiteral("-")) + span(std::abs(minutes));
}

QString clockChangeWords(int minutes)
{
    if (minutes == 0)
        return QStringLiteral("same time");
    return span(std::abs(minutes)) +
           (minutes > 0 ? QStringLiteral(" later") : QStringLiteral(" earlier"));
}

QString durationText(int minutes)
{
    return span(minutes);
}

QString legDescription(const PlannedTrip& trip, int leg)
{
    const PlannedTrip::Stop& from = trip.stops[leg];
    const PlannedTrip::Stop& to = trip.stops[leg + 1];
    const PlannedTrip::Leg& figures = trip.legs[leg];
    return QStringLiteral("%1 %2 to %3 %4, %5 miles, %6")
        .arg(from.name, from.code, to.name, to.code)
        .arg(figures.miles)
        .arg(clockChangeWords(figures.clockChangeMinutes));
}

} // namespace skylore
