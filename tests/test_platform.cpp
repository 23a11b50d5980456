// The platform the program asks Qt for, from its command line and environment.
#include "CommandLineArguments.h"

#include "app/Platform.h"

#include <QTest>

using namespace skylore;

class TestPlatform : public QObject {
    Q_OBJECT

private slots:
    void platformChoice_data()
    {
        // The command line, QT_QPA_PLATFORM and DISPLAY before; QT_QPA_PLATFORM after.
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QByteArray>("asked");
        QTest::addColumn<QByteArray>("display");
        QTest::addColumn<QByteArray>("chosen");
        QTest::newRow("X server offered")
            << QStringList{} << QByteArray() << QByteArray(":0") << QByteArray("xcb;wayland");
        QTest::newRow("Wayland alone")
            << QStringList{} << QByteArray() << QByteArray() << QByteArray();
        QTest::newRow("asked in the environment")
            << QStringList{} << QByteArray("wayland") << QByteArray(":0") << QByteArray("wayland");
        QTest::newRow("asked on the command line")
            << QStringList{"-platform", "wayland"} << QByteArray() << QByteArray(":0")
            << QByteArray();
    }

    void platformChoice()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QByteArray, asked);
        QFETCH(QByteArray, display);
        QFETCH(QByteArray, chosen);
        const QByteArray keptPlatform = qgetenv("QT_QPA_PLATFORM");
        const QByteArray keptDisplay = qgetenv("DISPLAY");
        const auto set = [](const char* name, const QByteArray& value) {
            value.isEmpty() ? qunsetenv(name) : qputenv(name, value);
        };
        set("QT_QPA_PLATFORM", asked);
        set("DISPLAY", display);
        CommandLineArguments line(arguments);
        preferX11(line.argc(), line.argv());
        const QByteArray result = qgetenv("QT_QPA_PLATFORM");
        set("QT_QPA_PLATFORM", keptPlatform);
        set("DISPLAY", keptDisplay);
        QCOMPARE(result, chosen);
    }
};

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
