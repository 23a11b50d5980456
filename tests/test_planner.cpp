// The trip planner's map and sheet: the arcs of the legs, the map's description, the trip as
// text, and the PDF and SVG files, written whole or not at all; the print module, refused
// where it is missing or from another version.
#include "DataFiles.h"
#include "FileSizeLimit.h"
#include "planner/SheetOutput.h"
#include "planner/TripMap.h"
#include "planner/TripSheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace skylore;

namespace {

// A stop as the mileage tables place its airport (tools/mileage/airports.csv).
PlannedTrip::Stop airport(const QString& code)
{
    static const QList<QHash<QString, QString>> rows =
        testing::readCsv("tools/mileage/airports.csv").records();
    for (const auto& row : rows) {
        if (row.value("code") == code)
            return {code, code, row.value("lat").toDouble(), row.value("lon").toDouble(), {}};
    }
    qFatal("no airport %s in tools/mileage/airports.csv", qPrintable(code));
}

// The stops, each leg with the great-circle miles between its airports.
PlannedTrip tripThrough(const QStringList& codes)
{
    PlannedTrip trip;
    for (const QString& code : codes)
        trip.stops.append(airport(code));
    for (int i = 0; i + 1 < trip.stops.size(); ++i) {
        const PlannedTrip::Stop& a = trip.stops[i];
        const PlannedTrip::Stop& b = trip.stops[i + 1];
        PlannedTrip::Leg leg;
        leg.miles = int(std::lround(
            testing::greatCircleMiles(a.latitude, a.longitude, b.latitude, b.longitude)));
        trip.legs.append(leg);
    }
    return trip;
}

} // namespace

class TestPlanner : public QObject {
    Q_OBJECT

private slots:
    void clockChangeInWords_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("words");
        QTest::newRow("none") << 0 << "same time";
        QTest::newRow("an hour later") << 3600 << "1 h later";
        QTest::newRow("three hours earlier") << -10800 << "3 h earlier";
        QTest::newRow("half an hour") << 1800 << "30 min later";
        QTest::newRow("hours and minutes") << -19800 << "5 h 30 min earlier";
    }
    void clockChangeInWords()
    {
        QFETCH(int, seconds);
        QFETCH(QString, words);
        QCOMPARE(clockChangeWords(seconds), words);
    }

    // Every leg one unbroken line on the map, also where the trip crosses the Pacific, and
    // the map's frame holds every stop.
    void arcsAreContinuous_data()
    {
        QTest::addColumn<QStringList>("codes");
        QTest::newRow("lower 48") << QStringList{"SEA", "DEN", "ORD", "BOS", "SEA"};
        QTest::newRow("across the Pacific") << QStringList{"SEA", "ANC", "HNL", "LAX", "SEA"};
        QTest::newRow("Aleutians to Florida") << QStringList{"ADK", "ANC", "MIA"};
    }
    void arcsAreContinuous()
    {
        QFETCH(QStringList, codes);
        const TripMap map(tripThrough(codes));
        const QPainterPath& arcs = map.arcs();
        int lines = 0;
        double longestStep = 0;
        for (int i = 0; i < arcs.elementCount(); ++i) {
            const QPainterPath::Element e = arcs.elementAt(i);
            QVERIFY(std::isfinite(e.x) && std::isfinite(e.y));
            if (e.isMoveTo())
                ++lines;
            else
                longestStep = std::max(longestStep, std::hypot(e.x - arcs.elementAt(i - 1).x,
                                                               e.y - arcs.elementAt(i - 1).y));
        }
        QCOMPARE(lines, codes.size() - 1);
        // Points are about 50 km apart on the globe; the map near the stops barely stretches.
        QVERIFY2(longestStep < 80000, qPrintable(QString::number(longestStep)));
    }

    void descriptionListsTheLegs()
    {
        PlannedTrip trip = tripThrough({"SEA", "DEN", "ORD"});
        trip.stops[0].name = "Seattle";
        trip.stops[1].name = "Denver";
        trip.legs[0].clockChangeSeconds = 3600;
        const TripMap map(trip);
        QCOMPARE(map.description().split('\n'),
                 QStringList({"Seattle SEA to Denver DEN, 1022 miles, 1 h later",
                              "Denver DEN to ORD, 886 miles, same time"}));
    }

    void tripAsText()
    {
        PlannedTrip trip = tripThrough({"SEA", "DEN", "SEA"});
        trip.stops[0].name = trip.stops[2].name = "Seattle WA";
        QCOMPARE(tripText(trip), QString("Seattle WA SEA  -  DEN  =  1022\n"
                                         "DEN  -  Seattle WA SEA  =  1022\n"
                                         "Trip Total: 2044\n"));
    }

    void filesHoldTheTrip()
    {
        const PlannedTrip trip = tripThrough({"SEA", "DEN", "ORD", "BOS", "SEA"});
        const TripMap map(trip);
        const QTemporaryDir dir;
        QString error;
        const QString pdf = QDir(dir.path()).filePath("trip.pdf");
        QVERIFY2(writePdf(pdf, trip, map, &error), qPrintable(error));
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        QVERIFY(pdfFile.read(5) == "%PDF-");

        const QString svg = QDir(dir.path()).filePath("trip.svg");
        QVERIFY2(writeSvg(svg, trip, map, &error), qPrintable(error));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(svgFile.readAll());
        QVERIFY(text.contains("<svg"));
        // The map's description rides along as the drawing's description.
        for (const QString& expected :
             {QString("Trip Total:"), QString::number(trip.totalMiles()), QString("BOS to SEA")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    void unwritableFileIsReported()
    {
        const PlannedTrip trip = tripThrough({"SEA", "DEN"});
        const TripMap map(trip);
        const QTemporaryDir dir;
        const QString path = QDir(dir.path()).filePath("no such folder/trip.pdf");
        const QString sentence = path + " cannot be written: its folder does not exist.";
        QString error;
        QVERIFY(!writePdf(path, trip, map, &error));
        QCOMPARE(error, sentence);
        QVERIFY(!writeSvg(path, trip, map, &error));
        QCOMPARE(error, sentence);
        QVERIFY(!QFile::exists(path));
    }

    // The disk fills while a sheet is written over the one saved before: that one is left
    // whole, and the reason is said.
    void aFullDiskKeepsTheOldSheets()
    {
        const PlannedTrip trip = tripThrough({"SEA", "DEN", "ORD", "BOS", "SEA"});
        const TripMap map(trip);
        const QTemporaryDir dir;
        using Write = bool (*)(const QString&, const PlannedTrip&, const TripMap&, QString*);
        for (const auto& [name, write] : {std::pair<QString, Write>{"trip.pdf", &writePdf},
                                          std::pair<QString, Write>{"trip.svg", &writeSvg}}) {
            const QString path = dir.filePath(name);
            QString error;
            QVERIFY2(write(path, tripThrough({"SEA", "DEN"}), TripMap(tripThrough({"SEA", "DEN"})),
                           &error),
                     qPrintable(error));
            QFile before(path);
            QVERIFY(before.open(QIODevice::ReadOnly));
            const QByteArray old = before.readAll();
            bool written = true;
            {
                const FileSizeLimit limit(4096);
                written = write(path, trip, map, &error);
            }
            QVERIFY(!written);
            QCOMPARE(error, path + " cannot be written: the file would be larger than this "
                                   "system allows.");
            QFile after(path);
            QVERIFY(after.open(QIODevice::ReadOnly));
            QCOMPARE(after.readAll(), old);
            QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(),
                     name == "trip.pdf" ? 1 : 2);
        }
    }

    // Only a module of this version is taken; any other is refused with a sentence that
    // names the file.
    void printModule_data()
    {
        QTest::addColumn<QString>("path");
        QTest::addColumn<QString>("error");
        const QString module = "The module for printing and SVG";
        QTest::newRow("this version's") << SHEETS_MODULE << "";
        QTest::newRow("missing") << "/nowhere/libskylore_sheets.so"
                                 << module + " is missing: there is no file "
                                             "/nowhere/libskylore_sheets.so.";
        QTest::newRow("from another version")
            << STALE_SHEETS_MODULE
            << QString("%1, %2, does not fit this version of Skylore - USA.")
                   .arg(module, STALE_SHEETS_MODULE);
        const QString notAModule = QFINDTESTDATA("test_planner.cpp");
        QTest::newRow("not a module at all")
            << notAModule
            << QString("%1, %2, does not fit this version of Skylore - USA.")
                   .arg(module, notAModule);
    }

    void printModule()
    {
        QFETCH(QString, path);
        QFETCH(QString, error);
        QString why;
        const SheetOutput* output = loadSheetOutput(path, &why);
        QCOMPARE(why, error);
        QCOMPARE(output != nullptr, error.isEmpty());
    }
};

QTEST_MAIN(TestPlanner)
#include "test_planner.moc"
