// The main window's menus: the reference menus, the help requests and the About window
// they open.
#include "MainWindowFixture.h"

#include "about/frmAbout.h"
#include "controls/SSTab.h"
#include "data/product.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace skylore;
using namespace skylore::testing;

class TestMenus : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    // Runs `whileOpen` once the modal window opened by `open` shows, then closes it.
    template <typename Open, typename WhileOpen> void withModal(Open open, WhileOpen whileOpen)
    {
        QTimer::singleShot(0, [&] {
            QWidget* modal = QApplication::activeModalWidget();
            QVERIFY(modal);
            whileOpen(modal);
            modal->close();
        });
        open();
    }

private slots:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void referenceMenus()
    {
        QMenu* clock = fixture->find<QMenu>("mnu24hr");
        QMenu* alphabet = fixture->find<QMenu>("mnuAlphabet");
        QCOMPARE(clock->actions().size(), 24);
        QCOMPARE(alphabet->actions().size(), 26);
        QCOMPARE(clock->actions()[0]->text(), QString("12:00 AM   0000 Hours"));
        QCOMPARE(clock->actions()[1]->text(), QString("  1:00 AM   0100 Hours"));
        QCOMPARE(clock->actions()[12]->text(), QString("12:00 PM   1200 Hours"));
        QCOMPARE(clock->actions()[23]->text(), QString("11:00 PM   2300 Hours"));
        QCOMPARE(alphabet->actions()[0]->text(), QString("A  Alfa"));
        QCOMPARE(alphabet->actions()[9]->text(), QString("J  Juliett"));
        QCOMPARE(alphabet->actions()[25]->text(), QString("Z  Zulu"));
        // Choosing an entry does nothing but close the menu.
        clock->actions()[5]->trigger();
        alphabet->actions()[3]->trigger();
        QVERIFY(fixture->viewers.isEmpty());
        QCOMPARE(fixture->find<SSTab>("SSTab1")->Tab(), 0);
        QVERIFY(fixture->messages.isEmpty());
    }

    void helpRequests_data()
    {
        QTest::addColumn<QString>("item");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QString>("view");
        QTest::newRow("Help") << "mnuHelp"
                              << "slrusa.hlp"
                              << "show index;show search;show contents";
        QTest::newRow("Airline Glossary") << "mnuGlossary"
                                          << "slrusaGL.hlp"
                                          << "show contents";
    }

    void helpRequests()
    {
        QFETCH(QString, item);
        QFETCH(QString, file);
        QFETCH(QString, view);
        auto* action = fixture->window().findChild<QAction*>(item);
        action->trigger();
        action->trigger(); // twice asks the one viewer twice
        QCOMPARE(fixture->viewers.size(), 1);
        const RecordedViewer& viewer = *fixture->viewers[0];
        QVERIFY(viewer.program.endsWith("assistant"));
        QCOMPARE(viewer.arguments,
                 (QStringList{"-collectionFile", QApplication::applicationDirPath() + "/" + file,
                              "-enableRemoteControl"}));
        QCOMPARE(viewer.commands, (QStringList{view, view}));
        QVERIFY(fixture->messages.isEmpty());
    }

    void f1OpensTheTopicOfThePage_data()
    {
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("topic");
        const char* const topics[] = {"skylore.startpage",  "skylore.mileage",
                                      "skylore.alternates", "skylore.carriage",
                                      "skylore.tutorial",   "skylore.airportfinder"};
        for (int page = 0; page < 6; ++page)
            QTest::addRow("page %d", page) << page << QString(topics[page]);
    }

    void f1OpensTheTopicOfThePage()
    {
        QFETCH(int, page);
        QFETCH(QString, topic);
        fixture->find<SSTab>("SSTab1")->setTab(page);
        QTest::keyClick(&fixture->window(), Qt::Key_F1);
        QCOMPARE(fixture->viewers.size(), 1);
        // "Slrusa.hlp" reaches the stored "slrusa.hlp" built beside the program.
        const QString collection = fixture->viewers[0]->arguments[1];
        QCOMPARE(QFileInfo(collection).fileName(), QString("slrusa.hlp"));
        QVERIFY(QFileInfo::exists(collection));
        QCOMPARE(fixture->viewers[0]->commands,
                 QStringList("activateIdentifier " + topic + ";syncContents"));
        // The program help names the topic.
        QFile project(QStringLiteral(SKYLORE_SOURCE_DIR "/help/manual/slrusa.qhp"));
        QVERIFY(project.open(QIODevice::ReadOnly));
        QVERIFY2(project.readAll().contains(("id=\"" + topic + "\"").toUtf8()), qPrintable(topic));
    }

    void oneViewerPerHelpFile()
    {
        frmMain& w = fixture->window();
        QTest::keyClick(&w, Qt::Key_F1);
        chooseMenuItem(&w, "mnuHelp");
        QTest::keyClick(&w, Qt::Key_F1);
        chooseMenuItem(&w, "mnuGlossary");
        QCOMPARE(fixture->viewers.size(), 2);
        QCOMPARE(fixture->viewers[0]->commands.size(), 3);
        QVERIFY(fixture->viewers[1]->arguments[1].endsWith("slrusaGL.hlp"));
        // A viewer the user has closed is started again on the next request.
        fixture->viewers[0]->running = false;
        chooseMenuItem(&w, "mnuHelp");
        QCOMPARE(fixture->viewers.size(), 3);
        QCOMPARE(fixture->viewers[2]->arguments, fixture->viewers[0]->arguments);
    }

    void aViewerThatCannotStartIsReported()
    {
        fixture->viewersStart = false;
        chooseMenuItem(&fixture->window(), "mnuHelp");
        QCOMPARE(fixture->messages.size(), 1);
        QVERIFY(fixture->messages[0].text.contains("could not be started"));
        QCOMPARE(fixture->messages[0].title, QString("Skylore - USA"));
    }

    void aboutWindow()
    {
        withModal(
            [&] { chooseMenuItem(&fixture->window(), "mnuAbout"); },
            [&](QWidget* modal) {
                auto* about = qobject_cast<frmAbout*>(modal);
                QVERIFY(about);
                QCOMPARE(about->windowTitle(), QString("About Skylore - USA"));
                QCOMPARE(about->size(), QSize(400, 253));
                QCOMPARE(about->findChild<QLabel*>("lblVersion")->text(),
                         "Version " + QString(data::kVersion));
                QCOMPARE(about->findChild<QLabel*>("lblCopyright")->text(),
                         QString::fromUtf8(data::kCopyrightNotice));
                QVERIFY(
                    about->findChild<QLabel*>("lblDescription")
                        ->text()
                        .startsWith("All company names and their products are the sole property"));
                QVERIFY(about->findChild<QPushButton*>("cmdOK")->isDefault());
                // The main window's menus do not respond meanwhile.
                QTest::keyClick(&fixture->window(), 'h', Qt::AltModifier);
                QVERIFY(fixture->viewers.isEmpty());
            });
        fixture->window().activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&fixture->window()));
        chooseMenuItem(&fixture->window(), "mnuHelp");
        QCOMPARE(fixture->viewers.size(), 1);
    }
};

QTEST_MAIN(TestMenus)
#include "test_menus.moc"
