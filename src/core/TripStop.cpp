/*
 * Turns typed text into stops, offers completions while one is typed, and finds the miles between
 * two stops. Text is tried from the narrowest reading to the widest: a departure city's full name,
 * an airport code, the other names a city bears, then the search over ZIP codes, towns and
 * airports. Whichever reading succeeds, the stop is built from a row of the airport table, so a
 * place whose airport has no row there is refused with a sentence. The city index and the search
 * are built at first use and shared, read-only, by the functions here.
 */
#include "TripStop.h"

#include "GreatCircle.h"
#include "PlaceSearch.h"

#include "data/finder.h"
#include "data/generated/iata.h"
#include "data/generated/trip_airports.h"
#include "data/mileage.h"
#include "data/search.h"
#include "data/states.h"

#include <QHash>
#include <QSet>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <numeric>

namespace skylore {

namespace {

// Binary search, so kTripAirports must stay sorted by code in ascending order. The code may be
// typed in either case ("sea" finds SEA); any length but three, the empty code included, gives
// null, which lets callers pass on a missing airport untested.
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

// Also a binary search over a table sorted by code, but here case counts: callers must pass the
// code in capitals. An unknown code gives an empty string, which findStop() uses as its test for a
// known one.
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

// The values follow the order of Stop's members, so a member added or moved there must be added or
// moved here. Callers pass -1 as the city for anything but a departure city.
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

// A state's or region's name by its postal code, case ignored ("Me" is Maine).
QString stateNameOf(const QString& code)
{
    for (int p = 0; p < data::kStateCount; ++p) {
        if (code.compare(QLatin1String(data::kStateCodes[p]), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(data::kStateNames[p]);
    }
    for (int r = 0; r < data::kSearchRegionCount; ++r) {
        if (code.compare(QLatin1String(data::kSearchRegions[r].usps), Qt::CaseInsensitive) == 0)
            return QString::fromUtf8(data::kSearchText + data::kSearchRegions[r].name);
    }
    return {};
}

// The keys of a text as the search compares names, plain and in long forms ("Ft" as "Fort").
QStringList keysOf(const QString& text)
{
    const QString plain = PlaceSearch::searchKey(text, false);
    const QString longForms = PlaceSearch::searchKey(text, true);
    // Most callers loop over the result, so equal forms are given once to spare a second lookup of
    // the same key.
    return plain == longForms ? QStringList{plain} : QStringList{plain, longForms};
}

// The departure positions by name, case ignored, by airport, and by every name a person may
// give one: "Boston", "Boston MA", "Boston, Massachusetts", and each part of "Dallas/Ft Worth
// TX" alone or with its state. Built on first use.
struct CityIndex {
    QHash<QString, int> byName;
    // One airport may serve several departure cities, and one key may name several, hence the
    // multi-hashes; a full name leads to a single position.
    QMultiHash<QString, int> byAirport;
    QMultiHash<QString, int> byKey;
    QList<QStringList> keys; // of each position

    CityIndex()
    {
        for (int p = 0; p < data::kMileCityCount; ++p) {
            const QString name = QString::fromLatin1(data::kMileCities[p]);
            byName.insert(name.toCaseFolded(), p);
            // A city without an airport is left out, so tableMiles() is never led to it by an
            // empty code.
            if (data::kMileCityAirports[p][0] != '\0')
                byAirport.insert(QString::fromLatin1(data::kMileCityAirports[p]), p);
            // Appended in step with p, because completeStop() reads keys[p] as the names of
            // position p.
            keys.append(namesOf(name));
            for (const QString& key : std::as_const(keys.last()))
                byKey.insert(key, p);
        }
    }

    static QStringList namesOf(const QString& name)
    {
        // The last blank parts the town from its code. "Dallas/Ft Worth TX" gives the town
        // "Dallas/Ft Worth" and the code "TX"; the parts are then the whole town, "Dallas" and "Ft
        // Worth", and each is keyed alone, with "TX" and with the state's name.
        const qsizetype blank = name.lastIndexOf(u' ');
        const QString town = name.left(blank);
        const QString code = name.mid(blank + 1);
        QStringList parts = town.split(u'/');
        if (parts.size() > 1)
            parts.prepend(town);
        QSet<QString> found;
        for (const QString& part : parts) {
            for (const QString& with : {QString(), code, stateNameOf(code)}) {
                for (const QString& key : keysOf(part + u' ' + with))
                    found.insert(key);
            }
        }
        return found.values();
    }

    // The departure cities that bear the name typed, in list order.
    QList<int> bearing(const QString& typed) const
    {
        // The plain and the long key may both lead to the same city. The set counts it once, so
        // that a list of one really means one city; as a set has no order, the positions are
        // sorted afterwards.
        QSet<int> found;
        for (const QString& key : keysOf(typed)) {
            const auto [first, last] = byKey.equal_range(key);
            for (auto it = first; it != last; ++it)
                found.insert(*it);
        }
        QList<int> list = found.values();
        std::sort(list.begin(), list.end());
        return list;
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
    // Early rows lie in one flat array: kEarlyFirst gives where a position's rows start, and the
    // row is counted from there.
    if (position < data::mileage_table::kEarlyPositions)
        return QString::fromLatin1(
            data::kEarlyRowAirports[data::mileage_table::kEarlyFirst[position] + row]);
    // The destination must match a departure city's full name, apart from case. Where it does not,
    // the airport is empty, and such a row cannot match a real code in tableMiles().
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
        // lastRow is the index of the last row, not a count, so it is included.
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

namespace {

const PlaceSearch& search()
{
    static const PlaceSearch places;
    return places;
}

// At most a few dozen characters of what was typed, in quotation marks.
QString quoted(QStringView text)
{
    // The limit applies to the text inside the marks: 40 characters are shown whole, while 41
    // become the first 40 and an ellipsis.
    constexpr qsizetype kQuoted = 40;
    return text.size() <= kQuoted
               ? u'"' + text.toString() + u'"'
               : u'"' + text.first(kQuoted).toString() + QStringLiteral("\u2026\"");
}

// "A, B or C", and "A, B, C, D or 3 more" where there are many.
QString oneOf(const QStringList& names)
{
    // With seven names, four are shown and the last becomes "3 more". With four or fewer,
    // takeLast() moves the final name behind the "or", and a single name stands alone. The list
    // must not be empty, since takeLast() needs an element.
    constexpr qsizetype kNamed = 4;
    QStringList shown = names.first(std::min(kNamed, names.size()));
    QString last = names.size() > kNamed ? QStringLiteral("%1 more").arg(names.size() - kNamed)
                                         : shown.takeLast();
    return shown.isEmpty() ? last
                           : shown.join(QStringLiteral(", ")) + QStringLiteral(" or ") + last;
}

// The city must be a valid position. As in the other functions that take it, `why` may be null and
// is written only when no stop is returned.
std::optional<Stop> cityStop(int city, QString* why)
{
    const QString name = QString::fromLatin1(data::kMileCities[city]);
    if (const auto* airport = airportOf(QString::fromLatin1(data::kMileCityAirports[city])))
        return stopAt(*airport, name, city);
    if (why)
        *why = QStringLiteral("No public record places the airport of %1.").arg(name);
    return std::nullopt;
}

// A town as its own name shows it, "Utqiagvik AK" also where it was found as "Barrow".
QString townName(const SearchAnswer& town)
{
    const data::SearchPlace& p = data::kSearchPlaces[town.place];
    const QString name = QString::fromUtf8(data::kSearchText + p.name);
    const qsizetype code = town.text.lastIndexOf(u' ');
    // Three characters from the last blank are the blank and the two-letter code, so "Barrow AK"
    // gives " AK" to put after the town's own name.
    return name + town.text.mid(code, 3);
}

// The airport the Airport Finder gives a town: its first row's, the nearer where it has two.
QString finderAirport(const SearchAnswer& town)
{
    // A negative index means the Finder has no row for the town. The empty code then fails in
    // airportOf(), and townStop() goes on to its refusal.
    if (town.position < 0 || town.finderIndex < 0)
        return {};
    return QString::fromLatin1(data::stateBlock(town.position).rows[town.finderIndex].airport);
}

// A town of the Finder, or one it does not list, for which no airport stands: the nearest
// airline airport is offered in its place.
std::optional<Stop> townStop(const SearchAnswer& town, QString* why)
{
    const QString name = townName(town);
    const QString code = finderAirport(town);
    if (const auto* airport = airportOf(code))
        return stopAt(*airport, name, -1);
    // Two refusals are kept apart: the Finder names an airport that the airport table lacks, or it
    // names none. Only the second looks for airports nearby, and its sentence ends with a full
    // stop alone where there are none.
    if (why && !code.isEmpty()) {
        *why = QStringLiteral("No public record places the airport of %1.").arg(name);
    } else if (why) {
        const QList<NearbyAirport> around = search().airportsAround(town);
        *why = QStringLiteral("The Airport Finder does not list %1, so no airport stands for "
                              "it; type an airport near it")
                   .arg(name);
        *why += around.isEmpty() ? QStringLiteral(".")
                                 : QStringLiteral(", such as %1.").arg(around.first().code);
    }
    return std::nullopt;
}

QList<SearchAnswer> withMatch(const QList<SearchAnswer>& answers, SearchAnswer::Match match)
{
    QList<SearchAnswer> found;
    QSet<int> places;
    for (const SearchAnswer& a : answers) {
        // A town found under two of its names is kept once, at its first place in the order;
        // otherwise it would look like two towns and be refused as ambiguous. Answers with a
        // negative place cannot be compared this way, so each of them stays.
        if (a.match != match || (a.place >= 0 && places.contains(a.place)))
            continue;
        places.insert(a.place);
        found.append(a);
    }
    return found;
}

// What a refused stop may have meant, as it is typed: "Seattle WA", "ORD".
QString typeable(const SearchAnswer& answer)
{
    return answer.kind == SearchAnswer::Kind::Airport ? answer.text.left(3) : townName(answer);
}

QString notAStop(const QString& typed)
{
    QString sentence =
        QStringLiteral("%1 is not a departure city, a town of the Airport Finder or an airport.")
            .arg(quoted(typed));
    // findStop() also comes here with text that is too long to search, so the length is tested
    // before a suggestion is sought.
    if (typed.size() <= PlaceSearch::kMaxTyped) {
        const SearchResult r = search().find(typed, 1);
        if (!r.answers.isEmpty())
            sentence += QStringLiteral(" Did you mean %1?").arg(typeable(r.answers.first()));
    }
    return sentence;
}

bool isCodeForm(const QString& typed)
{
    return typed.size() == 3 && std::all_of(typed.begin(), typed.end(), [](QChar c) {
               // isLetter() is true of letters such as "É" as well, so the second test keeps to A
               // to Z in either case.
               return c.isLetter() && c.unicode() < 0x80;
           });
}

// A town, an airport by name, or neither, as the search finds the text: a listed town's whole
// name first, then an airport's, then a town the Finder does not list.
std::optional<Stop> searchedStop(const QString& typed, QString* why)
{
    using Match = SearchAnswer::Match;
    if (const std::optional<SearchAnswer> zip = search().findZipCode(typed))
        return townStop(*zip, why);
    const QList<SearchAnswer> towns = search().findTowns(typed);
    const QList<SearchAnswer> listed = withMatch(towns, Match::ListedName);
    // Only a single listed town settles the matter. Several end in a question rather than a guess,
    // and airports' names are tried only when no listed town matched.
    if (listed.size() == 1)
        return townStop(listed.first(), why);
    // Gives back nullopt so that a caller can write the sentence and return in one step.
    const auto ambiguous = [&](const QStringList& names) {
        if (why)
            *why = QStringLiteral("%1 may be %2; type the one you mean.")
                       .arg(quoted(typed), oneOf(names));
        return std::nullopt;
    };
    if (listed.size() > 1) {
        QStringList names;
        for (const SearchAnswer& a : listed)
            names.append(townName(a));
        return ambiguous(names);
    }
    const QList<SearchAnswer> airports =
        withMatch(search().findAirports(typed), Match::AirportName);
    if (airports.size() == 1) {
        const QString code = airports.first().text.left(3);
        // The code serves as the stop's name too; stopLabel() relies on the two being equal to
        // tell an airport stop from a town.
        if (const auto* airport = airportOf(code))
            return stopAt(*airport, code, -1);
        if (why)
            *why = QStringLiteral("No public record places the airport %1.").arg(code);
        return std::nullopt;
    }
    if (airports.size() > 1) {
        QStringList names;
        for (const SearchAnswer& a : airports)
            names.append(QStringLiteral("%1 (%2)").arg(a.text.left(3),
                                                       decoderName(qPrintable(a.text.left(3)))));
        return ambiguous(names);
    }
    const QList<SearchAnswer> unlisted = withMatch(towns, Match::UnlistedName);
    if (!unlisted.isEmpty())
        return townStop(unlisted.first(), why);
    // Nothing matched. Three plain letters were most likely meant as a code, so they get a
    // sentence about airports and no suggestion.
    if (why)
        *why = isCodeForm(typed)
                   ? QStringLiteral("%1 is not among the U.S. airports this program knows.")
                         .arg(typed.toUpper())
                   : notAStop(typed);
    return std::nullopt;
}

} // namespace

std::optional<Stop> findStop(QStringView text, QString* why)
{
    const QString typed = text.trimmed().toString();
    if (typed.isEmpty()) {
        if (why)
            *why = QStringLiteral("A stop needs a city or an airport code.");
        return std::nullopt;
    }
    if (typed.size() > PlaceSearch::kMaxTyped) {
        if (why)
            *why = notAStop(typed);
        return std::nullopt;
    }
    // The full name comes first because it is unambiguous: "portland or" is settled here, while
    // "Portland" alone passes on to bearing(), where it may fit more than one city.
    if (const int city = cities().byName.value(typed.toCaseFolded(), -1); city >= 0)
        return cityStop(city, why);
    if (const auto* airport = airportOf(typed))
        return stopAt(*airport, QString::fromLatin1(airport->code), -1);
    // The decoder knows this code but the airport table has no place for it. Stopping here keeps
    // the search below from reading the three letters as some other name. The code is put in
    // capitals because decoderName() heeds case.
    if (isCodeForm(typed) && !decoderName(qPrintable(typed.toUpper())).isEmpty()) {
        if (why)
            *why = QStringLiteral("No public record places the airport %1.").arg(typed.toUpper());
        return std::nullopt;
    }
    const QList<int> bearing = cities().bearing(typed);
    if (bearing.size() == 1)
        return cityStop(bearing.first(), why);
    if (bearing.size() > 1) {
        QStringList names;
        for (int city : bearing)
            names.append(QString::fromLatin1(data::kMileCities[city]));
        if (why)
            *why = QStringLiteral("%1 may be %2; type the one you mean.")
                       .arg(quoted(typed), oneOf(names));
        return std::nullopt;
    }
    return searchedStop(typed, why);
}

QString stopLabel(const Stop& stop)
{
    // A city stop shows its name alone. An airport stop's name is its code, and without the second
    // test it would read "SEA → SEA".
    return stop.city < 0 && stop.name != stop.code
               ? stop.name + QStringLiteral(" \u2192 ") + stop.code
               : stop.name;
}

QList<StopCompletion> completeStop(QStringView text, int limit)
{
    QList<StopCompletion> found;
    const QString typed = text.trimmed().toString();
    if (typed.isEmpty() || typed.size() > PlaceSearch::kMaxTyped)
        return found;
    QSet<QString> seen;
    // Offers come in order of preference, so the first with a given text keeps its label and later
    // ones are dropped, case ignored. Once the limit is reached, further calls do nothing.
    const auto add = [&](const QString& stop, const QString& label) {
        const QString key = stop.toCaseFolded();
        if (found.size() < limit && !seen.contains(key)) {
            seen.insert(key);
            found.append({stop, label});
        }
    };
    if (const auto* airport = airportOf(typed))
        add(QString::fromLatin1(airport->code),
            QLatin1String(airport->code) + u' ' + decoderName(airport->code));
    const QStringList typedKeys = keysOf(typed);
    for (int p = 0; p < data::kMileCityCount; ++p) {
        const QStringList& names = cities().keys[p];
        // A city is offered when any of its names begins with either form of the typed text, so
        // one part of a double name is enough.
        const bool begins = std::any_of(names.begin(), names.end(), [&](const QString& name) {
            return std::any_of(typedKeys.begin(), typedKeys.end(),
                               [&](const QString& key) { return name.startsWith(key); });
        });
        if (begins)
            add(QString::fromLatin1(data::kMileCities[p]),
                QString::fromLatin1(data::kMileCities[p]));
    }
    // Three times the limit is asked for, 30 answers where 10 are wanted, because many may be
    // dropped below: repeats of what is already offered, and places whose airport is not in the
    // table.
    for (const SearchAnswer& a : search().find(typed, 3 * qsizetype(limit)).answers) {
        if (a.kind == SearchAnswer::Kind::Airport) {
            if (airportOf(a.text.left(3)))
                add(a.text.left(3), a.text);
            continue;
        }
        const QString name = townName(a);
        const QList<int> bearing = cities().bearing(name);
        // findStop() tries departure cities before towns, so a town's name that one city bears
        // would become that city. It is offered as the city, and add() drops it if the city is
        // already listed.
        if (bearing.size() == 1) {
            const QString city = QString::fromLatin1(data::kMileCities[bearing.first()]);
            add(city, city);
        } else if (const QString code = finderAirport(a); airportOf(code)) {
            add(name, name + QStringLiteral(" \u2192 ") + code);
        }
    }
    return found;
}

LegMiles legMiles(const Stop& from, const Stop& to)
{
    // The table may hold a pair under one end only, so both directions are tried, the leg's own
    // first. The great circle is used only when neither has a row.
    if (const auto miles = tableMiles(from.code, to.code))
        return {*miles, true};
    if (const auto miles = tableMiles(to.code, from.code))
        return {*miles, true};
    return {roundedGreatCircleMiles(from.latitude, from.longitude, to.latitude, to.longitude),
            false};
}

QString stopWithAirport(const Stop& stop)
{
    // A city's label leaves its airport out, so the code is added here; the other labels already
    // contain it.
    return stop.city >= 0 ? stop.name + ' ' + stop.code : stopLabel(stop);
}

qint64 totalMilesOf(const QList<Leg>& legs)
{
    // The start value makes the sum 64 bits wide, which a leg's own 16-bit miles could not hold:
    // 20 legs of 2,000 miles make 40,000, past 32,767. An empty list gives 0.
    return std::accumulate(legs.begin(), legs.end(), qint64(0),
                           [](qint64 sum, const Leg& leg) { return sum + leg.miles; });
}

} // namespace skylore
