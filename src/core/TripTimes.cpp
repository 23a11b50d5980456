#include "TripTimes.h"

#include "TripDate.h"
#include "TripStop.h"

#include <QTimeZone>

#include <algorithm>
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
    const int minutes = seconds / 60;
    if (minutes == 0)
        return QStringLiteral("0 h");
    return (minutes > 0 ? QStringLiteral("+") : QStringLiteral("\u2212")) +
           durationText(std::abs(minutes));
}

QString clockChangeWords(int seconds)
{
    const int minutes = seconds / 60;
    if (minutes == 0)
        return QStringLiteral("same time");
    return durationText(std::abs(minutes)) +
           (minutes > 0 ? QStringLiteral(" later") : QStringLiteral(" earlier"));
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

QStringList clockChangesOn(const QList<Stop>& stops, QDate date)
{
    // Changes alike (the same step at the same local time) are told once, with their stops.
    struct Change {
        int seconds;
        QString at;
        QStringList stops;
    };
    QList<Change> changes;
    for (const Stop& stop : stops) {
        const QTimeZone zone(stop.zone);
        if (!zone.isValid())
            continue;
        const QDateTime midnight(date, QTime(0, 0), zone);
        const QTimeZone::OffsetData next = zone.nextTransition(midnight);
        if (!next.atUtc.isValid() || next.atUtc >= QDateTime(date.addDays(1), QTime(0, 0), zone))
            continue;
        const int before = zone.offsetFromUtc(next.atUtc.addSecs(-1));
        const int seconds = next.offsetFromUtc - before;
        const QString at =
            next.atUtc.toOffsetFromUtc(before).time().toString(QStringLiteral("H:mm"));
        const QString label = stopWithAirport(stop);
        auto same = std::find_if(changes.begin(), changes.end(), [&](const Change& c) {
            return c.seconds == seconds && c.at == at;
        });
        if (same == changes.end())
            changes.append({seconds, at, {label}});
        else if (!same->stops.contains(label))
            same->stops.append(label);
    }
    QStringList sentences;
    for (const Change& change : changes) {
        QString where = change.stops.last();
        if (change.stops.size() > 1)
            where = QStringList(change.stops.mid(0, change.stops.size() - 1))
                        .join(QStringLiteral(", ")) +
                    QStringLiteral(" and ") + where;
        sentences << QStringLiteral("On %1 the clocks go %2 %3 at %4 at %5.")
                         .arg(tripDateText(date),
                              change.seconds > 0 ? QStringLiteral("forward")
                                                 : QStringLiteral("back"),
                              durationText(std::abs(change.seconds) / 60), change.at, where);
    }
    return sentences;
}

QString estimateExplained()
{
    return QStringLiteral("Flying times are estimated: %1 minutes plus the miles at %2 mph.")
        .arg(kGroundMinutes)
        .arg(kCruiseMilesPerHour);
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
