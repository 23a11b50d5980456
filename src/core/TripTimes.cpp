#include "TripTimes.h"

#include "TripStop.h"

#include <QTimeZone>

#include <cmath>
#include <cstdlib>

namespace skylore {

namespace {

QDateTime noonAt(const Stop& stop, QDate date)
{
    return QDateTime(date, QTime(12, 0), QTimeZone(stop.zone));
}

} // namespace

int utcOffsetSeconds(const Stop& stop, QDate date)
{
    return noonAt(stop, date).offsetFromUtc();
}

int clockChangeSeconds(const Stop& from, const Stop& to, QDate date)
{
    return utcOffsetSeconds(to, date) - utcOffsetSeconds(from, date);
}

QString clockChangeText(int seconds)
{
    const int minutes = std::abs(seconds) / 60;
    const QString sign = seconds > 0   ? QStringLiteral("+")
                         : seconds < 0 ? QStringLiteral("\u2212")
                                       : QString();
    QString text = sign + QString::number(minutes / 60) + QStringLiteral(" h");
    if (minutes % 60 != 0)
        text += QStringLiteral(" %1 min").arg(minutes % 60);
    return text;
}

QString zoneAbbreviation(const Stop& stop, QDate date)
{
    const QDateTime noon = noonAt(stop, date);
    const QString abbreviation = noon.timeZoneAbbreviation();
    // Where the zone has no letters of its own, Qt gives the offset ("+12" or "UTC+12:00").
    if (!abbreviation.isEmpty() && abbreviation.front().isLetter() &&
        !abbreviation.startsWith(QLatin1String("UTC")) &&
        !abbreviation.startsWith(QLatin1String("GMT")))
        return abbreviation;
    return noon.timeZone().displayName(noon, QTimeZone::OffsetName);
}

int estimatedFlyingMinutes(int miles)
{
    return kGroundMinutes + int(std::lround(miles * 60.0 / kCruiseMilesPerHour));
}

QString durationText(int minutes)
{
    const int hours = minutes / 60;
    const int rest = minutes % 60;
    if (hours == 0)
        return QStringLiteral("%1 min").arg(rest);
    if (rest == 0)
        return QStringLiteral("%1 h").arg(hours);
    return QStringLiteral("%1 h %2 min").arg(hours).arg(rest);
}

} // namespace skylore
