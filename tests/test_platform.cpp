// The platform the program asks Qt for, from its command line and environment.
#include "CommandLineArguments.h"

#include "app/Platform.h"
#include "core/CommandLine.h"

#include <QTest>

using namespace skylore;

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void platformChoice_data()
    {
        // The command line, QT_QPA_PLATFORM, DISPLAY and WAYLAND_DISPLAY before;
        // QT_QPA_PLATFORM after.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("wayland");
        QTest::addColumn<QByteArray>("chosen");
        const QByteArray none;
        QTest::newRow("X server and Wayland offered")
            << QStringList{} << none << QByteArray(":0") << QByteArray("wayland-0")
            << QByteArray("xcb;wayland");
        QTest::newRow("X server alone")
            << QStringList{} << none << QByteArray(":0") << none << QByteArray("xcb");
        QTest::newRow("Wayland alone")
            << QStringList{} << none << none << QByteArray("wayland-0") << none;
        QTest::newRow("asked in the environment")
            << QStringList{} << QByteArray("wayland") << QByteArray(":0") << none
            << QByteArray("wayland");
        QTest::newRow("asked on the command line")
            << QStringList{"-platform", "wayland"} << none << QByteArray(":0") << none << none;
        QTest::newRow("asked on the command line with =")
            << QStringList{"-platform=wayland"} << none << QByteArray(":0") << none << none;
        QTest::newRow("X display named on the command line")
            << QStringList{"-display", ":5"} << none << none << QByteArray("wayland-0")
            << QByteArray("xcb;wayland");
    }

    void platformChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, wayland);
        QFETCH(QByteArray, chosen);
        const char* const names[] = {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY"};
        QByteArray kept[3];
        const auto set = [](const char* name, const QByteArray& value) {
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        };
        for (int i = 0; i < 3; ++i)
            kept[i] = qgetenv(names[i]);
        set("QT_QPA_PLATFORM", asked);
        set("DISPLAY", display);
        set("WAYLAND_DISPLAY", wayland);
        CommandLineArguments line(arguments);
        preferX11(readCommandLine(line.argc(), line.argv()));
        const QByteArray result = qgetenv("QT_QPA_PLATFORM");
        for (int i = 0; i < 3; ++i)
            set(names[i], kept[i]);
        QCOMPARE(result, chosen);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
