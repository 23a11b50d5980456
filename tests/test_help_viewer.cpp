// Help that cannot be shown is told to the user: a missing or unreadable help file, and a
// help viewer that ends with an error (here: it cannot write its copy of the help file under
// the home directory). And a program ended by a signal ends its event loop as Exit does, so
// that its help viewers end with it.
#include "app/CommonDialog.h"
#include "app/TerminationSignals.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTest>
#include <QTimer>

#include <csignal>

using namespace skylore;

class TestHelpViewer : public QObject {
    Q_OBJECT

    QStringList reported;
    int started = 0;

    // A dialog that records what it reports; with `standIn` it counts the viewers it would
    // start instead of starting Assistant.
    std::unique_ptr<CommonDialog> dialogFor(bool standIn)
    {
        reported.clear();
        started = 0;
        CommonDialog::setStarter(
            standIn ? CommonDialog::Starter([this](const QString&, const QStringList&) {
                ++started;
                return std::unique_ptr<CommonDialog::Viewer>();
            })
                    : CommonDialog::Starter());
        auto dialog = std::make_unique<CommonDialog>();
        dialog->setFailureReport([this](const QString& sentence) { reported << sentence; });
        return dialog;
    }

private slots:
    void cleanup() { CommonDialog::setStarter({}); }

    void aHelpFileThatCannotBeReadIsNamed_data()
    {
        QTest::addColumn<QString>("name");
        QTest::addColumn<bool>("directory");
        QTest::addColumn<QString>("why");
        QTest::newRow("missing") << "slrusa.hlp" << false << "it does not exist.";
        // Unreadable for every user, the owner of the machine included.
        QTest::newRow("a directory in its place") << "slrusa.hlp" << true << "it cannot be read.";
    }

    void aHelpFileThatCannotBeReadIsNamed()
    {
        QFETCH(QString, name);
        QFETCH(bool, directory);
        QFETCH(QString, why);
        QTemporaryDir folder;
        const QString path = folder.filePath(name);
        if (directory)
            QVERIFY(QDir(folder.path()).mkdir(name));
        auto dialog = dialogFor(true);
        QVERIFY(!dialog->showHelp(path, CommonDialog::Command::Contents));
        QCOMPARE(started, 0);
        QCOMPARE(reported, QStringList(QString("The help file %1 cannot be shown: %2")
                                           .arg(QDir::toNativeSeparators(path), why)));
    }

    void aViewerThatEndsWithAnErrorIsReported()
    {
        const QString helpFile = QApplication::applicationDirPath() + "/slrusa.hlp";
        if (!QFileInfo::exists(helpFile))
            QSKIP("the help files were not built (no Qt help generator)");
        auto dialog = dialogFor(false);
        if (!QFileInfo(CommonDialog::viewerProgram()).isExecutable() &&
            QStandardPaths::findExecutable(CommonDialog::viewerProgram()).isEmpty())
            QSKIP("Qt Assistant is not installed");
        // Assistant copies the help file under the home directory before it shows it: a home
        // that is a file cannot take the copy, for any user.
        QTemporaryFile home;
        QVERIFY(home.open());
        const QByteArray keptHome = qgetenv("HOME");
        const QByteArray keptData = qgetenv("XDG_DATA_HOME");
        qputenv("HOME", home.fileName().toLocal8Bit());
        qunsetenv("XDG_DATA_HOME");
        const bool shown = dialog->showHelp(helpFile, CommonDialog::Command::Contents);
        qputenv("HOME", keptHome);
        if (!keptData.isEmpty())
            qputenv("XDG_DATA_HOME", keptData);
        QVERIFY(shown); // it started
        QTRY_COMPARE_WITH_TIMEOUT(reported.size(), 1, 30000);
        const QString prefix = QString("The help file %1 cannot be shown. The help viewer (Qt "
                                       "Assistant) said: ")
                                   .arg(QDir::toNativeSeparators(helpFile));
        QVERIFY2(reported[0].startsWith(prefix), qPrintable(reported[0]));
        QVERIFY2(reported[0].contains(home.fileName()), qPrintable(reported[0]));
    }

    void aSignalEndsTheEventLoop_data()
    {
        QTest::addColumn<int>("number");
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
        QTest::newRow("SIGHUP") << SIGHUP;
    }

    void aSignalEndsTheEventLoop()
    {
        QFETCH(int, number);
        endOnTerminationSignals();
        QObject guard;
        QTimer::singleShot(10000, &guard, [] { QCoreApplication::exit(-1); });
        QTimer::singleShot(0, &guard, [number] { std::raise(number); });
        QCOMPARE(QCoreApplication::exec(), 128 + number);
    }
};

QTEST_MAIN(TestHelpViewer)
#include "test_help_viewer.moc"
