#include "TripStop.h"

#include "GreatCircle.h"

#include "data/generated/iata.h"
#include "data/generated/trip_airports.h"
#include "data/mileage.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace skylore {

namespace {

const data::TripAirport* airportOf(const QString& code)
{
    if (code.size() != 3)
        return nullptr;
    const QByteArray key = code.toLatin1().toUpper();
    const auto* end = data::kTripAirports + data::kTripAirportCount;
    const auto* it = std::lower_bound(
        data::kTripAirports, end, key,
        [](const data::TripAirport& a, const QByteArray& k) { return k.compare(a.code) > 0; });
    return it != end && key == it->code ? it : nullptr;
}

QString decoderName(const char* code)
{
    const auto* end = data::kDecode + data::kDecodeCount;
    const auto* it =
        std::lower_bound(data::kDecode, end, code, [](const data::DecodeRow& row, const char* c) {
            return std::strcmp(row.code, c) < 0;
        });
    return it != end && std::strcmp(it->code, code) == 0 ? QString::fromLatin1(it->name)
                                                         : QString();
}

Stop stopAt(const data::TripAirport& airport, const QString& name, int city)
{
    return {name,
            QString::fromLatin1(airport.code),
            decoderName(airport.code),
            city,
            airport.latitude,
            airport.longitude,
            QByteArray(data::kTripZones[airport.zone])};
}

// The departure positions by name, case ignored, and by airport; built on first use.
struct CityIndex {
    QHash<QString, int> byName;
    QMultiHash<QString, int> byAirport;

    CityIndex()
    {
        for (int p = 0; p < data::kMileCityCount; ++p) {
            byName.insert(QString::fromLatin1(data::kMileCities[p]).toCaseFolded(), p);
            if (data::kMileCityAirports[p][0] != '\0')
                byAirport.insert(QString::fromLatin1(data::kMileCityAirports[p]), p);
        }
    }
};

const CityIndex& cities()
{
    static const CityIndex index;
    return index;
}

// The airport of a partner row's destination: an early row names its own; a later entry's
// destinations are departure cities.
QString rowAirport(int position, int row, std::string_view destination)
{
    if (position < data::mileage_table::kEarlyPositions)
        return QString::fromLatin1(
            data::kEarlyRowAirports[data::mileage_table::kEarlyFirst[position] + row]);
    const int city = cities().byName.value(
        QString::fromLatin1(destination.data(), qsizetype(destination.size())).toCaseFolded(), -1);
    return city < 0 ? QString() : QString::fromLatin1(data::kMileCityAirports[city]);
}

// The miles of the first partner row, under a city that `from` serves, whose destination
// stands at `to`.
std::optional<int> tableMiles(const QString& from, const QString& to)
{
    const auto [first, last] = cities().byAirport.equal_range(from);
    for (auto it = first; it != last; ++it) {
        const int position = *it;
        const int lastRow = data::partnerLastIndex(position);
        for (int row = 0; row <= lastRow; ++row) {
            const data::PartnerRow partner = data::partnerRow(position, row);
            if (rowAirport(position, row, partner.destination) == to)
                return partner.miles;
        }
    }
    return std::nullopt;
}

} // namespace

QString cityAirport(int position)
{
    if (position < 0 || position >= data::kMileCityCount)
        return {};
    return QString::fromLatin1(data::kMileCityAirports[position]);
}

QString partnerAirport(int position, int row)
{
    if (row < 0 || row > data::partnerLastIndex(position))
        return {};
    return rowAirport(position, row, data::partnerRow(position, row).destination);
}

std::optional<Stop> findStop(QStringView text, QString* why)
{
    const QString typed = text.trimmed().toString();
    const int city = cities().byName.value(typed.toCaseFolded(), -1);
    if (city >= 0) {
        const QString name = QString::fromLatin1(data::kMileCities[city]);
        if (const auto* airport = airportOf(QString::fromLatin1(data::kMileCityAirports[city])))
            return stopAt(*airport, name, city);
        if (why)
            *why = QStringLiteral("No public record places the airport of %1.").arg(name);
        return std::nullopt;
    }
    if (const auto* airport = airportOf(typed))
        return stopAt(*airport, QString::fromLatin1(airport->code), -1);
    if (why)
        *why = typed.isEmpty()
                   ? QStringLiteral("A stop needs a city or an airport code.")
                   : QStringLiteral("\"%1\" is neither a departure city nor an airport code.")
                         .arg(typed);
    return std::nullopt;
}

LegMiles legMiles(const Stop& from, const Stop& to)
{
    if (const auto miles = tableMiles(from.code, to.code))
        return {*miles, true};
    if (const auto miles = tableMiles(to.code, from.code))
        return {*miles, true};
    return {roundedGreatCircleMiles(from.latitude, from.longitude, to.latitude, to.longitude),
            false};
}

QString stopLabel(const Stop& stop)
{
    return stop.name == stop.code ? stop.code : stop.name + ' ' + stop.code;
}

} // namespace skylore
