// The clock along a trip: each stop's time zone on the trip's date, the change of clock a leg
// brings, and an estimated flying time. The estimate is a plain model, not a schedule: half an
// hour for taxiing, climb and descent, plus the leg's miles at 500 miles an hour.
#pragma once

#include <QDate>
#include <QString>

namespace skylore {

struct Stop;

// The offset from UTC, in seconds, of a stop's clock at noon of `date` there.
int utcOffsetSeconds(const Stop& stop, QDate date);
// How far the clock moves from `from` to `to` on `date`, in seconds: 3600 where the
// destination's clock reads an hour later.
int clockChangeSeconds(const Stop& from, const Stop& to, QDate date);
// "+1 h", "\u22123 h" (a minus sign), "+5 h 30 min", "0 h".
QString clockChangeText(int seconds);
// The zone's abbreviation on the date, where the zone has one ("PST", "AKDT"), else its offset
// ("UTC+12:00").
QString zoneAbbreviation(const Stop& stop, QDate date);

constexpr int kGroundMinutes = 30;
constexpr int kCruiseMilesPerHour = 500;
// The estimated flying time of a leg, in whole minutes (rounded). Whatever shows it labels it
// "estimated".
int estimatedFlyingMinutes(int miles);
// "45 min", "2 h", "2 h 33 min".
QString durationText(int minutes);

} // namespace skylore
