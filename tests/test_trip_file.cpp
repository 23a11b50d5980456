// The trip file, without widgets: what is written and read back, the date and the name, files
// written before the date was kept, and bad files (each named by its line, quoted short, and
// nothing of them taken); and paths that are no file, refused before they are opened.
#include "core/TripFile.h"

#include <QBuffer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <future>
#include <sys/stat.h>
#include <unistd.h>

using namespace skylore;

namespace {

QList<Stop> stops(const QStringList& texts)
{
    QList<Stop> list;
    for (const QString& text : texts)
        list << *findStop(text);
    return list;
}

QStringList codesOf(const QList<Stop>& stops)
{
    QStringList codes;
    for (const Stop& s : stops)
        codes << s.code;
    return codes;
}

TripFileContents readText(const QByteArray& text)
{
    QBuffer buffer;
    buffer.setData(text);
    buffer.open(QIODevice::ReadOnly);
    return readTripFile(buffer);
}

const QDate kDay(2027, 11, 7);

} // namespace

class TestTripFile : public QObject {
    Q_OBJECT

private slots:
    void writingAndReadingATrip()
    {
        const QList<Stop> trip = stops({"Seattle WA", "DEN", "Coeur D 'Alene ID", "GUM"});
        const QString name = "Visits, \"autumn\"";
        const QByteArray text = tripFileText(trip, kDay, name);
        QCOMPARE(text, QByteArray("date,2027-11-07\nname,\"Visits, \"\"autumn\"\"\"\n"
                                  "stop,airport\nSeattle WA,SEA\nDEN,DEN\n"
                                  "Coeur D 'Alene ID,COE\nGUM,GUM\n"));
        const TripFileContents read = readText(text);
        QCOMPARE(read.stops, trip);
        QCOMPARE(read.date, kDay);
        QCOMPARE(read.name, name);
        QVERIFY(!tripFileText(trip, kDay).contains("name"));

        const QTemporaryDir dir;
        const QString path = dir.filePath("trip.csv");
        QString error;
        QVERIFY2(writeTripFile(path, trip, kDay, name, &error), qPrintable(error));
        QVERIFY(error.isEmpty());
        const TripFileContents opened = readTripFile(path);
        QCOMPARE(opened.error, QString());
        QCOMPARE(opened.stops, trip);
        QCOMPARE(opened.date, kDay);

        const QString missing = dir.filePath("no such folder/trip.csv");
        QVERIFY(!writeTripFile(missing, trip, kDay, {}, &error));
        QCOMPARE(error, missing + " cannot be written: its folder does not exist.");
        QVERIFY(!writeTripFile(path, trip, kDay, "=HYPERLINK(\"x\")", &error));
        QVERIFY2(error.startsWith("A trip's name cannot start with ="), qPrintable(error));
        QCOMPARE(readTripFile(path).stops, trip);
    }

    // A null date is today's: the file gives none.
    void readingTripFiles_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::addColumn<QStringList>("codes");
        QTest::addColumn<QDate>("date");
        QTest::addColumn<QString>("name");
        QTest::addColumn<QString>("error");
        const QString header = "a trip file starts with the header \"stop,airport\".";
        const QStringList none;
        const QStringList seaDen{"SEA", "DEN"};
        QTest::newRow("written before the date was kept")
            << QByteArray("stop,airport\nSeattle WA,SEA\nDEN,DEN\n") << seaDen << QDate() << ""
            << "";
        QTest::newRow("a date and a name")
            << QByteArray("date,2027-11-07\nname,\"Autumn, west\"\nstop,airport\nSEA,\nDEN,\n")
            << seaDen << kDay << "Autumn, west"
            << "";
        QTest::newRow("the name first, words in capitals")
            << QByteArray("Name,Autumn\nDATE,2027-11-07\nstop\nSEA\nDEN\n") << seaDen << kDay
            << "Autumn"
            << "";
        QTest::newRow("the airport column left empty")
            << QByteArray("stop,airport\nSeattle WA,\nDEN,\n") << seaDen << QDate() << ""
            << "";
        QTest::newRow("the stop column alone")
            << QByteArray("stop\nseattle wa\nden\n") << seaDen << QDate() << ""
            << "";
        QTest::newRow("Windows line ends, a byte-order mark, no last line end")
            << QByteArray("\xEF\xBB\xBFStop,Airport\r\nSeattle WA,SEA\r\nDEN,DEN") << seaDen
            << QDate() << ""
            << "";
        QTest::newRow("old Mac line ends")
            << QByteArray("date,2027-11-07\rstop,airport\rSeattle WA,SEA\rDEN,DEN\r") << seaDen
            << kDay << ""
            << "";
        QTest::newRow("blank lines and quoted cells")
            << QByteArray("\nstop,airport\n\n\"Seattle WA\",\"SEA\"\n  \nDEN , DEN\n") << seaDen
            << QDate() << ""
            << "";
        QTest::newRow("empty") << QByteArray() << none << QDate() << ""
                               << "The file is empty: " + header;
        QTest::newRow("blank lines alone") << QByteArray("\n \r\n") << none << QDate() << ""
                                           << "The file is empty: " + header;
        QTest::newRow("a header alone") << QByteArray("stop,airport\n") << none << QDate() << ""
                                        << "The file has a header but no stops.";
        QTest::newRow("no header")
            << QByteArray("Seattle WA,SEA\nDEN,DEN\n") << none << QDate() << ""
            << "Line 1: " + header;
        QTest::newRow("a header with a third column")
            << QByteArray("stop,airport,miles\nSEA,SEA,0\n") << none << QDate() << ""
            << "Line 1: " + header;
        QTest::newRow("a date after the header")
            << QByteArray("stop\nSEA\ndate,2027-11-07\n") << none << QDate() << ""
            << "Line 3: 2 cells where the header has 1.";
        QTest::newRow("no date")
            << QByteArray("date,7 Nov 2027\nstop\nSEA\nDEN\n") << none << QDate() << ""
            << "Line 1: \"7 Nov 2027\" is no date: a trip file gives its date as YYYY-MM-DD, "
               "such as 2027-11-07.";
        QTest::newRow("a day that is not")
            << QByteArray("date,2027-02-30\nstop\nSEA\nDEN\n") << none << QDate() << ""
            << "Line 1: \"2027-02-30\" is no date: a trip file gives its date as YYYY-MM-DD, "
               "such as 2027-11-07.";
        QTest::newRow("the date twice")
            << QByteArray("date,2027-11-07\ndate,2027-11-08\nstop\nSEA\nDEN\n") << none << QDate()
            << ""
            << "Line 2: the trip's date is given twice.";
        QTest::newRow("a date without its value")
            << QByteArray("date\nstop\nSEA\nDEN\n") << none << QDate() << ""
            << "Line 1: a date line has two cells: \"date\" and the trip's date.";
        QTest::newRow("a formula for a name")
            << QByteArray("name,=1+1\nstop\nSEA\nDEN\n") << none << QDate() << ""
            << "Line 1: a trip's name cannot start with =, +, - or @, which a spreadsheet "
               "would take for a formula.";
        QTest::newRow("a name too long")
            << "name," + QByteArray(kTripNameMaxLength + 1, 'a') + "\nstop\nSEA\nDEN\n"
            << none << QDate() << ""
            << "Line 1: a trip's name has at most 100 characters.";
        QTest::newRow("an unknown stop")
            << QByteArray("stop,airport\nSeattle WA,SEA\nSeatle WA,SEA\n") << none << QDate() << ""
            << "Line 3: \"Seatle WA\" is not a departure city, a town of the Airport Finder or an "
               "airport. Did you mean Seattle WA?";
        QTest::newRow("a city no record places")
            << QByteArray("stop,airport\nParks AK,\n") << none << QDate() << ""
            << "Line 2: No public record places the airport of Parks AK.";
        QTest::newRow("a stop whose airport was changed by hand")
            << QByteArray("stop,airport\nSeattle WA,SEA\nDenver CO,DIA\n") << none << QDate() << ""
            << "Line 3: Denver CO stands at DEN, not at \"DIA\".";
        QTest::newRow("an empty stop")
            << QByteArray("stop,airport\n,SEA\n") << none << QDate() << ""
            << "Line 2: A stop needs a city or an airport code.";
        QTest::newRow("too many cells")
            << QByteArray("stop,airport\nSEA,SEA,SEA\n") << none << QDate() << ""
            << "Line 2: 3 cells where the header has 2.";
        QTest::newRow("a quote left open")
            << QByteArray("stop,airport\n\"Seattle WA,SEA\n") << none << QDate() << ""
            << "Line 2: a quotation mark is not closed, or text follows a closing one.";
        QTest::newRow("text after a closing quote")
            << QByteArray("stop,airport\n\"Seattle\" WA,SEA\n") << none << QDate() << ""
            << "Line 2: a quotation mark is not closed, or text follows a closing one.";
        QTest::newRow("not UTF-8")
            << QByteArray("stop,airport\nSEA,SEA\n\xFF\xFE,\n") << none << QDate() << ""
            << "Line 3: this is not text.";
        QTest::newRow("a picture, not a trip")
            << QByteArray("\x89PNG\r\n\x1A\n\0\0\0\rIHDR", 16) << none << QDate() << ""
            << "Line 1: this is not text.";
        QByteArray many = "stop\n";
        for (int i = 0; i <= kTripFileMaxStops; ++i)
            many += i % 2 ? "SEA\n" : "DEN\n";
        QTest::newRow("too many stops") << many << none << QDate() << ""
                                        << "Line 1002: a trip has at most 1000 stops.";
        QTest::newRow("huge") << QByteArray("stop\n") + QByteArray(kTripFileMaxBytes, ' ') << none
                              << QDate() << ""
                              << "The file is larger than a trip file can be (1 MB).";
        // A cell of a megabyte is quoted by its start, and answered at once.
        const QByteArray megabyte(1000 * 1000, 'A');
        const QString start = "\"" + QString(40, 'A') + "…\"";
        QTest::newRow("a stop of a megabyte")
            << "stop,airport\nSEA,SEA\n" + megabyte + ",SEA\n"
            << none << QDate() << ""
            << "Line 3: " + start +
                   " is not a departure city, a town of the Airport Finder or an airport.";
        QTest::newRow("an airport of a megabyte")
            << "stop,airport\nSEA," + megabyte + "\n"
            << none << QDate() << ""
            << "Line 2: SEA stands at SEA, not at " + start + ".";
    }

    void readingTripFiles()
    {
        QFETCH(QByteArray, text);
        QFETCH(QStringList, codes);
        QFETCH(QDate, date);
        QFETCH(QString, name);
        QFETCH(QString, error);
        QElapsedTimer timer;
        timer.start();
        const TripFileContents read = readText(text);
        QVERIFY2(timer.elapsed() < 2000, "reading took more than two seconds");
        QCOMPARE(read.error, error);
        QCOMPARE(codesOf(read.stops), codes);
        if (error.isEmpty()) {
            QCOMPARE(read.date, date.isNull() ? QDate::currentDate() : date);
            QCOMPARE(read.name, name);
        }
    }

    // Paths that are no trip file are refused without being opened: a pipe would wait for a
    // writer for ever.
    void pathsThatAreNoFile_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("reason");
        QTest::newRow("missing") << "missing"
                                 << "there is no such file.";
        QTest::newRow("folder") << "folder"
                                << "it is a folder.";
        QTest::newRow("named pipe") << "pipe"
                                    << "it is a pipe, not a file.";
        QTest::newRow("device") << "device"
                                << "it is a device, not a file.";
    }

    void pathsThatAreNoFile()
    {
        QFETCH(QString, kind);
        QFETCH(QString, reason);
        const QTemporaryDir dir;
        QString path = dir.filePath(kind);
        if (kind == "folder")
            QVERIFY(QDir(dir.path()).mkdir(kind));
        else if (kind == "pipe")
            QCOMPARE(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
        else if (kind == "device")
            path = "/dev/null";
        auto reading = std::async(std::launch::async, [path] { return readTripFile(path); });
        if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            // Lets the reader go, so that the test can end.
            ::close(::open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK));
            QFAIL("reading waited on the path");
        }
        const TripFileContents read = reading.get();
        QCOMPARE(read.error, path + " cannot be read: " + reason);
        QVERIFY(read.stops.isEmpty());
    }
};

QTEST_GUILESS_MAIN(TestTripFile)
#include "test_trip_file.moc"
