// The trip apart from its widgets: its legs in the order of their lines, the lines as the
// trip list shows them, and the total with its text. Qt's model tester watches every change
// the way a view would.
#include "core/Trip.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>
#include <QTest>

using namespace skylore;

namespace {

using Legs = QList<Trip::Leg>;

// The lines as a view reads them.
QStringList linesOf(const Trip& trip)
{
    QStringList lines;
    for (int row = 0; row < trip.rowCount(); ++row)
        lines << trip.index(row).data().toString();
    return lines;
}

void add(Trip& trip, const Legs& legs)
{
    for (const Trip::Leg& leg : legs)
        trip.add(leg);
}

using Tester = QAbstractItemModelTester;

const Trip::Leg kAberdeenMinneapolis{"Aberdeen SD", "Minneapolis MN", 257};
const Trip::Leg kAberdeenPierre{"Aberdeen SD", "Pierre SD", 118};
const Trip::Leg kAkronTuscon{"Akron OH", "Tuscon AZ", 1740};
const Trip::Leg kAbileneDallas{"Abilene TX", "Dallas TX", 163};

} // namespace

class TestTrip : public QObject {
    Q_OBJECT

private slots:
    void lineOfALeg()
    {
        const QString line = Trip::line(kAberdeenMinneapolis);
        QCOMPARE(line, QString("Aberdeen SD  -  Minneapolis MN  =  257"));
    }

    void addingKeepsListOrder_data()
    {
        QTest::addColumn<Legs>("added");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<qint64>("total");
        QTest::newRow("empty") << Legs{} << QStringList{} << qint64(0);
        QTest::newRow("one leg") << Legs{kAberdeenMinneapolis}
                                 << QStringList{"Aberdeen SD  -  Minneapolis MN  =  257"}
                                 << qint64(257);
        QTest::newRow("a later line goes below")
            << Legs{kAberdeenMinneapolis, kAberdeenPierre}
            << QStringList{"Aberdeen SD  -  Minneapolis MN  =  257",
                           "Aberdeen SD  -  Pierre SD  =  118"}
            << qint64(375);
        QTest::newRow("an earlier line goes above")
            << Legs{kAkronTuscon, kAbileneDallas}
            << QStringList{"Abilene TX  -  Dallas TX  =  163", "Akron OH  -  Tuscon AZ  =  1740"}
            << qint64(1903);
        QTest::newRow("the same leg twice stands twice")
            << Legs{kAberdeenPierre, kAberdeenPierre}
            << QStringList{"Aberdeen SD  -  Pierre SD  =  118", "Aberdeen SD  -  Pierre SD  =  118"}
            << qint64(236);
        QTest::newRow("case ignored")
            << Legs{{"MT Pleasant UT", "Provo UT", 50}, {"Mcallen TX", "Dallas TX", 469}}
            << QStringList{"Mcallen TX  -  Dallas TX  =  469", "MT Pleasant UT  -  Provo UT  =  50"}
            << qint64(519);
        QTest::newRow("a blank before any letter")
            << Legs{{"Clarksburg WV", "Erie PA", 150}, {"Clarks Point AK", "Dillingham AK", 15}}
            << QStringList{"Clarks Point AK  -  Dillingham AK  =  15",
                           "Clarksburg WV  -  Erie PA  =  150"}
            << qint64(165);
        QTest::newRow("miles compare as text")
            << Legs{{"Boston MA", "New York NY", 5}, {"Boston MA", "New York NY", 40}}
            << QStringList{"Boston MA  -  New York NY  =  40", "Boston MA  -  New York NY  =  5"}
            << qint64(45);
    }

    void addingKeepsListOrder()
    {
        QFETCH(Legs, added);
        QFETCH(QStringList, lines);
        QFETCH(qint64, total);
        Trip trip;
        Tester tester(&trip, Tester::FailureReportingMode::QtTest);
        add(trip, added);
        QCOMPARE(linesOf(trip), lines);
        QCOMPARE(trip.totalMiles(), total);
        QCOMPARE(trip.totalText(), added.isEmpty() ? QString() : QString::number(total));
        for (int row = 0; row < trip.size(); ++row) {
            const QModelIndex index = trip.index(row);
            QCOMPARE(Trip::line(trip.leg(row)), lines[row]);
            QCOMPARE(index.data(Trip::MilesRole).toInt(), trip.leg(row).miles);
            QVERIFY(lines[row].startsWith(index.data(Trip::DepartureRole).toString() + "  -  " +
                                          index.data(Trip::DestinationRole).toString() + "  =  "));
        }
    }

    void removing_data()
    {
        QTest::addColumn<Legs>("added");
        QTest::addColumn<QList<int>>("positions");
        QTest::addColumn<QStringList>("lines");
        QTest::addColumn<QString>("total");
        const Legs three{kAberdeenMinneapolis, kAkronTuscon, kAbileneDallas};
        QTest::newRow("first") << three << QList<int>{0}
                               << QStringList{"Abilene TX  -  Dallas TX  =  163",
                                              "Akron OH  -  Tuscon AZ  =  1740"}
                               << "1903";
        QTest::newRow("last") << three << QList<int>{2}
                              << QStringList{"Aberdeen SD  -  Minneapolis MN  =  257",
                                             "Abilene TX  -  Dallas TX  =  163"}
                              << "420";
        QTest::newRow("one of two equal legs")
            << Legs{kAberdeenPierre, kAberdeenPierre} << QList<int>{1}
            << QStringList{"Aberdeen SD  -  Pierre SD  =  118"} << "118";
        QTest::newRow("the only leg leaves 0")
            << Legs{kAkronTuscon} << QList<int>{0} << QStringList{} << "0";
        QTest::newRow("two apart, in any order")
            << three << QList<int>{2, 0} << QStringList{"Abilene TX  -  Dallas TX  =  163"}
            << "163";
        QTest::newRow("every leg leaves 0") << three << QList<int>{0, 1, 2} << QStringList{} << "0";
        QTest::newRow("a position twice counts once")
            << three << QList<int>{1, 1}
            << QStringList{"Aberdeen SD  -  Minneapolis MN  =  257",
                           "Akron OH  -  Tuscon AZ  =  1740"}
            << "1997";
        QTest::newRow("positions without a leg are ignored")
            << three << QList<int>{-1, 3, 0}
            << QStringList{"Abilene TX  -  Dallas TX  =  163", "Akron OH  -  Tuscon AZ  =  1740"}
            << "1903";
        QTest::newRow("nothing to remove")
            << three << QList<int>{}
            << QStringList{"Aberdeen SD  -  Minneapolis MN  =  257",
                           "Abilene TX  -  Dallas TX  =  163", "Akron OH  -  Tuscon AZ  =  1740"}
            << "2160";
    }

    void removing()
    {
        QFETCH(Legs, added);
        QFETCH(QList<int>, positions);
        QFETCH(QStringList, lines);
        QFETCH(QString, total);
        Trip trip;
        add(trip, added);
        Tester tester(&trip, Tester::FailureReportingMode::QtTest);
        trip.remove(positions);
        QCOMPARE(linesOf(trip), lines);
        QCOMPARE(trip.totalText(), total);
    }

    // Empty at first and after clearing, a number (0 included) once a leg has come or gone.
    void totalText()
    {
        Trip trip;
        Tester tester(&trip, Tester::FailureReportingMode::QtTest);
        QSignalSpy changes(&trip, &Trip::totalChanged);
        QCOMPARE(trip.totalText(), QString());
        trip.remove({0});
        QCOMPARE(trip.totalText(), QString());
        QCOMPARE(changes.size(), 0);
        add(trip, {kAberdeenMinneapolis, kAkronTuscon});
        QCOMPARE(trip.totalText(), QString("1997"));
        QCOMPARE(changes.size(), 2);
        trip.clear();
        QCOMPARE(trip.size(), 0);
        QCOMPARE(trip.totalText(), QString());
        QCOMPARE(changes.size(), 3);
        trip.add(kAberdeenPierre);
        QCOMPARE(linesOf(trip), QStringList{"Aberdeen SD  -  Pierre SD  =  118"});
        QCOMPARE(trip.totalText(), QString("118"));
    }
};

QTEST_GUILESS_MAIN(TestTrip)
#include "test_trip.moc"
