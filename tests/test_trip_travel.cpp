// The trip in travel order, without widgets: stops found by city or airport code, legs in the
// order of travel with the mileage table's miles where it holds the pair and the great circle
// elsewhere, round trips and the clocks along the way (the trip file: test_trip_file).
#include "core/GreatCircle.h"
#include "core/TravelTrip.h"
#include "core/TripStop.h"
#include "core/TripTimes.h"
#include "data/generated/mileage_table.h"
#include "data/generated/trip_airports.h"
#include "data/mileage.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>
#include <QTimeZone>

using namespace skylore;

namespace {

using Tester = QAbstractItemModelTester;

Stop stop(const char* text)
{
    QString why;
    const std::optional<Stop> found = findStop(QString::fromUtf8(text), &why);
    if (!found)
        qFatal("no stop %s: %s", text, qPrintable(why));
    return *found;
}

QList<Stop> stops(const QStringList& texts)
{
    QList<Stop> list;
    for (const QString& text : texts)
        list << stop(qPrintable(text));
    return list;
}

QStringList linesOf(const TravelTrip& trip)
{
    QStringList lines;
    for (int row = 0; row < trip.rowCount(); ++row)
        lines << trip.index(row).data().toString();
    return lines;
}

QStringList codesOf(const TravelTrip& trip)
{
    QStringList codes;
    for (const Stop& s : trip.stops())
        codes << s.code;
    return codes;
}

// A summer and a winter day, so that the clocks of zones with and without daylight saving
// differ.
const QDate kSummer(2026, 7, 1);
const QDate kWinter(2026, 1, 15);

} // namespace

class TestTripTravel : public QObject {
    Q_OBJECT

private slots:
    // Every airport's zone is one the system's time zone data knows, and every airport stands
    // on the Earth.
    void everyAirportHasAZoneAndAPlace()
    {
        for (int z = 0; z < data::kTripZoneCount; ++z)
            QVERIFY2(QTimeZone(data::kTripZones[z]).isValid(), data::kTripZones[z]);
        for (const data::TripAirport& airport : data::kTripAirports) {
            QVERIFY2(std::abs(airport.latitude) <= 90 && std::abs(airport.longitude) <= 180,
                     airport.code);
            QVERIFY(airport.zone >= 0 && airport.zone < data::kTripZoneCount);
        }
    }

    // The great circle of two stops is the mileage table's own computation: every pair the
    // tool computed for the later cities comes out the same from the airports' places.
    void greatCircleAgreesWithTheTable()
    {
        using namespace data::mileage_table;
        int checked = 0;
        for (int a = 0; a < kPlacedCount; ++a) {
            const int from = kPlaced[a];
            const Stop departure = stop(data::kMileCities[from]);
            for (int row = 0; row <= data::partnerLastIndex(from); ++row) {
                const data::PartnerRow partner = data::partnerRow(from, row);
                const Stop destination = stop(std::string(partner.destination).c_str());
                const int miles =
                    roundedGreatCircleMiles(departure.latitude, departure.longitude,
                                            destination.latitude, destination.longitude);
                if (miles != partner.miles)
                    QFAIL(qPrintable(QStringLiteral("%1 - %2: %3 miles, the table %4")
                                         .arg(departure.name, destination.name)
                                         .arg(miles)
                                         .arg(partner.miles)));
                ++checked;
            }
        }
        QCOMPARE(checked, kPairCount);
    }

    // Every row of the Mileage page, as a leg between the airports it pairs, shows the row's
    // miles both ways: the planner and the page never disagree.
    void everyTableRowIsALegOfItsMiles()
    {
        int rows = 0;
        for (int position = 0; position < data::kMileCityCount; ++position) {
            const QString from = cityAirport(position);
            for (int row = 0; row <= data::partnerLastIndex(position); ++row) {
                const QString to = partnerAirport(position, row);
                const data::PartnerRow partner = data::partnerRow(position, row);
                const Stop a = stop(qPrintable(from));
                const Stop b = stop(qPrintable(to));
                for (const LegMiles& leg : {legMiles(a, b), legMiles(b, a)})
                    if (!leg.fromTable || leg.miles != partner.miles)
                        QFAIL(qPrintable(QStringLiteral("%1 - %2 (%3 - %4): %5, the row %6")
                                             .arg(data::kMileCities[position])
                                             .arg(QLatin1StringView(partner.destination))
                                             .arg(from, to)
                                             .arg(leg.miles)
                                             .arg(partner.miles)));
                ++rows;
            }
        }
        QCOMPARE(rows, data::mileage_table::kEarlyRowCount + data::mileage_table::kPairCount);

        // A destination written otherwise than any departure city still has its airport.
        constexpr int kAkron = 3;
        QString tucson;
        for (int row = 0; row <= data::partnerLastIndex(kAkron); ++row)
            if (data::partnerRow(kAkron, row).destination == "Tuscon AZ")
                tucson = partnerAirport(kAkron, row);
        QCOMPARE(tucson, QString("TUS"));
        QCOMPARE(cityAirport(kAkron), QString("CAK"));
        QCOMPARE(partnerAirport(kAkron, -1), QString());
        QCOMPARE(cityAirport(344), QString()); // Parks AK: no record places it
    }

    // A pair the table holds gives the table's miles whichever way it is travelled and
    // whether its stops are typed as cities or codes; any other pair the great circle.
    void legsInBothDirections_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<int>("miles");
        QTest::addColumn<bool>("fromTable");
        // Later cities: the pair stored under the alphabetically first.
        QTest::newRow("Seattle to Denver") << "Seattle WA"
                                           << "Denver CO" << 1022 << true;
        QTest::newRow("by codes") << "SEA"
                                  << "DEN" << 1022 << true;
        QTest::newRow("city to code") << "Denver CO"
                                      << "SEA" << 1022 << true;
        // Early entries: published rows, kept as published.
        QTest::newRow("a published row") << "Aberdeen SD"
                                         << "Minneapolis MN" << 257 << true;
        QTest::newRow("a published row backwards") << "Minneapolis MN"
                                                   << "Aberdeen SD" << 257 << true;
        QTest::newRow("a published row under its own spelling") << "Tucson AZ"
                                                                << "Akron OH" << 1740 << true;
        QTest::newRow("the pair stored both ways") << "Aniak AK"
                                                   << "Anchorage AK" << 318 << true;
        // Pairs the table does not hold.
        QTest::newRow("an early city and a city it does not list") << "Aberdeen SD"
                                                                   << "Seattle WA" << 1141 << false;
        QTest::newRow("an airport of the decoder alone") << "HNL"
                                                         << "GUM" << 3796 << false;
        QTest::newRow("the same airport") << "SEA"
                                          << "Seattle WA" << 0 << false;
    }

    void legsInBothDirections()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(int, miles);
        QFETCH(bool, fromTable);
        const Stop a = stop(qPrintable(from));
        const Stop b = stop(qPrintable(to));
        for (const auto& [x, y] : {std::pair(a, b), std::pair(b, a)}) {
            const LegMiles leg = legMiles(x, y);
            QCOMPARE(leg.miles, miles);
            QCOMPARE(leg.fromTable, fromTable);
        }
    }

    // A published row may differ from the great circle; the table's miles stand, so the trip
    // planner and the Mileage page never disagree.
    void tableMilesOverGreatCircle()
    {
        const Stop akron = stop("Akron OH");
        const Stop tucson = stop("TUS");
        const int greatCircle = roundedGreatCircleMiles(akron.latitude, akron.longitude,
                                                        tucson.latitude, tucson.longitude);
        QVERIFY(greatCircle != 1740);
        QCOMPARE(legMiles(akron, tucson).miles, 1740);
    }

    void travelOrder()
    {
        TravelTrip trip;
        Tester tester(&trip, Tester::FailureReportingMode::QtTest);
        QSignalSpy stopsChanged(&trip, &TravelTrip::stopsChanged);
        QCOMPARE(trip.totalText(), QString());
        trip.insertStop(0, stop("SEA"));
        QCOMPARE(trip.size(), 0); // one stop is no leg yet
        QCOMPARE(trip.totalText(), QString());
        for (const char* next : {"DEN", "ORD", "BOS"})
            trip.insertStop(int(trip.stops().size()), stop(next));
        QVERIFY(trip.backToStart());
        QCOMPARE(stopsChanged.size(), 5);
        QCOMPARE(codesOf(trip), (QStringList{"SEA", "DEN", "ORD", "BOS", "SEA"}));
        QCOMPARE(linesOf(trip), (QStringList{"SEA  -  DEN  =  1022", "DEN  -  ORD  =  886",
                                             "ORD  -  BOS  =  864", "BOS  -  SEA  =  2489"}));
        QCOMPARE(trip.totalText(), QString("5261"));
        QVERIFY(!trip.canGoBackToStart()); // already closed
        QVERIFY(!trip.backToStart());
        QCOMPARE(trip.size(), 4);

        // Editing keeps the legs in step with the stops.
        trip.removeStop(2); // ORD
        QCOMPARE(linesOf(trip), (QStringList{"SEA  -  DEN  =  1022", "DEN  -  BOS  =  1750",
                                             "BOS  -  SEA  =  2489"}));
        trip.moveStop(2, 1); // BOS before DEN
        QCOMPARE(codesOf(trip), (QStringList{"SEA", "BOS", "DEN", "SEA"}));
        trip.insertStop(0, stop("Anchorage AK"));
        QCOMPARE(trip.index(0).data().toString(), QString("Anchorage AK  -  SEA  =  1445"));
        trip.removeStop(int(trip.stops().size()) - 1);
        QCOMPARE(codesOf(trip), (QStringList{"ANC", "SEA", "BOS", "DEN"}));
        QVERIFY(trip.canGoBackToStart());

        // Positions out of range change nothing.
        stopsChanged.clear();
        trip.insertStop(9, stop("SEA"));
        trip.removeStop(-1);
        trip.moveStop(0, 4);
        QCOMPARE(stopsChanged.size(), 0);

        trip.clear();
        QVERIFY(trip.stops().isEmpty());
        QCOMPARE(trip.size(), 0);
        QCOMPARE(trip.totalText(), QString());
    }

    void legDetails()
    {
        TravelTrip trip;
        trip.setDate(kSummer);
        trip.setStops(stops({"Seattle WA", "HNL", "GUM"}));
        const QModelIndex seattleHonolulu = trip.index(0);
        QCOMPARE(seattleHonolulu.data(TravelTrip::FromCodeRole).toString(), QString("SEA"));
        QCOMPARE(seattleHonolulu.data(TravelTrip::ToCodeRole).toString(), QString("HNL"));
        QCOMPARE(seattleHonolulu.data(TravelTrip::GreatCircleRole).toBool(), false);
        QCOMPARE(trip.index(1).data(TravelTrip::GreatCircleRole).toBool(), true);
        // Pacific Daylight Time (UTC-7) to Hawaii (UTC-10, no daylight saving).
        QCOMPARE(seattleHonolulu.data(TravelTrip::ClockChangeRole).toInt(), -3 * 3600);
        QCOMPARE(seattleHonolulu.data(TravelTrip::ClockChangeTextRole).toString(),
                 QString("\u22123 h"));
        const int miles = seattleHonolulu.data(TravelTrip::MilesRole).toInt();
        QCOMPARE(seattleHonolulu.data(TravelTrip::FlyingMinutesRole).toInt(),
                 estimatedFlyingMinutes(miles));
        // Honolulu (UTC-10) to Guam (UTC+10), across the date line.
        QCOMPARE(trip.index(1).data(TravelTrip::ClockChangeTextRole).toString(), QString("+20 h"));

        // In winter Seattle's clock goes back an hour and Honolulu's stays.
        Tester tester(&trip, Tester::FailureReportingMode::QtTest);
        QSignalSpy changed(&trip, &TravelTrip::dataChanged);
        trip.setDate(kWinter);
        QCOMPARE(changed.size(), 1);
        QCOMPARE(seattleHonolulu.data(TravelTrip::ClockChangeTextRole).toString(),
                 QString("\u22122 h"));
    }

    void clocks_data()
    {
        QTest::addColumn<QString>("from");
        QTest::addColumn<QString>("to");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("change");
        QTest::newRow("east one zone") << "Seattle WA"
                                       << "Denver CO" << kSummer << "+1 h";
        QTest::newRow("west three zones") << "BOS"
                                          << "SEA" << kWinter << "\u22123 h";
        QTest::newRow("the same zone") << "LAX"
                                       << "SEA" << kSummer << "0 h";
        // Arizona keeps standard time all year: the same clock as Los Angeles in summer.
        QTest::newRow("Arizona in summer") << "LAX"
                                           << "PHX" << kSummer << "0 h";
        QTest::newRow("Arizona in winter") << "LAX"
                                           << "PHX" << kWinter << "+1 h";
        QTest::newRow("Alaska") << "SEA"
                                << "Anchorage AK" << kSummer << "\u22121 h";
        QTest::newRow("Adak, on Hawaii-Aleutian time") << "ANC"
                                                       << "ADK" << kWinter << "\u22121 h";
    }

    void clocks()
    {
        QFETCH(QString, from);
        QFETCH(QString, to);
        QFETCH(QDate, date);
        QFETCH(QString, change);
        QCOMPARE(
            clockChangeText(clockChangeSeconds(stop(qPrintable(from)), stop(qPrintable(to)), date)),
            change);
    }

    void zones_data()
    {
        QTest::addColumn<QString>("stop");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("zone");
        QTest::addColumn<QString>("abbreviation");
        QTest::newRow("Seattle in summer") << "Seattle WA" << kSummer << "America/Los_Angeles"
                                           << "PDT";
        QTest::newRow("Seattle in winter") << "Seattle WA" << kWinter << "America/Los_Angeles"
                                           << "PST";
        QTest::newRow("Honolulu") << "HNL" << kSummer << "Pacific/Honolulu"
                                  << "HST";
        QTest::newRow("Guam") << "GUM" << kWinter << "Pacific/Guam"
                              << "ChST";
        QTest::newRow("Wake Island, decided by hand: no letters, its offset")
            << "AWK" << kWinter << "Pacific/Wake"
            << "UTC+12:00";
        QTest::newRow("Pasco, decided by hand") << "PSC" << kWinter << "America/Los_Angeles"
                                                << "PST";
    }

    void zones()
    {
        QFETCH(QString, stop);
        QFETCH(QDate, date);
        QFETCH(QString, zone);
        QFETCH(QString, abbreviation);
        const Stop at = ::stop(qPrintable(stop));
        QCOMPARE(QString(at.zone), zone);
        QCOMPARE(zoneAbbreviation(at, date), abbreviation);
    }

    void texts_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("clockChange");
        QTest::newRow("none") << 0 << "0 h";
        QTest::newRow("an hour later") << 3600 << "+1 h";
        QTest::newRow("three hours earlier") << -3 * 3600 << "\u22123 h";
        QTest::newRow("a half-hour zone") << 5 * 3600 + 1800 << "+5 h 30 min";
        QTest::newRow("half an hour earlier") << -1800 << "\u221230 min";
    }

    void texts()
    {
        QFETCH(int, seconds);
        QFETCH(QString, clockChange);
        QCOMPARE(clockChangeText(seconds), clockChange);
    }

    void flyingTime_data()
    {
        QTest::addColumn<int>("miles");
        QTest::addColumn<QString>("time");
        QTest::newRow("no distance: the ground time alone") << 0 << "30 min";
        QTest::newRow("250 miles: half an hour in the air") << 250 << "1 h";
        QTest::newRow("Seattle to Denver") << 1022 << "2 h 33 min";
        QTest::newRow("rounded to the minute") << 1026 << "2 h 33 min";
        QTest::newRow("Boston to Seattle") << 2489 << "5 h 29 min";
    }

    void flyingTime()
    {
        QFETCH(int, miles);
        QFETCH(QString, time);
        QCOMPARE(durationText(estimatedFlyingMinutes(miles)), time);
    }
};

QTEST_GUILESS_MAIN(TestTripTravel)
#include "test_trip_travel.moc"
