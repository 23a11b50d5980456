// The search of Find a Town without any widget: a town, a ZIP code or an airport in every form a
// person types, each search on its own and together in their order, what must find nothing,
// the towns a letter or two away, the cost of a long text, and the airports around a town or
// an airport against the Finder's own rows.
#include "core/GreatCircle.h"
#include "core/PlaceSearch.h"
#include "data/finder.h"
#include "data/generated/iata.h"
#include "data/search.h"
#include "data/states.h"
#include "DataFiles.h"

#include <QElapsedTimer>
#include <QSet>
#include <QTest>

#include <ctime>
#include <limits>
#include <memory>

using namespace skylore;
using namespace Qt::StringLiterals;

// Checks PlaceSearch through Qt Test tables: a slot ending in _data fills rows, and the slot of
// the same name runs once for a row, fetching its columns by name. One search object, built before
// the first test, serves the tests, which go from the key a text is folded to, through the
// separate searches and their joint order in find, to the airports around an answer. The last
// tests hold the generated tables against the Finder and the decoder and check the distance rule.
// The two enums are declared as metatypes so that they can be table columns.
Q_DECLARE_METATYPE(SearchAnswer::Kind)
Q_DECLARE_METATYPE(SearchAnswer::Match)

class TestPlaceSearch : public QObject {
    Q_OBJECT
    std::unique_ptr<PlaceSearch> search;

    // Processor time of the calling thread, useful as a difference between two calls. The seconds
    // are widened to qint64 before the multiplication, so that the product with a thousand million
    // does not overflow a narrower type.
    static qint64 threadNanoseconds()
    {
        timespec now;
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return qint64(now.tv_sec) * 1'000'000'000 + now.tv_nsec;
    }

    // Keeps the order of the answers, so findsInOrder can read rank from an index in this list;
    // other tests join it with '|' to show in a failure what was found instead.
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
        // A negative finderIndex means that no Finder row belongs to the answer, as for an airport
        // or a town of Puerto Rico. It must be tested before the lookup below, because position is
        // negative for a region and would then index outside the state tables.
        if (a.finderIndex < 0)
            return QStringLiteral("none");
        const data::FinderRow& row = data::stateBlock(a.position).rows[a.finderIndex];
        return QStringLiteral("%1 %2").arg(QLatin1String(row.city),
                                           QLatin1String(data::kStateCodes[a.position]));
    }

private slots:
    // Qt Test calls this once before the first test, so the tests share one PlaceSearch and do not
    // load it again for every row.
    void initTestCase() { search = std::make_unique<PlaceSearch>(); }

    // The key is what makes two spellings equal: small letters with accents, blanks and
    // punctuation gone. With longForms a short word such as St. or Mt. is written out first, which
    // has to happen while the blanks still show where words end.
    void searchKey_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("longForms");
        QTest::addColumn<QString>("key");
        QTest::newRow("accent") << u"Española"_s << false << "espanola";
        // Here the n is followed by a separate combining tilde, where the row above has one
        // composed character. Both must give the same key, or a name pasted from one system would
        // not match the same name typed on another.
        QTest::newRow("accent in NFC and NFD alike") << u"Espan\u0303ola"_s << false << "espanola";
        // This character is an a with a circumflex and an acute. Taking it apart once leaves a
        // circumflexed a and the acute, so the folding has to go on until the bare letter remains.
        QTest::newRow("two accents on one letter") << u"\u1ea5"_s << false << "a";
        // A Hangul syllable decomposes into letters, not into a letter and marks, so nothing is
        // dropped: two syllables become six characters in the key.
        QTest::newRow("Hangul as its letters")
            << u"\ud55c\uad6d"_s << false << u"\u1112\u1161\u11ab\u1100\u116e\u11a8"_s;
        QTest::newRow("apostrophe") << "O'Fallon" << false << "ofallon";
        QTest::newRow("typographic apostrophe") << u"O\u2019Fallon"_s << false << "ofallon";
        QTest::newRow("hyphen") << "Winston-Salem" << false << "winstonsalem";
        // The comma and the blanks vanish, so the state's code runs straight on from the town's
        // name. The key alone no longer tells where the town ends and the state begins.
        QTest::newRow("comma and blanks") << " Bellevue,  NE " << false << "bellevuene";
        QTest::newRow("St. as saint") << "St. Louis" << true << "saintlouis";
        QTest::newRow("St as saint") << "st louis" << true << "saintlouis";
        QTest::newRow("Ste. as sainte") << "Ste. Genevieve" << true << "saintegenevieve";
        QTest::newRow("St kept without long forms") << "St. Louis" << false << "stlouis";
        // The long form applies to a whole word. If the first two letters were enough, this key
        // would become "saintillwater" and the town could not be found by its own name.
        QTest::newRow("St inside a word stays") << "Stillwater" << true << "stillwater";
        QTest::newRow("Mt. as mount") << "Mt. Vernon" << true << "mountvernon";
        QTest::newRow("Ft as fort") << "Ft Worth" << true << "fortworth";
        QTest::newRow("Pt. as point") << "Pt. Pleasant" << true << "pointpleasant";
        QTest::newRow("Ft inside a word stays") << "Ftwood" << true << "ftwood";
    }
    void searchKey()
    {
        QFETCH(QString, name);
        QFETCH(bool, longForms);
        QFETCH(QString, key);
        QCOMPARE(PlaceSearch::searchKey(name, longForms), key);
    }

    // The first answer to what a person types, and the Finder row it leads to: a town in every
    // form, an exact name before a longer one, a well-known airport name before towns the
    // Finder does not list, a ZIP code, Washington DC and the territories, and a typo.
    void find_data()
    {
        // The rank counts from 0 in the list of answers, and "none" in the finder column is what
        // finderRow gives for an answer without a Finder row.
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
        QTest::newRow("most populous first") << "Bellevue"
                                             << "Bellevue WA" << 0 << K::Town << "Bellevue WA";
        QTest::newRow("whole name before longer names")
            << "Springfield"
            << "Springfield MO" << 0 << K::Town << "Springfield MO";
        // The Finder calls the city New York City, so the name without City must count as its
        // whole name. Otherwise a longer name such as New York Mills would be an equal match by
        // its beginning.
        QTest::newRow("a city called without City")
            << "New York"
            << "New York City NY" << 0 << K::Town << "New York City NY";
        QTest::newRow("a city called without City, with its state")
            << "New York, NY"
            << "New York City NY" << 0 << K::Town << "New York City NY";
        QTest::newRow("Mt Vernon") << "Mt Vernon WA"
                                   << "Mount Vernon WA" << 0 << K::Town << "Mount Vernon WA";
        QTest::newRow("Ft Lauderdale")
            << "Ft Lauderdale"
            << "Fort Lauderdale FL" << 0 << K::Town << "Fort Lauderdale FL";
        QTest::newRow("Ft. Worth") << "Ft. Worth"
                                   << "Fort Worth TX" << 0 << K::Town << "Fort Worth TX";
        // The answer shows the name that was typed, with the present name in brackets, so the
        // person sees why it was found; the Finder row bears the present name alone.
        QTest::newRow("renamed town") << "Barrow"
                                      << "Barrow (Utqiagvik AK)" << 0 << K::Town << "Utqiagvik AK";
        QTest::newRow("ZIP code") << "98004"
                                  << "98004 Bellevue WA" << 0 << K::ZipCode << "Bellevue WA";
        // The ZIP code's town and the Finder's row have different names here. The text gives both,
        // and finderIndex still has to lead to the row of New York City.
        QTest::newRow("a ZIP code of New York, the Finder's New York City")
            << "10001"
            << "10001 New York (New York City NY)" << 0 << K::ZipCode << "New York City NY";
        const QString dc = "Washington DC";
        // Washington DC is a town in the search but has no Finder row, so the answer must be found
        // and finderRow must give "none". The rows below reach it with full stops in the code and
        // with no code.
        QTest::newRow("Washington DC") << dc << dc << 0 << K::Town << "none";
        QTest::newRow("Washington, D.C.") << "Washington, D.C." << dc << 0 << K::Town << "none";
        QTest::newRow("Washington alone, the most populous")
            << "Washington" << dc << 0 << K::Town << "none";
        QTest::newRow("a ZIP code of DC") << "20001"
                                          << "20001 Washington DC" << 0 << K::ZipCode << "none";
        QTest::newRow("a ZIP code of Puerto Rico")
            << "00601"
            << "00601 Adjuntas PR" << 0 << K::ZipCode << "none";
        QTest::newRow("a town of Puerto Rico") << "San Juan"
                                               << "San Juan PR" << 0 << K::Town << "none";
        const QString sea = "SEA Seattle-Tacoma International Airport, Seattle WA";
        QTest::newRow("airport code") << "SEA" << sea << 0 << K::Airport << "none";
        QTest::newRow("airport code, lower case") << "sea" << sea << 0 << K::Airport << "none";
        QTest::newRow("a well-known airport name")
            << "Love Field"
            << "DAL Dallas Love Field, Dallas TX" << 0 << K::Airport << "none";
        QTest::newRow("an airport name before towns the Finder does not list")
            << "Kennedy"
            << "JFK New York John F. Kennedy International Airport, New York NY" << 0 << K::Airport
            << "none";
        // Where the city served and the town the airport lies in differ, the text names both, the
        // city first.
        QTest::newRow("an airport named for the town it lies in")
            << "Dulles"
            << "IAD Washington Dulles International Airport, Washington DC; in Dulles VA" << 0
            << K::Airport << "none";
        QTest::newRow("an airport's published name")
            << "Hartsfield"
            << "ATL Hartsfield-Jackson Atlanta International Airport, Atlanta GA" << 0 << K::Airport
            << "none";
        QTest::newRow("the town named after the airport")
            << "Sea-Tac"
            << "SeaTac WA" << 0 << K::Town << "SeaTac WA";
        // The same text as the row above at rank 1: together the two rows fix the order, the town
        // whose name matches whole and then the airport whose words merely begin so.
        QTest::newRow("then the airport") << "Sea-Tac" << sea << 1 << K::Airport << "none";
    }
    void find()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(int, rank);
        QFETCH(SearchAnswer::Kind, kind);
        QFETCH(QString, finder);
        const SearchResult r = search->find(typed);
        // An answer from the typo search would carry this flag. Refusing it here proves that the
        // row was met by a real match and not by a near name that happens to read the same.
        QVERIFY2(!r.suggestions, qPrintable(texts(r).join(u'|')));
        // The size is checked before the index is used, so too short a list fails with the answers
        // found instead of reading past its end.
        QVERIFY2(r.answers.size() > rank, qPrintable(texts(r).join(u'|')));
        const SearchAnswer& a = r.answers[rank];
        QCOMPARE(a.text, answer);
        QCOMPARE(a.kind, kind);
        QCOMPARE(finderRow(a), finder);
        // An airport's text starts with its three-letter code. Comparing that with the decoder row
        // catches an answer that reads correctly but leads to another airport; for the other kinds
        // decodeRow is not looked at.
        if (kind == SearchAnswer::Kind::Airport)
            QCOMPARE(QLatin1String(data::kDecode[a.decodeRow].code), answer.left(3));
    }

    void findZipCode_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer"); // empty: none
        QTest::addColumn<QString>("region");
        QTest::newRow("ZIP code") << "98004"
                                  << "98004 Bellevue WA"
                                  << "";
        // Blanks around the text and the four digits after the hyphen are dropped, so " 68005-1234
        // " is looked up as 68005.
        QTest::newRow("ZIP+4, blanks around") << " 68005-1234 "
                                              << "68005 Bellevue NE"
                                              << "";
        QTest::newRow("under a town's new name") << "99723"
                                                 << "99723 Utqiagvik AK"
                                                 << "";
        QTest::newRow("of a Saint town") << "63376"
                                         << "63376 Saint Peters MO"
                                         << "";
        QTest::newRow("DC") << "20001"
                            << "20001 Washington DC"
                            << "District of Columbia";
        QTest::newRow("Puerto Rico") << "00601"
                                     << "00601 Adjuntas PR"
                                     << "Puerto Rico";
        QTest::newRow("Guam") << "96910"
                              << "96910 Hagatna GU"
                              << "Guam";
        // Five digits in the right form but not in the table. The two rows after it fail by their
        // form, with four and six digits, so a number is neither completed nor cut to fit.
        QTest::newRow("no such ZIP code") << "00000"
                                          << ""
                                          << "";
        QTest::newRow("four digits") << "9800"
                                     << ""
                                     << "";
        QTest::newRow("six digits") << "980041"
                                    << ""
                                    << "";
        // This search takes a ZIP code standing alone. A text that goes on with a town's name is
        // no ZIP code to it and gives no answer.
        QTest::newRow("with a town") << "98004 Bellevue"
                                     << ""
                                     << "";
    }
    void findZipCode()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, region);
        const std::optional<SearchAnswer> found = search->findZipCode(typed);
        // Compares presence with expectation in both directions, so an unexpected answer fails as
        // well as an absent one. After it, an empty result is known to be the expected one and the
        // test can return.
        QCOMPARE(found.has_value(), !answer.isEmpty());
        if (!found)
            return;
        QCOMPARE(found->text, answer);
        QCOMPARE(found->kind, SearchAnswer::Kind::ZipCode);
        QCOMPARE(found->region, region);
        // The Finder's states have no block for a region.
        QCOMPARE(found->position < 0, !region.isEmpty());
    }

    // Calls the town search alone, without the ZIP code and airport searches. Besides the text,
    // the match is checked, because it tells a whole name from a beginning and a town the Finder
    // lists from one it does not.
    void findTowns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<SearchAnswer::Match>("match");
        using M = SearchAnswer::Match;
        QTest::newRow("two-word state") << "Las Cruces New Mexico"
                                        << "Las Cruces NM" << M::ListedName;
        QTest::newRow("accent folded") << u"Española"_s << "Espanola NM" << M::ListedName;
        QTest::newRow("blank for hyphen") << "Winston Salem"
                                          << "Winston-Salem NC" << M::ListedName;
        QTest::newRow("no apostrophe") << "OFallon"
                                       << "O'Fallon MO" << M::ListedName;
        // The typed blank and the apostrophe of the name both drop out of the key, so "O Fallon"
        // and "O'Fallon" meet. The state then turns the answer from Missouri, first in the row
        // above, to Illinois.
        QTest::newRow("blank for apostrophe") << "O Fallon IL"
                                              << "O'Fallon IL" << M::ListedName;
        QTest::newRow("St. finds St.") << "St. Louis"
                                       << "St. Louis MO" << M::ListedName;
        QTest::newRow("Saint finds St.") << "Saint Louis MO"
                                         << "St. Louis MO" << M::ListedName;
        QTest::newRow("St finds Saint") << "St Paul MN"
                                        << "Saint Paul MN" << M::ListedName;
        // While a person is still typing Sterling, St is not yet a word of its own and must not be
        // read as Saint. The match is ListedStart because the name goes on after the typed
        // letters.
        QTest::newRow("St still begins Sterling") << "Sterl"
                                                  << "Sterling Heights MI" << M::ListedStart;
        QTest::newRow("Mt. with a comma and state") << "Mt. Vernon, WA"
                                                    << "Mount Vernon WA" << M::ListedName;
        QTest::newRow("Pt. as point") << "Pt. Pleasant"
                                      << "Point Pleasant NJ" << M::ListedName;
        // searchKey writes Pt as point, as its own table shows, so the town search must also try
        // port; with the one reading Port Arthur could not be found this way.
        QTest::newRow("Pt as port") << "Pt Arthur TX"
                                    << "Port Arthur TX" << M::ListedName;
        // Counts as the whole name although City is left off, so the match is ListedName and not
        // ListedStart.
        QTest::newRow("Salt Lake") << "Salt Lake"
                                   << "Salt Lake City UT" << M::ListedName;
        QTest::newRow("new name") << "Utqiagvik"
                                  << "Utqiagvik AK" << M::ListedName;
        QTest::newRow("former name") << "Mauch Chunk"
                                     << "Mauch Chunk (Jim Thorpe PA)" << M::ListedName;
        QTest::newRow("a territory's town") << "Saipan"
                                            << "Saipan MP" << M::ListedName;
        QTest::newRow("a territory's town with its code") << "St Thomas VI"
                                                          << "St Thomas VI" << M::ListedName;
        // The town is matched whole, yet its match differs from ListedName. That difference lets
        // find put Kennedy airport before this town while a town of the Finder still comes before
        // an airport.
        QTest::newRow("a town the Finder does not list") << "Kennedy"
                                                         << "Kennedy AL" << M::UnlistedName;
    }
    void findTowns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(SearchAnswer::Match, match);
        const QList<SearchAnswer> found = search->findTowns(typed);
        // Stops the test before first() is called, which must not be done on an empty list.
        QVERIFY2(!found.isEmpty(), qPrintable(typed));
        QCOMPARE(found.first().text, first);
        QCOMPARE(found.first().match, match);
        QCOMPARE(found.first().kind, SearchAnswer::Kind::Town);
    }

    // A region named alone, where no town bears its name, lists its towns.
    void regionNamedAloneListsItsTowns_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("usps");
        QTest::newRow("Guam") << "Guam"
                              << "GU";
        QTest::newRow("Puerto Rico") << "puerto rico"
                                     << "PR";
        // The region is found without the U.S. that its full name carries.
        QTest::newRow("without U.S.") << "Virgin Islands"
                                      << "VI";
        QTest::newRow("Northern Mariana Islands") << "Northern Mariana Islands"
                                                  << "MP";
        QTest::newRow("American Samoa") << "American Samoa"
                                        << "AS";
    }
    void regionNamedAloneListsItsTowns()
    {
        QFETCH(QString, typed);
        QFETCH(QString, usps);
        const QList<SearchAnswer> found = search->findTowns(typed);
        QVERIFY(!found.isEmpty());
        for (const SearchAnswer& a : found) {
            // The blank before the code makes it a word of its own: "Adjuntas PR" passes for PR,
            // while a name that merely ended in those two letters would not.
            QVERIFY2(a.text.endsWith(u' ' + usps), qPrintable(a.text));
            // A region has a name of its own and no block among the states, so both indexes stay
            // negative. A caller has to test them before it looks up a state or a Finder row.
            QVERIFY(!a.region.isEmpty() && a.position < 0 && a.finderIndex < 0);
        }
    }

    // The three matches seen here are an exact code, whole words of a name, and words that merely
    // begin words of the name or of the city served.
    void findAirports_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::addColumn<SearchAnswer::Match>("match");
        using M = SearchAnswer::Match;
        QTest::newRow("code") << "SEA"
                              << "SEA" << M::Code;
        QTest::newRow("code in lower case") << "ord"
                                            << "ORD" << M::Code;
        QTest::newRow("name with apostrophe") << "O'Hare"
                                              << "ORD" << M::AirportName;
        QTest::newRow("name without apostrophe") << "ohare"
                                                 << "ORD" << M::AirportName;
        QTest::newRow("one word of the name") << "Hobby"
                                              << "HOU" << M::AirportName;
        // Both words stand whole in Dallas Love Field, which makes this AirportName. "Love" also
        // begins Lovell in Chattanooga's Lovell Field, but that is the weaker match and may not
        // come first.
        QTest::newRow("whole words, not the start of a word") << "Love Field"
                                                              << "DAL" << M::AirportName;
        QTest::newRow("one word as two") << "La Guardia"
                                         << "LGA" << M::AirportName;
        QTest::newRow("a published name") << "William B. Hartsfield"
                                          << "ATL" << M::AirportName;
        // "Sea" begins Seattle and "Tac" begins Tacoma, so each typed word finds its own word of
        // the name. As neither is whole, the match is AirportWords.
        QTest::newRow("words that begin its words") << "Sea-Tac"
                                                    << "SEA" << M::AirportWords;
        QTest::newRow("as typed so far") << "O'Har"
                                         << "ORD" << M::AirportWords;
        QTest::newRow("by the city it serves") << "Washington DC"
                                               << "DCA" << M::AirportWords;
    }
    void findAirports()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        QFETCH(SearchAnswer::Match, match);
        const QList<SearchAnswer> found = search->findAirports(typed);
        QVERIFY2(!found.isEmpty(), qPrintable(typed));
        QCOMPARE(found.first().text.left(3), first);
        QCOMPARE(found.first().match, match);
        QCOMPARE(found.first().kind, SearchAnswer::Kind::Airport);
        // The code is checked in the text above and again through decodeRow, as the text could be
        // right while the row points to another airport.
        QCOMPARE(QLatin1String(data::kDecode[found.first().decodeRow].code), first);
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
        // The exact names come first and a longer name that begins so follows. East Saint Louis
        // and Lake Saint Louis contain the name but do not begin with it, so they stay out.
        QTest::newRow("St. finds Saint")
            << "St. Louis" << QStringList{"St. Louis MO", "Saint Louis MI", "Saint Louis Park MN"}
            << QStringList{"East Saint Louis IL", "Lake Saint Louis MO"};
        QTest::newRow("Saint finds St., case ignored")
            << "SAINT LOUIS" << QStringList{"St. Louis MO", "Saint Louis MI"}
            << QStringList{"Stamford CT"};
        // Two letters can be the word St, read as Saint, or the start of a longer word. Both
        // readings are searched at once, which is why Stamford stands among the Saint Louis towns.
        QTest::newRow("St as typed so far")
            << "st" << QStringList{"St. Louis MO", "Stamford CT", "Saint Louis MI"}
            << QStringList{"East Saint Louis IL"};
        QTest::newRow("a state narrows, a town of another state is left out")
            << "Springfield, Illinois" << QStringList{"Springfield IL"}
            << QStringList{"Springfield MO", "Springfield MA"};
        QTest::newRow("an airport after the towns of its name")
            << "Hobbs" << QStringList{"Hobbs NM", "HOB Hobbs Lea County Regional Airport, Hobbs NM"}
            << QStringList{};
        QTest::newRow("a whole airport name before the start of a word")
            << "Love Field"
            << QStringList{"DAL Dallas Love Field, Dallas TX",
                           "CHA Chattanooga Metropolitan Airport (Lovell Field), Chattanooga TN"}
            << QStringList{};
        // The plain New York NY must not be listed beside New York City NY, since a person would
        // take the one city for two answers.
        QTest::newRow("a town of the Finder before one it does not list, New York NY as New "
                      "York City")
            << "New York" << QStringList{"New York City NY", "New York Mills MN"}
            << QStringList{"New York NY"};
        QTest::newRow("an airport's name before towns the Finder does not list")
            << "Kennedy"
            << QStringList{"JFK New York John F. Kennedy International Airport, New York NY",
                           "Kennedy AL"}
            << QStringList{};
    }
    void findsInOrder()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, including);
        QFETCH(QStringList, excluding);
        // The limit is set far above the usual list so that it hides nothing: with a short list an
        // unwanted answer could go unnoticed because it had been cut off.
        const QStringList found = texts(search->find(typed, 100000));
        // A set drops repeats, so equal sizes mean that no answer is listed twice, for instance by
        // two of the searches.
        QCOMPARE(found.size(), QSet<QString>(found.begin(), found.end()).size());
        // The start at -1 lets one comparison catch two failures: indexOf gives -1 for an absent
        // answer, which is never greater than at, and an answer in the wrong place gives an index
        // below the last one. Other answers may lie in between.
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
        // Nothing is left of this text once the key is made. An empty key is the beginning of
        // every name, so without a check for it the whole table would be listed.
        QTest::newRow("punctuation alone") << " - , ' ";
        QTest::newRow("no such name") << "Xqzzy";
        // Two pairs of letters are swapped, in a name of seven letters. So many short names lie
        // two changes apart that suggestions at that distance would be mostly noise; "Seattel",
        // with one swap, is suggested.
        QTest::newRow("two letters off in a short name") << "Saettel";
        QTest::newRow("no such ZIP code") << "00000";
        QTest::newRow("four digits") << "9800";
        // Seven letters and kMaxTyped blanks exceed the limit by seven. Trimmed, the text would
        // find Seattle, so the row shows that the length is judged as typed, before any trimming.
        QTest::newRow("longer than a person types")
            << u"Seattle"_s + QString(PlaceSearch::kMaxTyped, u' ');
    }
    void findsNothing()
    {
        QFETCH(QString, typed);
        const SearchResult r = search->find(typed);
        QVERIFY2(r.answers.isEmpty(), qPrintable(texts(r).join(u'|')));
        // The total must be 0 as well, and the flag must stay off: an empty list is not to be
        // announced as suggestions.
        QCOMPARE(r.total, 0);
        QVERIFY(!r.suggestions);
    }

    // Nothing begins so: the towns a letter away, or two in a longer name ("Did you mean").
    void didYouMean_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("first");
        QTest::newRow("missing letter") << "Seatle"
                                        << "Seattle WA";
        QTest::newRow("extra letter") << "Seattlle"
                                      << "Seattle WA";
        QTest::newRow("wrong letter") << "Seaftle"
                                      << "Seattle WA";
        // Two neighbours swapped must count as one change. Counted as two wrong letters it would
        // be as far off as the text that findsNothing expects to fail, and Seattle would not be
        // offered.
        QTest::newRow("swapped letters") << "Seattel"
                                         << "Seattle WA";
        QTest::newRow("with its state") << "Bellvue NE"
                                        << "Bellevue NE";
        QTest::newRow("more populous first") << "Sprinfield"
                                             << "Springfield MO";
        // One n is left out and one t is added, which makes two changes. The name has ten letters,
        // long enough for two to be allowed.
        QTest::newRow("two letters in a long name") << "Cincinatti"
                                                    << "Cincinnati OH";
        QTest::newRow("one letter before two") << "Albuquerqe"
                                               << "Albuquerque NM";
        // ZZ names no state, so it narrows nothing, and the suggestion is the Bellevue that the
        // bare name finds first.
        QTest::newRow("a state that is none") << "Bellevue ZZ"
                                              << "Bellevue WA";
    }
    void didYouMean()
    {
        QFETCH(QString, typed);
        QFETCH(QString, first);
        const QList<SearchAnswer> near = search->didYouMean(typed);
        QVERIFY2(!near.isEmpty(), qPrintable(typed));
        QCOMPARE(near.first().text, first);
        QCOMPARE(near.first().match, SearchAnswer::Match::Near);
        // The list was asked for directly above; here the same text goes through find, which has
        // to fall back on the suggestions, set the flag and keep their order.
        const SearchResult r = search->find(typed);
        QVERIFY(r.suggestions);
        QCOMPARE(r.answers.first().text, first);
    }

    // The limit cuts the answers handed back but not the count, so a caller can show ten and still
    // say how many there are.
    void limitKeepsTheCount()
    {
        const SearchResult r = search->find("S", 10);
        QCOMPARE(r.answers.size(), 10);
        QVERIFY(r.total > 1000);
    }

    // A person types a few words; a megabyte pasted in is not read, and the folding of accents
    // takes time in proportion to the text.
    void longTextIsSearchedQuickly_data()
    {
        // The two letters take different ways through the folding: the first falls into a letter
        // and a mark that is dropped, the second into three letters that are kept, so its key
        // grows longer than the text.
        QTest::addColumn<QString>("letter");
        QTest::newRow("accented letter") << u"\u00e9"_s;
        QTest::newRow("Hangul syllable") << u"\ud55c"_s;
    }
    void longTextIsSearchedQuickly()
    {
        QFETCH(QString, letter);
        // Repeats the letter to about a mebibyte of UTF-8. The accented letter takes 2 bytes and
        // is repeated 524,288 times, the Hangul syllable takes 3 and is repeated 349,525 times.
        const QString mebibyte = letter.repeated((1 << 20) / letter.toUtf8().size());
        QElapsedTimer clock;
        clock.start();
        const SearchResult r = search->find(mebibyte);
        // This bound is on wall time for the whole search. It can be met because a text over
        // kMaxTyped is turned away, so the cost of folding has to be measured apart, by calling
        // searchKey directly below.
        QVERIFY2(clock.elapsed() < 100, qPrintable(QString::number(clock.elapsed())));
        QVERIFY(r.answers.isEmpty());

        // The best of three runs each, in the processor time of this thread (a busy machine
        // stretches the clock on the wall): sixteen times the text in at most 40 times the
        // time, where a cost with the square of the length would take 256 times.
        const auto fastest = [](const QString& text) {
            // Starts at the largest value so that the first run replaces it. The least of the runs
            // is kept because disturbances can lengthen a run but not shorten it.
            qint64 best = std::numeric_limits<qint64>::max();
            for (int run = 0; run < 3; ++run) {
                const qint64 start = threadNanoseconds();
                PlaceSearch::searchKey(text, true);
                best = std::min(best, threadNanoseconds() - start);
            }
            return best;
        };
        // A 64th and a quarter of the text are sixteen times apart. For the accented letter that
        // is 8,192 and 131,072 characters.
        const qint64 small = fastest(mebibyte.left(mebibyte.size() / 64));
        const qint64 large = fastest(mebibyte.left(mebibyte.size() / 4));
        // The short run counts as at least a millisecond. If it took 0.1 ms, forty times that
        // would be 4 ms, which a small delay could pass; with the floor the bound is 40 ms.
        QVERIFY2(large < 40 * std::max<qint64>(small, 1'000'000),
                 qPrintable(QStringLiteral("%1 ns, %2 ns").arg(small).arg(large)));
    }

    // Takes the codes in the order given, since that order is what the tests compare. It stands
    // among the slots, but Qt Test does not run it as a test because it takes a parameter.
    static QStringList codesAround(const QList<NearbyAirport>& around)
    {
        QStringList codes;
        for (const NearbyAirport& a : around)
            codes.append(a.code);
        return codes;
    }

    // The airports around the first answer: airline airports nearest first, then commuter
    // fields and seaplane bases; around an airport, the others.
    void airportsAround_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("Napa") << "Napa CA" << QStringList{"STS", "OAK", "SFO", "SMF", "SCK"};
        // LKE comes last because the kind of airport is compared before the distance: a seaplane
        // base stands behind the airline airports however near it lies.
        QTest::newRow("Seattle: SEA before Boeing Field and the seaplane bases")
            << "Seattle WA" << QStringList{"SEA", "PAE", "BLI", "EAT", "LKE"};
        // The starting airport would be nearest to itself, so it has to be left out before the
        // list is cut to its length, or one real neighbour would be lost.
        QTest::newRow("JFK: the airports around it, not itself")
            << "JFK" << QStringList{"LGA", "EWR", "HPN", "ISP", "TTN"};
        QTest::newRow("Washington DC")
            << "Washington DC" << QStringList{"DCA", "IAD", "BWI", "HGR", "MDT"};
    }
    void airportsAround()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, codes);
        const SearchResult r = search->find(typed);
        QVERIFY(!r.answers.isEmpty());
        // Compares the whole list, so the order and the length are checked along with the codes.
        // The starting point is the first answer of find, so a change in its ranking can fail this
        // test too.
        QCOMPARE(codesAround(search->airportsAround(r.answers.first())), codes);
    }

    // Where the airport lies as the traveller in the town sees it: LaGuardia lies north-east
    // of Manhattan, though the Finder's row says the town lies south-west of LaGuardia.
    void directionFromTheTraveller_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("direction");
        QTest::newRow("LGA from New York City") << "New York City NY"
                                                << "LGA"
                                                << "NE";
        QTest::newRow("EWR from New York City") << "New York City NY"
                                                << "EWR"
                                                << "W";
        QTest::newRow("SEA from Seattle") << "Seattle WA"
                                          << "SEA"
                                          << "S";
        QTest::newRow("STS from Napa") << "Napa CA"
                                       << "STS"
                                       << "NW";
        // Starts from an airport instead of a town: the direction is taken from the place of the
        // answer, whichever kind it is.
        QTest::newRow("LGA from JFK") << "JFK"
                                      << "LGA"
                                      << "NW";
    }
    void directionFromTheTraveller()
    {
        QFETCH(QString, typed);
        QFETCH(QString, code);
        QFETCH(QString, direction);
        const QList<NearbyAirport> around = search->airportsAround(search->find(typed).answers[0]);
        // indexOf gives -1 when the airport is not in the list, so the check after it has to come
        // before the index is used.
        const qsizetype at = codesAround(around).indexOf(code);
        QVERIFY(at >= 0);
        QCOMPARE(around[at].direction, direction);
    }

    // Every Finder town with a place: at most five served airports within 100 miles, airline
    // airports before commuter fields, nearest first in each; where its Finder airport is
    // among them, the Finder row's miles, and a direction opposite the row's (within the one
    // sector by which a bearing and its return may differ). Published rows keep their
    // published miles.
    void airportsAroundAgreeWithTheFinder()
    {
        // The points stand clockwise, so the difference of two indexes is the number of eighth
        // turns between the directions. Another order would make the arithmetic on turn below
        // meaningless.
        static const QStringList compass{"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        QSet<QString> published;
        for (const auto& r : testing::readCsv("tools/finder/rows.csv").records()) {
            // Rows marked "quoted" carry published miles, which need not equal the computed ones.
            // They are remembered as state code, blank and row index, the same key that is built
            // again in the loop below.
            if (r["rule"] == u"quoted")
                published.insert(r["usps"] + u' ' + r["index"]);
        }
        int checked = 0;
        for (int i = 0; i < data::kSearchPlaceCount; ++i) {
            const data::SearchPlace& p = data::kSearchPlaces[i];
            SearchAnswer town;
            // An answer made by hand with just its place filled in is enough for isPlaced and
            // airportsAround; no search by name is needed for the thousands of towns.
            town.place = i;
            if (p.finderIndex < 0 || !search->isPlaced(town))
                continue;
            const QList<NearbyAirport> around = search->airportsAround(town);
            QVERIFY(around.size() <= PlaceSearch::kAroundCount);
            for (qsizetype k = 0; k < around.size(); ++k) {
                QVERIFY(around[k].miles <= PlaceSearch::kAroundMiles);
                QVERIFY(!around[k].kind.isEmpty());
                if (k == 0)
                    continue;
                const bool commuter = around[k].kind == u"commuter field";
                const bool commuterBefore = around[k - 1].kind == u"commuter field";
                // Once a commuter field has appeared, nothing but commuter fields may follow. This
                // line allows the one change from the first group to the second and refuses a
                // change back.
                QVERIFY(commuter || !commuterBefore);
                // Distances are compared within a group. Where the list passes from airline
                // airports to commuter fields the miles may fall, say from 80 to 5, and that is no
                // error.
                QVERIFY(commuter != commuterBefore || around[k - 1].miles <= around[k].miles);
            }
            const data::FinderRow& row = data::stateBlock(p.state).rows[p.finderIndex];
            // Skipped after the checks of order and kind, which hold for these towns as well; just
            // the comparison with the row's own miles and direction is left out.
            if (published.contains(QStringLiteral("%1 %2")
                                       .arg(QLatin1String(data::kStateCodes[p.state]))
                                       .arg(p.finderIndex)))
                continue;
            // The Finder's airport need not be among those around the town. If it is not there,
            // the loop ends without a comparison and checked does not grow.
            for (const NearbyAirport& a : around) {
                if (a.code != QLatin1String(row.airport))
                    continue;
                QCOMPARE(a.miles, int(row.miles));
                // The row looks from the airport to the town, the answer from the town to the
                // airport. For LaGuardia the answer says NE, index 1, and the row SW, index 5: (1
                // - 5 + 8) % 8 is 4, exactly opposite. Adding 8 keeps the remainder from being
                // negative.
                const qsizetype turn = (compass.indexOf(a.direction) -
                                        compass.indexOf(QLatin1String(row.direction)) + 8) %
                                       8;
                QVERIFY2(turn >= 3 && turn <= 5, qPrintable(QLatin1String(row.city)));
                ++checked;
            }
        }
        // Guards against a test that passes because it compared nothing, as it would if the codes
        // no longer matched or the places were not found.
        QVERIFY(checked > 6000);
    }

    void placeWithoutRecordHasNoAirports()
    {
        SearchAnswer unplaced;
        // Stops at the first place without a record. A fresh SearchAnswer has a negative place,
        // which serves here as the sign that none has been found yet.
        for (int i = 0; i < data::kSearchPlaceCount && unplaced.place < 0; ++i) {
            SearchAnswer town;
            town.place = i;
            if (!search->isPlaced(town))
                unplaced = town;
        }
        // With a record for every place there is nothing to try, and the test is reported as
        // skipped, not as passed.
        if (unplaced.place < 0)
            QSKIP("every place has a record");
        QVERIFY(search->airportsAround(unplaced).isEmpty());
    }

    // The generated table against the compiled Finder and decoder: a stale table shows here.
    void tableAgreesWithTheFinderAndDecoder()
    {
        for (int i = 0; i < data::kSearchPlaceCount; ++i) {
            const data::SearchPlace& p = data::kSearchPlaces[i];
            // One number covers both kinds: values below kStateCount are states, and those from
            // there on are regions. Code that indexes a state table with it must first check which
            // kind it has.
            QVERIFY(p.state < data::kStateCount + data::kSearchRegionCount);
            // The Finder's blocks are the 50 states'; a region's places have none.
            QVERIFY(p.state < data::kStateCount || p.finderIndex < 0);
            if (p.finderIndex < 0)
                continue;
            const data::StateBlock block = data::stateBlock(p.state);
            // lastIndex is itself a valid row, hence <= and not <. The check comes before the row
            // is read in the next line.
            QVERIFY(p.finderIndex <= block.lastIndex);
            // Names are held as offsets into one long text, kSearchText, and read from there to
            // the terminating zero. An offset that no longer fits would show as a wrong name here.
            QCOMPARE(QLatin1String(block.rows[p.finderIndex].city),
                     QLatin1String(data::kSearchText + p.name));
        }
        // Strictly rising, so the codes are sorted and none occurs twice; a repeated code would
        // leave open which place it stands for.
        for (int i = 1; i < data::kSearchZipCount; ++i)
            QVERIFY(data::kSearchZipCodes[i - 1] < data::kSearchZipCodes[i]);
        for (int i = 0; i < data::kSearchZipCount; ++i)
            QVERIFY(data::kSearchZipPlaces[i] < data::kSearchPlaceCount);
        // The counts must agree and each entry's decodeRow must lead to its own code, so an
        // airport added to the decoder without making the search table anew fails here.
        QCOMPARE(data::kSearchAirportCount, data::kDecodeCount);
        for (int i = 0; i < data::kSearchAirportCount; ++i)
            QCOMPARE(QLatin1String(data::kDecode[data::kSearchAirports[i].decodeRow].code),
                     QLatin1String(data::kSearchAirports[i].code));
        for (int i = 0; i < data::kSearchAirportNameCount; ++i) {
            const int airport = data::kSearchAirportNames[i].airport;
            // The index is checked first because the next comparison uses it to fetch the
            // airport's decoder name.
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
        // A distance of nothing is shown as 1 mile, the least that roundedMiles gives, and with no
        // bearing to speak of the direction comes out as N.
        QTest::newRow("same point is 1 mile") << 40.0 << -100.0 << 40.0 << -100.0 << 1 << "N";
        // One degree of latitude is about 69 miles. The second point lies south of the first and
        // the answer is S, which fixes that the direction is the one from the first point to the
        // second; swapped arguments would give N.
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
        // For Bellevue the second point lies about 11 miles north and 5 miles east of SEA, a
        // bearing near 24 degrees. The NE sector starts at 22.5, so this row also catches a sector
        // boundary that is slightly off.
        QCOMPARE(QLatin1String(compassPoint(lat1, lon1, lat2, lon2)), direction);
    }
};

// Runs the tests with a core application and no GUI, so they need no display.
QTEST_GUILESS_MAIN(TestPlaceSearch)
#include "test_place_search.moc"
