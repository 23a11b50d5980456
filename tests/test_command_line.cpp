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

private slots:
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
};

QTEST_APPLESS_MAIN(TestCommandLine)
#include "test_command_line.moc"
