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

QString clockChangeWords(int seconds)
{
    const int minutes = seconds / 60;
    if (minutes == 0)
        return QStringLiteral("same time");
    return span(std::abs(minutes)) +
           (minutes > 0 ? QStringLiteral(" later") : QStringLiteral(" earlier"));
}
QString stopLabel(const PlannedTrip::Stop& stop)
{
    return stop.name == stop.code ? stop.code : stop.name + ' ' + stop.code;
}

QString legDescription(const PlannedTrip& trip, int leg)
{
    const PlannedTrip::Stop& from = trip.stops[leg];
    const PlannedTrip::Stop& to = trip.stops[leg + 1];
    const PlannedTrip::Leg& figures = trip.legs[leg];
    return QStringLiteral("%1 to %2, %3 miles, %4")
        .arg(stopLabel(from), stopLabel(to))
        .arg(figures.miles)
        .arg(clockChangeWords(figures.clockChangeSeconds));
}

} // namespace skylore
