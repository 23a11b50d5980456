// The trip planner's map and sheet: the arcs of the legs, the map's description, the trip as
// text and as a table, the sheet going on to further pages for a long trip, and the PDF and
// SVG files, written whole or not at all; the print module, refused where it is missing or
// from another version.
#include "core/TravelTrip.h"
#include "core/TripTimes.h"
#include "FileSizeLimit.h"
#include "planner/SheetOutput.h"
#include "planner/TripMap.h"
#include "planner/TripSheet.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

using namespace skylore;

namespace {

void setStops(TravelTrip& trip, const QStringList& texts)
{
    QList<Stop> stops;
    for (const QString& text : texts) {
        const std::optional<Stop> stop = findStop(text);
        if (!stop)
            qFatal("no stop %s", qPrintable(text));
        stops << *stop;
    }
    trip.setStops(stops);
}

// A trip of `legs` legs around the country, no airport twice in a row.
QStringList roundAbout(int legs)
{
    const QStringList ring{"SEA", "DEN", "ORD", "BOS", "ATL", "MIA", "DFW", "PHX", "LAX", "SFO"};
    QStringList codes;
    for (int i = 0; i <= legs; ++i)
        codes << ring[i % ring.size()];
    return codes;
}

// What a page shows, as a paint device records it: its texts, and how many paths (outlines of
// the map; the table draws lines alone).
class PageRecorder : public QPaintDevice {
public:
    QStringList texts;
    int paths = 0;

    QPaintEngine* paintEngine() const override { return &engine_; }

protected:
    int metric(PaintDeviceMetric metric) const override
    {
        switch (metric) {
        case PdmWidth:
            return 816;
        case PdmHeight:
            return 1056;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDevicePixelRatioScaled:
            return int(devicePixelRatioFScale());
        default:
            return 1;
        }
    }

private:
    class Engine : public QPaintEngine {
    public:
        explicit Engine(PageRecorder* page) : page_(page) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState&) override {}
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override
        {
            page_->texts << item.text();
        }
        // A rule of the table is a line of two points; an outline of the map has many.
        void drawPath(const QPainterPath& path) override
        {
            page_->paths += path.elementCount() > 2;
        }
        void drawPolygon(const QPointF*, int count, PolygonDrawMode) override
        {
            page_->paths += count > 2;
        }
        Type type() const override { return User; }

    private:
        PageRecorder* page_;
    };
    mutable Engine engine_{this};
};

} // namespace

class TestPlanner : public QObject {
    Q_OBJECT

private slots:
    void clockChangeInWords_data()
    {
        QTest::addColumn<int>("seconds");
        QTest::addColumn<QString>("words");
        QTest::addColumn<QString>("text");
        QTest::newRow("none") << 0 << "same time"
                              << "0 h";
        QTest::newRow("an hour later") << 3600 << "1 h later"
                                       << "+1 h";
        QTest::newRow("three hours earlier") << -10800 << "3 h earlier"
                                             << "\u22123 h";
        QTest::newRow("half an hour back") << -1800 << "30 min earlier"
                                           << "\u221230 min";
        QTest::newRow("hours and minutes") << 19800 << "5 h 30 min later"
                                           << "+5 h 30 min";
    }
    void clockChangeInWords()
    {
        QFETCH(int, seconds);
        QFETCH(QString, words);
        QFETCH(QString, text);
        QCOMPARE(clockChangeWords(seconds), words);
        QCOMPARE(clockChangeText(seconds), text);
    }

    // Every leg one unbroken line on the map, also where the trip crosses the Pacific.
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
        TravelTrip trip;
        setStops(trip, codes);
        const TripMap map(trip);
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

    // A map of no stops or of one stop draws the country around, without a fault.
    void mapsOfNoLeg()
    {
        for (const QStringList& codes : {QStringList(), QStringList{"HNL"}}) {
            TravelTrip trip;
            setStops(trip, codes);
            const TripMap map(trip);
            QVERIFY(map.arcs().isEmpty());
            QVERIFY(map.description().isEmpty());
            QImage image(200, 120, QImage::Format_ARGB32);
            QPainter painter(&image);
            map.paint(painter, QRectF(image.rect()));
        }
    }

    void descriptionListsTheLegs()
    {
        TravelTrip trip;
        trip.setDate(QDate(2026, 7, 1));
        setStops(trip, {"Seattle WA", "Denver CO", "ORD"});
        const TripMap map(trip);
        QCOMPARE(map.description().split('\n'),
                 QStringList({"Seattle WA SEA to Denver CO DEN, 1022 miles, 1 h later",
                              "Denver CO DEN to ORD, 886 miles, 1 h later"}));
    }

    void tripAsTextAndTable()
    {
        TravelTrip trip;
        trip.setDate(QDate(2027, 11, 7));
        setStops(trip, {"Seattle WA", "DEN", "Seattle WA"});
        QCOMPARE(tripText(trip), QString("Seattle WA SEA  -  DEN  =  1022\n"
                                         "DEN  -  Seattle WA SEA  =  1022\n"
                                         "Trip Total: 2044\n"));
        trip.setName("Ski week");
        QCOMPARE(tripTable(trip), QString("Trip\tSki week\n"
                                          "Date\t2027-11-07\n"
                                          "From\tTo\tMiles\tClock\tEstimated\n"
                                          "Seattle WA SEA\tDEN\t1022\t+1 h\t2 h 33 min\n"
                                          "DEN\tSeattle WA SEA\t1022\t\u22121 h\t2 h 33 min\n"
                                          "Trip Total:\t\t2044\n"));
    }

    // However long the trip, the sheet holds every leg, the total and the map: the legs go on
    // to further pages under their headings, and the map takes a page of its own where too
    // little is left.
    void sheetHoldsTheWholeTrip_data()
    {
        QTest::addColumn<int>("legs");
        QTest::addColumn<int>("pages");
        QTest::newRow("a short trip, one page") << 4 << 1;
        QTest::newRow("a trip that leaves the map too little room") << 39 << 2;
        QTest::newRow("60 legs") << 60 << 2;
        QTest::newRow("150 legs") << 150 << 4;
    }
    void sheetHoldsTheWholeTrip()
    {
        QFETCH(int, legs);
        QFETCH(int, pages);
        TravelTrip trip;
        setStops(trip, roundAbout(legs));
        const TripMap map(trip);
        const TripSheet sheet(trip, map, QSizeF(720, 960));
        QCOMPARE(sheet.pageCount(), pages);
        QStringList texts;
        int pagesWithMap = 0;
        for (int p = 0; p < sheet.pageCount(); ++p) {
            PageRecorder page;
            QPainter painter(&page);
            sheet.paintPage(painter, p, {});
            painter.end();
            texts << page.texts;
            pagesWithMap += page.paths > 0;
        }
        QCOMPARE(texts.count("Trip Total:"), 1);
        QVERIFY(texts.contains(QString::number(trip.totalMiles())));
        QCOMPARE(pagesWithMap, 1);
        // Every leg's row: its estimated flying time, in the order of the legs.
        int at = 0;
        for (int i = 0; i < trip.size(); ++i) {
            const QString estimated = trip.index(i).data(TravelTrip::FlyingTimeTextRole).toString();
            at = int(texts.indexOf(estimated, at));
            QVERIFY2(at >= 0, qPrintable(QStringLiteral("leg %1 is missing").arg(i)));
            ++at;
        }
    }

    void filesHoldTheTrip()
    {
        TravelTrip trip;
        setStops(trip, roundAbout(60));
        const TripMap map(trip);
        const QTemporaryDir dir;
        QString error;
        const QString pdf = QDir(dir.path()).filePath("trip.pdf");
        QVERIFY2(writePdf(pdf, trip, map, &error), qPrintable(error));
        QFile pdfFile(pdf);
        QVERIFY(pdfFile.open(QIODevice::ReadOnly));
        const QByteArray written = pdfFile.readAll();
        QVERIFY(written.startsWith("%PDF-"));
        QCOMPARE(QString::fromLatin1(written).count(QRegularExpression("/Type\\s*/Page\\b")), 2);

        const QString svg = QDir(dir.path()).filePath("trip.svg");
        QVERIFY2(writeSvg(svg, trip, map, &error), qPrintable(error));
        QFile svgFile(svg);
        QVERIFY(svgFile.open(QIODevice::ReadOnly | QIODevice::Text));
        const QString text = QString::fromUtf8(svgFile.readAll());
        QVERIFY(text.contains("<svg"));
        // One drawing as tall as the sheet, the last leg and the total on it; the map's
        // description rides along as the drawing's description.
        for (const QString& expected : {QString("Trip Total:"), QString::number(trip.totalMiles()),
                                        QString("LAX to SFO"), QString("Date of the trip")})
            QVERIFY2(text.contains(expected), qPrintable(expected));
    }

    void unwritableFileIsReported()
    {
        TravelTrip trip;
        setStops(trip, {"SEA", "DEN"});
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
        TravelTrip longTrip;
        setStops(longTrip, {"SEA", "DEN", "ORD", "BOS", "SEA"});
        TravelTrip shortTrip;
        setStops(shortTrip, {"SEA", "DEN"});
        const TripMap map(longTrip);
        const TripMap shortMap(shortTrip);
        const QTemporaryDir dir;
        using Write = bool (*)(const QString&, const TravelTrip&, const TripMap&, QString*);
        for (const auto& [name, write] : {std::pair<QString, Write>{"trip.pdf", &writePdf},
                                          std::pair<QString, Write>{"trip.svg", &writeSvg}}) {
            const QString path = dir.filePath(name);
            QString error;
            QVERIFY2(write(path, shortTrip, shortMap, &error), qPrintable(error));
            QFile before(path);
            QVERIFY(before.open(QIODevice::ReadOnly));
            const QByteArray old = before.readAll();
            bool written = true;
            {
                const FileSizeLimit limit(4096);
                written = write(path, longTrip, map, &error);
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
