// The command line read before any application object exists: the program's own options,
// Qt's standard ones passed through, and anything else refused with a one-line reason.
#include "CommandLineArguments.h"

#include "core/CommandLine.h"
#include "data/product.h"

#include <QStringList>
#include <QTest>

using namespace skylore;

class TestCommandLine : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<int>("action");
        QTest::addColumn<QString>("printed");
        QTest::newRow("none") << QStringList{} << int(CommandLine::Run) << "";
        QTest::newRow("version") << QStringList{"--version"} << int(CommandLine::ShowVersion)
                                 << QString("skylore %1\n").arg(data::kVersion);
        QTest::newRow("help") << QStringList{"--help"} << int(CommandLine::ShowHelp)
                              << "Usage: skylore";
        QTest::newRow("Qt's options pass")
            << QStringList{"-platform", "offscreen", "--style=fusion", "-reverse"}
            << int(CommandLine::Run) << "";
        QTest::newRow("unknown option")
            << QStringList{"-platform", "xcb", "--versoin"} << int(CommandLine::Refuse)
            << "skylore: unknown option '--versoin' (try 'skylore --help')\n";
        QTest::newRow("stray argument") << QStringList{"trip.txt"} << int(CommandLine::Refuse)
                                        << "skylore: unexpected argument 'trip.txt'";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(int, action);
        QFETCH(QString, printed);
        CommandLineArguments line(arguments);
        const CommandLine command = readCommandLine(line.argc(), line.argv());
        QCOMPARE(int(command.action), action);
        QVERIFY2(QString::fromStdString(command.text).startsWith(printed), command.text.c_str());
    }

    void trip_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QString>("pdf");
        QTest::addColumn<QString>("svg");
        QTest::newRow("stops alone")
            << QStringList{"--trip", "Seattle WA", "DEN"} << QStringList{"Seattle WA", "DEN"} << ""
            << "";
        QTest::newRow("files after the stops")
            << QStringList{"--trip", "SEA", "DEN", "SEA", "--pdf", "t.pdf", "--svg", "t.svg"}
            << QStringList{"SEA", "DEN", "SEA"} << "t.pdf"
            << "t.svg";
        QTest::newRow("a file between the stops")
            << QStringList{"-platform", "offscreen", "--trip", "SEA", "--svg", "t.svg", "ORD"}
            << QStringList{"SEA", "ORD"} << ""
            << "t.svg";
    }

    void trip()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, stops);
        QFETCH(QString, pdf);
        QFETCH(QString, svg);
        CommandLineArguments line(arguments);
        const CommandLine command = readCommandLine(line.argc(), line.argv());
        QCOMPARE(int(command.action), int(CommandLine::PlanTrip));
        QStringList read;
        for (const std::string& stop : command.stops)
            read << QString::fromStdString(stop);
        QCOMPARE(read, stops);
        QCOMPARE(QString::fromStdString(command.pdf), pdf);
        QCOMPARE(QString::fromStdString(command.svg), svg);
    }

    void tripRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("printed");
        QTest::newRow("one stop") << QStringList{"--trip", "SEA"}
                                  << "skylore: --trip needs at least two stops";
        QTest::newRow("no file name") << QStringList{"--trip", "SEA", "DEN", "--pdf"}
                                      << "skylore: option '--pdf' needs a file name";
    }

    void tripRefused()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, printed);
        CommandLineArguments line(arguments);
        const CommandLine command = readCommandLine(line.argc(), line.argv());
        QCOMPARE(int(command.action), int(CommandLine::Refuse));
        QVERIFY2(QString::fromStdString(command.text).startsWith(printed), command.text.c_str());
    }
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
