// Stops as a person types them, without widgets: every form Find a Town takes, the names that
// stand for more than one place refused with the candidates, the sentence for each refusal,
// and what a stop box offers while a stop is typed.
#include "core/TripStop.h"
#include "data/mileage.h"

#include <QElapsedTimer>
#include <QTest>
#include <QTimeZone>

using namespace skylore;
using namespace Qt::StringLiterals;

class TestTripStop : public QObject {
    Q_OBJECT

private slots:
    // `label`: the stop as a list shows it, or empty where the text is refused with `why`.
    void findStop_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("label");
        QTest::addColumn<QString>("code");
        QTest::addColumn<QString>("why");
        const auto stop = [](const char* name, const QString& typed, const QString& label,
                             const QString& code) {
            QTest::newRow(name) << typed << label << code << QString();
        };
        const auto refused = [](const char* name, const QString& typed, const QString& why) {
            QTest::newRow(name) << typed << QString() << QString() << why;
        };
        stop("departure city", "Seattle WA", "Seattle WA", "SEA");
        stop("case ignored, blanks trimmed", "  seattle wa ", "Seattle WA", "SEA");
        stop("with a comma", "Seattle, WA", "Seattle WA", "SEA");
        stop("without its state", "seattle", "Seattle WA", "SEA");
        stop("the one departure city of its name", "Boston", "Boston MA", "BOS");
        stop("the state by its name", "boston, massachusetts", "Boston MA", "BOS");
        stop("the one name with a lower-case state", "Portland ME", "Portland Me", "PWM");
        stop("Portland with its state's name", "portland, maine", "Portland Me", "PWM");
        stop("a part of a departure city's name", "Dallas", "Dallas/Ft Worth TX", "DFW");
        stop("Fort for Ft", "Fort Worth TX", "Dallas/Ft Worth TX", "DFW");
        stop("Washington DC with periods", "Washington, D.C.", "Washington DC", "DCA");
        stop("airport code", "DEN", "DEN", "DEN");
        stop("airport code in lower case", "hnl", "HNL", "HNL");
        stop("an airport of the decoder alone", "GUM", "GUM", "GUM");
        stop("an airport by name", "O'Hare", "ORD", "ORD");
        stop("an airport by name without apostrophe", "ohare", "ORD", "ORD");
        stop("an airport by one word of its name", "Kennedy", "JFK", "JFK");
        stop("a town of the Finder at the airport the Finder gives it", "Kirkland WA",
             u"Kirkland WA \u2192 PAE"_s, "PAE");
        stop("a town with its state's name", "kirkland, washington", u"Kirkland WA \u2192 PAE"_s,
             "PAE");
        stop("a ZIP code's town", "98004", u"Bellevue WA \u2192 SEA"_s, "SEA");
        stop("a departure city by its former name", "Barrow", "Barrow AK", "BRW");
        stop("the Finder's town by its new name", "Utqiagvik", u"Utqiagvik AK \u2192 BRW"_s, "BRW");
        refused("two departure cities", "Portland",
                "\"Portland\" may be Portland Me or Portland OR; type the one you mean.");
        refused("two towns of the Finder", "Kirkland",
                "\"Kirkland\" may be Kirkland WA or Kirkland IL; type the one you mean.");
        refused("many towns", "Springfield",
                "\"Springfield\" may be Springfield MO, Springfield MA, Springfield IL, "
                "Springfield OR or 15 more; type the one you mean.");
        refused("a foreign code", "LHR", "LHR is not among the U.S. airports this program knows.");
        refused("a foreign code in lower case", "lhr",
                "LHR is not among the U.S. airports this program knows.");
        refused("a typo", "Seatle WA",
                "\"Seatle WA\" is not a departure city, a town of the Airport Finder or an "
                "airport. Did you mean Seattle WA?");
        refused("the start of a name", "Bost",
                "\"Bost\" is not a departure city, a town of the Airport Finder or an airport. "
                "Did you mean Boston MA?");
        refused("a city no record places", "Parks AK",
                "No public record places the airport of Parks AK.");
        refused("a decoder code no record places", "NYC",
                "No public record places the airport NYC.");
        refused("a town the Finder does not list", "San Juan PR",
                "The Airport Finder does not list San Juan PR, so no airport stands for it; type "
                "an airport near it, such as SIG.");
        refused("nothing", "  ", "A stop needs a city or an airport code.");
    }
    void findStop()
    {
        QFETCH(QString, typed);
        QFETCH(QString, label);
        QFETCH(QString, code);
        QFETCH(QString, why);
        QString said;
        const std::optional<Stop> found = skylore::findStop(typed, &said);
        QCOMPARE(said, why);
        QCOMPARE(found.has_value(), !label.isEmpty());
        if (!found)
            return;
        QCOMPARE(stopLabel(*found), label);
        QCOMPARE(found->code, code);
        QVERIFY(!found->airportName.isEmpty());
        QVERIFY(QTimeZone(found->zone).isValid());
        // A trip file keeps a stop by its name and reads it back as the same stop.
        QCOMPARE(skylore::findStop(found->name), found);
    }

    // Every departure city, typed as a person might, is itself.
    void everyDepartureCityByItsForms()
    {
        for (int city = 0; city < data::kMileCityCount; ++city) {
            const QString name = QString::fromLatin1(data::kMileCities[city]);
            const qsizetype blank = name.lastIndexOf(u' ');
            for (const QString& typed :
                 {name, (name.left(blank) + u',' + name.mid(blank)).toLower()}) {
                QString why;
                const std::optional<Stop> found = skylore::findStop(typed, &why);
                QVERIFY2(found ? found->city == city : why.startsWith(u"No public record"),
                         qPrintable(typed + u": "_s + why));
            }
        }
    }

    // A megabyte pasted into a stop box is refused at once, quoted in a few words.
    void hugeTextIsRefusedShortly()
    {
        const QString huge(1 << 20, u'x');
        QElapsedTimer clock;
        clock.start();
        QString why;
        QVERIFY(!skylore::findStop(huge, &why));
        QVERIFY(clock.elapsed() < 100);
        QVERIFY2(why.size() < 120, qPrintable(why));
        QVERIFY(skylore::completeStop(huge).isEmpty());
    }

    // `first`: the offers that lead, in order; each is a stop as findStop takes it, shown as
    // its label.
    void completeStop_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("first");
        QTest::newRow("a code, then the departure city")
            << "sea" << QStringList{"SEA", "Seattle WA"};
        QTest::newRow("departure cities by the start of the name")
            << "bost" << QStringList{"Boston MA"};
        QTest::newRow("both Portlands") << "Portland" << QStringList{"Portland Me", "Portland OR"};
        QTest::newRow("a town of the Finder") << "kirkland wa" << QStringList{"Kirkland WA"};
        QTest::newRow("an airport by name") << "O'Ha" << QStringList{"ORD"};
        QTest::newRow("a typo") << "Seatle" << QStringList{"Seattle WA"};
    }
    void completeStop()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, first);
        const QList<StopCompletion> offered = skylore::completeStop(typed);
        QStringList texts;
        for (const StopCompletion& c : offered) {
            texts.append(c.text);
            const std::optional<Stop> stop = skylore::findStop(c.text);
            QVERIFY2(stop, qPrintable(c.text));
            QVERIFY2(c.label == stopLabel(*stop) || c.label.startsWith(stop->code + u' '),
                     qPrintable(c.label));
        }
        QCOMPARE(texts.first(first.size()), first);
        QVERIFY(offered.size() <= 10);
    }
};

QTEST_GUILESS_MAIN(TestTripStop)
#include "test_trip_stop.moc"
