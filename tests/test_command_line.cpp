// The command line read before any application object exists: the program's own options,
// Qt's standard ones passed through in the form Qt reads, and anything else refused with a
// one-line reason; and the sentence that names a display that could not be opened.
#include "CommandLineArguments.h"

#include "core/CommandLine.h"
#include "data/product.h"

#include <QStringList>
#include <QTest>

using namespace skylore;

namespace {
QStringList qtArgumentsOf(const CommandLine& command)
{
    QStringList arguments;
    for (const std::string& argument : command.qtArguments)
        arguments << QString::fromStdString(argument);
    return arguments;
}
} // namespace

class TestCommandLine : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qunsetenv("QT_QPA_PLATFORM"); }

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
        QTest::newRow("empty argument")
            << QStringList{""} << int(CommandLine::Refuse)
            << "skylore: unexpected empty argument '' (try 'skylore --help')\n";
        QTest::newRow("--version wins wherever it stands")
            << QStringList{"", "--version"} << int(CommandLine::ShowVersion) << "skylore ";
        QTest::newRow("--help among the stops of a trip")
            << QStringList{"--trip", "SEA", "LAX", "--help"} << int(CommandLine::ShowHelp)
            << "Usage: skylore";
        QTest::newRow("--version after --pdf")
            << QStringList{"--trip", "SEA", "LAX", "--pdf", "--version"}
            << int(CommandLine::ShowVersion) << "skylore ";
        QTest::newRow("option without its value")
            << QStringList{"-display"} << int(CommandLine::Refuse)
            << "skylore: option '-display' needs a value (try 'skylore --help')\n";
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

    // What the application object is given and which platform and display were asked for.
    void qtOptions_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("forQt");
        QTest::addColumn<QString>("platform");
        QTest::addColumn<QString>("display");
        QTest::newRow("none") << QStringList{} << QStringList{"skylore"} << ""
                              << "";
        QTest::newRow("platform as two arguments")
            << QStringList{"-platform", "offscreen"}
            << QStringList{"skylore", "-platform", "offscreen"} << "offscreen"
            << "";
        QTest::newRow("platform after =")
            << QStringList{"-platform=offscreen"}
            << QStringList{"skylore", "-platform", "offscreen"} << "offscreen"
            << "";
        QTest::newRow("two dashes, display and flag")
            << QStringList{"--display=:3", "-reverse", "--style", "fusion"}
            << QStringList{"skylore", "-display", ":3", "-reverse", "-style", "fusion"} << ""
            << ":3";
        QTest::newRow("the last platform counts")
            << QStringList{"-platform", "xcb", "-platform=wayland"}
            << QStringList{"skylore", "-platform", "xcb", "-platform", "wayland"} << "wayland"
            << "";
    }

    void qtOptions()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, forQt);
        QFETCH(QString, platform);
        QFETCH(QString, display);
        CommandLineArguments line(arguments);
        const CommandLine command = readCommandLine(line.argc(), line.argv());
        QCOMPARE(int(command.action), int(CommandLine::Run));
        QCOMPARE(qtArgumentsOf(command), forQt);
        QCOMPARE(QString::fromStdString(command.platform), platform);
        QCOMPARE(QString::fromStdString(command.display), display);
    }

    void platformFromTheEnvironment()
    {
        qputenv("QT_QPA_PLATFORM", "minimal");
        CommandLineArguments plain({});
        const std::string fromEnvironment = readCommandLine(plain.argc(), plain.argv()).platform;
        CommandLineArguments asked({"-platform=offscreen"});
        const std::string fromCommandLine = readCommandLine(asked.argc(), asked.argv()).platform;
        qunsetenv("QT_QPA_PLATFORM");
        QCOMPARE(fromEnvironment, "minimal");
        QCOMPARE(fromCommandLine, "offscreen");
    }

    void displayFailure_data()
    {
        QTest::addColumn<QString>("platforms");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("wayland");
        QTest::addColumn<QString>("sentence");
        QTest::newRow("X first, then Wayland")
            << "xcb;wayland"
            << ":987"
            << ""
            << "Skylore - USA could not open the X display ':987' or the Wayland display "
               "'wayland-0'.\n";
        QTest::newRow("X alone") << "xcb"
                                 << ":987"
                                 << "wayland-1"
                                 << "Skylore - USA could not open the X display ':987'.\n";
        QTest::newRow("X without a display")
            << "xcb"
            << ""
            << ""
            << "Skylore - USA could not open an X display (DISPLAY is not set).\n";
        QTest::newRow("Wayland named")
            << "wayland-egl"
            << ""
            << "wayland-1"
            << "Skylore - USA could not open the Wayland display 'wayland-1'.\n";
        QTest::newRow("unknown platform")
            << "bogus"
            << ":0"
            << ""
            << "Skylore - USA could not open the display platform 'bogus'.\n";
        QTest::newRow("platform with options")
            << "xcb:nogl"
            << ":9"
            << ""
            << "Skylore - USA could not open the X display ':9'.\n";
        QTest::newRow("the desktop's own")
            << ""
            << ":987"
            << ""
            << "Skylore - USA could not open the X display ':987'.\n";
    }

    void displayFailure()
    {
        QFETCH(QString, platforms);
        QFETCH(QString, x);
        QFETCH(QString, wayland);
        QFETCH(QString, sentence);
        QCOMPARE(QString::fromStdString(skylore::displayFailure(
                     platforms.toStdString(), x.toStdString(), wayland.toStdString())),
                 sentence);
    }

    // The files are: the trip file read, the date, the trip file saved, the PDF, the SVG.
    void trip_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QStringList>("stops");
        QTest::addColumn<QStringList>("files");
        QTest::newRow("stops alone")
            << QStringList{"--trip", "Seattle WA", "DEN"} << QStringList{"Seattle WA", "DEN"}
            << QStringList{"", "", "", "", ""};
        QTest::newRow("files after the stops")
            << QStringList{"--trip", "SEA", "DEN", "SEA", "--pdf", "t.pdf", "--svg", "t.svg"}
            << QStringList{"SEA", "DEN", "SEA"} << QStringList{"", "", "", "t.pdf", "t.svg"};
        QTest::newRow("a file between the stops")
            << QStringList{"-platform", "offscreen", "--trip", "SEA", "--svg", "t.svg", "ORD"}
            << QStringList{"SEA", "ORD"} << QStringList{"", "", "", "", "t.svg"};
        QTest::newRow("Qt's options among the stops are no stops")
            << QStringList{"--trip", "SEA", "LAX", "-platform", "xcb", "-reverse", "--style=x"}
            << QStringList{"SEA", "LAX"} << QStringList{"", "", "", "", ""};
        QTest::newRow("a date, a trip file saved and a PDF on standard output")
            << QStringList{"--date", "2027-11-07", "--trip", "SEA", "DEN",
                           "--save", "t.csv",      "--pdf",  "-"}
            << QStringList{"SEA", "DEN"} << QStringList{"", "2027-11-07", "t.csv", "-", ""};
        QTest::newRow("a trip file") << QStringList{"--trip-file", "t.csv", "--svg", "t.svg"}
                                     << QStringList{} << QStringList{"t.csv", "", "", "", "t.svg"};
    }

    void trip()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QStringList, stops);
        QFETCH(QStringList, files);
        CommandLineArguments line(arguments);
        const CommandLine command = readCommandLine(line.argc(), line.argv());
        QVERIFY2(command.action == CommandLine::PlanTrip, command.text.c_str());
        QStringList read;
        for (const std::string& stop : command.stops)
            read << QString::fromStdString(stop);
        QCOMPARE(read, stops);
        QStringList given;
        for (const std::string* file :
             {&command.tripFile, &command.date, &command.save, &command.pdf, &command.svg})
            given << QString::fromStdString(*file);
        QCOMPARE(given, files);
    }

    void tripRefused_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("printed");
        QTest::newRow("one stop") << QStringList{"--trip", "SEA"}
                                  << "skylore: --trip needs at least two stops";
        QTest::newRow("no file name") << QStringList{"--trip", "SEA", "DEN", "--pdf"}
                                      << "skylore: option '--pdf' needs a file name";
        QTest::newRow("an empty file name") << QStringList{"--trip", "SEA", "DEN", "--pdf", ""}
                                            << "skylore: option '--pdf' needs a file name";
        QTest::newRow("a file named twice")
            << QStringList{"--trip", "SEA", "DEN", "--pdf", "a", "--pdf", "b"}
            << "skylore: option '--pdf' is given twice";
        QTest::newRow("no date") << QStringList{"--trip", "SEA", "DEN", "--date", "11/7/2027"}
                                 << "skylore: '11/7/2027' is not a date: give --date as "
                                    "YYYY-MM-DD, such as 2027-11-07";
        QTest::newRow("a day that is not")
            << QStringList{"--trip", "SEA", "DEN", "--date", "2027-02-29"}
            << "skylore: '2027-02-29' is not a date";
        QTest::newRow("stops and a trip file")
            << QStringList{"--trip", "SEA", "DEN", "--trip-file", "t.csv"}
            << "skylore: give the stops with --trip or a trip file with --trip-file, not both";
        QTest::newRow("a file without a trip")
            << QStringList{"--pdf", "t.pdf"}
            << "skylore: --date, --save, --pdf and --svg go with --trip or --trip-file";
        QTest::newRow("two files on standard output")
            << QStringList{"--trip", "SEA", "DEN", "--pdf", "-", "--svg", "-"}
            << "skylore: only one of --save, --pdf and --svg can write to standard output";
        QTest::newRow("an unknown option among the stops")
            << QStringList{"--trip", "SEA", "DEN", "--pfd", "t.pdf"}
            << "skylore: unknown option '--pfd'";
        QTest::newRow("a stop before --trip")
            << QStringList{"SEA", "--trip", "DEN", "ORD"} << "skylore: unexpected argument 'SEA'";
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
