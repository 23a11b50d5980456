// The clock along a trip: each stop's time zone on the trip's date, the change of clock a leg
// brings, and an estimated flying time. The estimate is a plain model, not a schedule: half an
// hour for taxiing, climb and descent, plus the leg's miles at 500 miles an hour.
#pragma once

#include <QDate>
#include <QList>
#include <QString>
#include <QStringList>

namespace skylore {

struct Stop;

// The offset from UTC, in seconds, of a stop's clock at noon of `date` there.
int utcOffsetSeconds(const Stop& stop, QDate date);
// How far the clock moves from `from` to `to` on `date`, in seconds: 3600 where the
// destination's clock reads an hour later.
int clockChangeSeconds(const Stop& from, const Stop& to, QDate date);
// "+1 h", "\u22123 h" (a minus sign), "+5 h 30 min", "\u221230 min", "0 h".
QString clockChangeText(int seconds);
// "1 h later", "3 h earlier", "30 min later", "same time": the change of clock in words.
QString clockChangeWords(int seconds);
// The zone's abbreviation on the date, where the zone has one ("PST", "AKDT"), else its offset
// ("UTC+12:00").
QString zoneAbbreviation(const Stop& stop, QDate date);

// The changes of clock at the stops on the date, one sentence for each change and the stops it
// touches: "On 14 Mar 2027 the clocks go forward 1 h at 2:00 at SEA and Denver CO DEN.".
// Empty on a day no stop's clock changes.
QStringList clockChangesOn(const QList<Stop>& stops, QDate date);

constexpr int kGroundMinutes = 30;
constexpr int kCruiseMilesPerHour = 500;
// The estimated flying time of a leg, in whole minutes (rounded). Whatever shows it labels it
// "estimated", with estimateExplained().
int estimatedFlyingMinutes(int miles);
// "Flying times are estimated: 30 minutes plus the miles at 500 mph."
QString estimateExplained();
// "45 min", "2 h", "2 h 33 min": every span of hours and minutes the program shows.
QString durationText(int minutes);

} // namespace skylore
