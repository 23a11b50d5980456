// The search of Find a Town without any widget: a town, a ZIP code or an airport in every form a
// person types, what must find nothing, the towns one letter away, and the airports around a
// town against the Finder's own rows.
#include "core/GreatCircle.h"
#include "core/PlaceSearch.h"
#include "data/finder.h"
#include "data/generated/iata.h"
#include "data/search.h"
#include "data/states.h"
#include "DataFiles.h"

#include <QSet>
#include <QTest>

#include <memory>

using namespace skylore;

Q_DECLARE_METATYPE(SearchAnswer::Kind)

class TestPlaceSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<PlaceSearch> search;

    static QStringList texts(const SearchResult& r)
    {
        QStringList list;
        for (const SearchAnswer& a : r.answers)
            list.append(a.text);
        return list;
    }

    // The answer for the Finder: the state and the row that Find a Town shows.
    static QString finderRow(const SearchAnswer& a)
    {
        if (a.finderIndex < 0)
            return QStringLiteral("none");
        const data::FinderRow& row = data::stateBlock(a.position).rows[a.finderIndex];
        return QStringLiteral("%1 %2").arg(QLatin1String(row.city),
                                           QLatin1String(data::kStateCodes[a.position]));
    }

private slots:
    void initTestCase() { search = std::make_unique<PlaceSearch>(); }

    void searchKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("saints");
        QTest::addColumn<QString>("key");
        QTest::newRow("accent") << u"Española"_qs << false << "espanola";
        QTest::newRow("accent in NFC and NFD alike") << u"Espan\u0303ola"_qs << false << "espanola";
        QTest::newRow("apostrophe") << "O'Fallon" << false << "ofallon";
        QTest::newRow("typographic apostrophe") << u"O\u2019Fallon"_qs << false << "ofallon";
        QTest::newRow("hyphen") << "Winston-Salem" << false << "winstonsalem";
        QTest::newRow("comma and blanks") << " Bellevue,  NE " << false << "bellevuene";
        QTest::newRow("St. as saint") << "St. Louis" << true << "saintlouis";
        QTest::newRow("St as saint") << "st louis" << true << "saintlouis";
        QTest::newRow("Ste. as sainte") << "Ste. Genevieve" << true << "saintegenevieve";
        QTest::newRow("St kept without saints") << "St. Louis" << false << "stlouis";
        QTest::newRow("St inside a word stays") << "Stillwater" << true << "stillwater";
    }
    void searchKey()
    {
        QFETCH(QString, name);
        QFETCH(bool, saints);
        QFETCH(QString, key);
        QCOMPARE(PlaceSearch::searchKey(name, saints), key);
    }

    // `answer` is found at `rank` among the answers; `finder` is the Finder row it leads to.
    void find_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<int>("rank");
        QTest::addColumn<SearchAnswer::Kind>("kind");
        QTest::addColumn<QString>("finder");
        using K = SearchAnswer::Kind;
        const QString bne = "Bellevue NE";
        QTest::newRow("town and postal code") << "Bellevue NE" << bne << 0 << K::Town << bne;
        QTest::newRow("with a comma") << "Bellevue, NE" << bne << 0 << K::Town << bne;
        QTest::newRow("state named") << "Bellevue, Nebraska" << bne << 0 << K::Town << bne;
        QTest::newRow("lower case") << "bellevue ne" << bne << 0 << K::Town << bne;
        QTest::newRow("two-word state") << "Las Cruces New Mexico"
                                        << "Las Cruces NM" << 0 << K::Town << "Las Cruces NM";
        QTest::newRow("most populous first") << "Bellevue"
                                             << "Bellevue WA" << 0 << K::Town << "Bellevue WA";
        QTest::newRow("whole name before longer names")
            << "Springfield"
            << "Springfield MO" << 0 << K::Town << "Springfield MO";
        QTest::newRow("Springfield, MO") << "Springfield, MO"
                                         << "Springfield MO" << 0 << K::Town << "Springfield MO";
        QTest::newRow("accent folded")
            << u"Española"_qs << "Espanola NM" << 0 << K::Town << "Espanola NM";
        QTest::newRow("blank for hyphen")
            << "Winston Salem"
            << "Winston-Salem NC" << 0 << K::Town << "Winston-Salem NC";
        QTest::newRow("no apostrophe") << "OFallon"
                                       << "O'Fallon MO" << 0 << K::Town << "O'Fallon MO";
        QTest::newRow("blank for apostrophe") << "O Fallon IL"
                                              << "O'Fallon IL" << 0 << K::Town << "O'Fallon IL";
        QTest::newRow("St. finds St.") << "St. Louis"
                                       << "St. Louis MO" << 0 << K::Town << "St. Louis MO";
        QTest::newRow("Saint finds St.") << "Saint Louis MO"
                                         << "St. Louis MO" << 0 << K::Town << "St. Louis MO";
        QTest::newRow("St finds Saint") << "St Paul MN"
                                        << "Saint Paul MN" << 0 << K::Town << "Saint Paul MN";
        QTest::newRow("St still begins Sterling")
            << "Sterl"
            << "Sterling Heights MI" << 0 << K::Town << "Sterling Heights MI";
        QTest::newRow("new name") << "Utqiagvik"
                                  << "Utqiagvik AK" << 0 << K::Town << "Utqiagvik AK";
        QTest::newRow("renamed town") << "Barrow"
                                      << "Barrow (Utqiagvik AK)" << 0 << K::Town << "Utqiagvik AK";
        QTest::newRow("former name")
            << "Mauch Chunk"
            << "Mauch Chunk (Jim Thorpe PA)" << 0 << K::Town << "Jim Thorpe PA";
        QTest::newRow("ZIP code") << "98004"
                                  << "98004 Bellevue WA" << 0 << K::ZipCode << "Bellevue WA";
        QTest::newRow("ZIP+4") << "68005-1234"
                               << "68005 Bellevue NE" << 0 << K::ZipCode << bne;
        QTest::newRow("ZIP code under a town's former name")
            << "99723"
            << "99723 Utqiagvik AK" << 0 << K::ZipCode << "Utqiagvik AK";
        QTest::newRow("ZIP code of a Saint town")
            << "63376"
            << "63376 Saint Peters MO" << 0 << K::ZipCode << "Saint Peters MO";
        const QString sea = "SEA Seattle-Tacoma International Airport, Seattle WA";
        QTest::newRow("airport code") << "SEA" << sea << 0 << K::Airport << "none";
        QTest::newRow("airport code, lower case") << "sea" << sea << 0 << K::Airport << "none";
        QTest::newRow("airport name with apostrophe")
            << "O'Hare"
            << "ORD Chicago O'Hare International Airport, Chicago IL" << 0 << K::Airport << "none";
        QTest::newRow("airport name without apostrophe")
            << "ohare"
            << "ORD Chicago O'Hare International Airport, Chicago IL" << 0 << K::Airport << "none";
        QTest::newRow("airport by one word")
            << "Hobby"
            << "HOU Houston William P. Hobby Airport, Houston TX" << 0 << K::Airport << "none";
        // The town named after the airport comes first, then the airport.
        QTest::newRow("words begin the airport's words")
            << "Sea-Tac" << sea << 1 << K::Airport << "none";
        QTest::newRow("the town of that name") << "Sea-Tac"
                                               << "SeaTac WA" << 0 << K::Town << "SeaTac WA";
    }
    void find()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(int, rank);
        QFETCH(SearchAnswer::Kind, kind);
        QFETCH(QString, finder);
        const SearchResult r = search->find(typed);
        QVERIFY2(!r.suggestions, qPrintable(texts(r).join(u'|')));
        QVERIFY2(r.answers.size() > rank, qPrintable(texts(r).join(u'|')));
        const SearchAnswer& a = r.answers[rank];
        QCOMPARE(a.text, answer);
        QCOMPARE(a.kind, kind);
        QCOMPARE(finderRow(a), finder);
        if (kind == SearchAnswer::Kind::Airport)
            QCOMPARE(QLatin1String(data::kDecode[a.decodeRow].code), answer.left(3));
    }

    // `including`: answers found, in the order listed; `excluding`: never among them.
    void findsInOrder_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("including");
        QTest::addColumn<QStringList>("excluding");
        QTest::newRow("one name, many states, the more populous first")
            << "bellevue" << QStringList{"Bellevue WA", "Bellevue NE", "Bellevue WI"}
            << QStringList{"Kirkland WA"};
        QTest::newRow("St. finds Saint")
            << "St. Louis" << QStringList{"St. Louis MO", "Saint Louis MI", "Saint Louis Park MN"}
            << QStringList{"East Saint Louis IL", "Lake Saint Louis MO"};
        QTest::newRow("Saint finds St., case ignored")
            << "SAINT LOUIS" << QStringList{"St. Louis MO", "Saint Louis MI"}
            << QStringList{"Stamford CT"};
        QTest::newRow("St as typed so far")
            << "st" << QStringList{"St. Louis MO", "Stamford CT", "Saint Louis MI"}
            << QStringList{"East Saint Louis IL"};
        QTest::newRow("a state narrows, a town of another state is left out")
            << "Springfield, Illinois" << QStringList{"Springfield IL"}
            << QStringList{"Springfield MO", "Springfield MA"};
        QTest::newRow("an airport after the towns of its name")
            << "Hobbs" << QStringList{"Hobbs NM", "HOB Hobbs Lea County Regional Airport, Hobbs NM"}
            << QStringList{};
    }
    void findsInOrder()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, including);
        QFETCH(QStringList, excluding);
        const QStringList found = texts(search->find(typed, 100000));
        QCOMPARE(found.size(), QSet<QString>(found.begin(), found.end()).size());
        qsizetype at = -1;
        for (const QString& answer : including) {
            const qsizetype next = found.indexOf(answer);
            QVERIFY2(next > at, qPrintable(answer));
            at = next;
        }
        for (const QString& answer : excluding)
            QVERIFY2(!found.contains(answer), qPrintable(answer));
    }

    void findsNothing_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::newRow("empty") << "";
        QTest::newRow("blanks") << "   ";
        QTest::newRow("punctuation alone") << " - , ' ";
        QTest::newRow("no such name") << "Xqzzy";
        QTest::newRow("two letters off") << "Saettel";
        QTest::newRow("no such ZIP code") << "00000";
        QTest::newRow("four digits") << "9800";
        QTest::newRow("six digits") << "980041";
        QTest::newRow("no such state") << "Bellevue ZZ";
    }
    void findsNothing()
    {
        QFETCH(QString, typed);
        const SearchResult r = search->find(typed);
        QVERIFY2(r.answers.isEmpty(), qPrintable(texts(r).join(u'|')));
        QCOMPARE(r.total, 0);
        QVERIFY(!r.suggestions);
    }

    // Nothing begins so, so the towns one letter away are offered.
    void suggestions_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("missing letter") << "Seatle"
                                        << "Seattle WA";
        QTest::newRow("extra letter") << "Seattlle"
                                      << "Seattle WA";
        QTest::newRow("wrong letter") << "Seaftle"
                                      << "Seattle WA";
        QTest::newRow("swapped letters") << "Seattel"
                                         << "Seattle WA";
        QTest::newRow("with its state") << "Bellvue NE"
                                        << "Bellevue NE";
        QTest::newRow("more populous first") << "Sprinfield"
                                             << "Springfield MO";
    }
    void suggestions()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        const SearchResult r = search->find(typed);
        QVERIFY(r.suggestions);
        QVERIFY2(!r.answers.isEmpty(), qPrintable(typed));
        QCOMPARE(r.answers.first().text, first);
    }

    void limitKeepsTheCount()
    {
        const SearchResult r = search->find("S", 10);
        QCOMPARE(r.answers.size(), 10);
        QVERIFY(r.total > 1000);
    }

    void airportsAroundNapa()
    {
        const SearchResult r = search->find("Napa CA");
        QVERIFY(!r.answers.isEmpty());
        QStringList codes;
        for (const NearbyAirport& a : search->airportsAround(r.answers.first().place))
            codes.append(a.code);
        QCOMPARE(codes, (QStringList{"STS", "OAK", "SFO", "SMF", "SCK"}));
    }

    // Every Finder town with a place: at most five served airports within 100 miles, nearest
    // first, and where its Finder airport is among them, with the Finder row's miles and
    // direction, computed by the same rule. Published rows keep their published miles.
    void airportsAroundAgreeWithTheFinder()
    {
        QSet<QString> published;
        for (const auto& r : testing::readCsv("tools/finder/rows.csv").records()) {
            if (r["rule"] == u"quoted")
                published.insert(r["usps"] + u' ' + r["index"]);
        }
        int checked = 0;
        for (int i = 0; i < data::kSearchPlaceCount; ++i) {
            const data::SearchPlace& p = data::kSearchPlaces[i];
            if (p.finderIndex < 0 || !search->isPlaced(i))
                continue;
            const QList<NearbyAirport> around = search->airportsAround(i);
            QVERIFY(around.size() <= PlaceSearch::kAroundCount);
            for (qsizetype k = 0; k < around.size(); ++k) {
                QVERIFY(around[k].miles <= PlaceSearch::kAroundMiles);
                QVERIFY(k == 0 || around[k - 1].miles <= around[k].miles);
                QVERIFY(!around[k].kind.isEmpty());
            }
            const data::FinderRow& row = data::stateBlock(p.state).rows[p.finderIndex];
            if (published.contains(QStringLiteral("%1 %2")
                                       .arg(QLatin1String(data::kStateCodes[p.state]))
                                       .arg(p.finderIndex)))
                continue;
            for (const NearbyAirport& a : around) {
                if (a.code != QLatin1String(row.airport))
                    continue;
                QCOMPARE(a.miles, int(row.miles));
                QCOMPARE(a.direction, QLatin1String(row.direction));
                ++checked;
            }
        }
        QVERIFY(checked > 6000);
    }

    void placeWithoutRecordHasNoAirports()
    {
        int unplaced = -1;
        for (int i = 0; i < data::kSearchPlaceCount && unplaced < 0; ++i) {
            if (!search->isPlaced(i))
                unplaced = i;
        }
        if (unplaced < 0)
            QSKIP("every place has a record");
        QVERIFY(search->airportsAround(unplaced).isEmpty());
    }

    // The generated table against the compiled Finder and decoder: a stale table shows here.
    void tableAgreesWithTheFinderAndDecoder()
    {
        for (int i = 0; i < data::kSearchPlaceCount; ++i) {
            const data::SearchPlace& p = data::kSearchPlaces[i];
            QVERIFY(p.state < data::kStateCount + data::kSearchRegionCount);
            // The Finder's blocks are the 50 states'; a region's places have none.
            QVERIFY(p.state < data::kStateCount || p.finderIndex < 0);
            if (p.finderIndex < 0)
                continue;
            const data::StateBlock block = data::stateBlock(p.state);
            QVERIFY(p.finderIndex <= block.lastIndex);
            QCOMPARE(QLatin1String(block.rows[p.finderIndex].city),
                     QLatin1String(data::kSearchText + p.name));
        }
        for (int i = 1; i < data::kSearchZipCount; ++i)
            QVERIFY(data::kSearchZipCodes[i - 1] < data::kSearchZipCodes[i]);
        for (int i = 0; i < data::kSearchZipCount; ++i)
            QVERIFY(data::kSearchZipPlaces[i] < data::kSearchPlaceCount);
        QCOMPARE(data::kSearchAirportCount, data::kDecodeCount);
        for (int i = 0; i < data::kSearchAirportCount; ++i)
            QCOMPARE(QLatin1String(data::kDecode[data::kSearchAirports[i].decodeRow].code),
                     QLatin1String(data::kSearchAirports[i].code));
        for (int i = 0; i < data::kSearchAirportNameCount; ++i) {
            const int airport = data::kSearchAirportNames[i].airport;
            QVERIFY(airport >= 0 && airport < data::kSearchAirportCount);
            // A published name that the decoder grid still shows is no other name.
            QVERIFY(QLatin1String(data::kSearchText + data::kSearchAirports[airport].name) !=
                    QLatin1String(data::kSearchText + data::kSearchAirportNames[i].name));
        }
    }

    void greatCircleRule_data()
    {
        QTest::addColumn<double>("lat1");
        QTest::addColumn<double>("lon1");
        QTest::addColumn<double>("lat2");
        QTest::addColumn<double>("lon2");
        QTest::addColumn<int>("miles");
        QTest::addColumn<QString>("direction");
        // The Finder row of Bellevue WA: 12 miles, NE of SEA (tools/finder/rows.csv).
        QTest::newRow("Bellevue WA from SEA")
            << 47.44900131225586 << -122.30899810791016 << 47.61038 << -122.20068 << 12 << "NE";
        QTest::newRow("same point is 1 mile") << 40.0 << -100.0 << 40.0 << -100.0 << 1 << "N";
        QTest::newRow("due south") << 40.0 << -100.0 << 39.0 << -100.0 << 69 << "S";
    }
    void greatCircleRule()
    {
        QFETCH(double, lat1);
        QFETCH(double, lon1);
        QFETCH(double, lat2);
        QFETCH(double, lon2);
        QFETCH(int, miles);
        QFETCH(QString, direction);
        QCOMPARE(roundedMiles(greatCircleMiles(lat1, lon1, lat2, lon2)), miles);
        QCOMPARE(QLatin1String(compassPoint(lat1, lon1, lat2, lon2)), direction);
    }
};

QTEST_GUILESS_MAIN(TestPlaceSearch)
#include "test_place_search.moc"
