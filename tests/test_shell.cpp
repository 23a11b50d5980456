// The menus, the help requests, the About window with its hidden trigger, and the
// credits window.
#include "CommandLineArguments.h"
#include "MainWindowFixture.h"

#include "about/frmAbout.h"
#include "about/frmMarquee.h"
#include "app/CommonDialog.h"
#include "app/Platform.h"
#include "controls/SSTab.h"
#include "data/product.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <QWindow>

using namespace skylore;
using namespace skylore::testing;

namespace {
// One key as the desktop delivers it: to the window, which hands it on to the control
// with the focus.
struct Stroke {
    enum Kind { Click, Press, Repeat, Release };
    int key;
    Kind kind = Click;
    Qt::KeyboardModifiers modifiers = {};
};
using Strokes = QList<Stroke>;

Strokes clicks(std::initializer_list<int> keys, Qt::KeyboardModifiers modifiers = {})
{
    Strokes strokes;
    for (int key : keys)
        strokes.append({key, Stroke::Click, modifiers});
    return strokes;
}

// The events live on the stack one after another, as the desktop's do: a key must not be
// recognised by the address of its event.
void send(QWindow* window, QEvent::Type type, const Stroke& stroke, bool repeat = false)
{
    QKeyEvent event(type, stroke.key, stroke.modifiers, QString(), repeat);
    QCoreApplication::sendEvent(window, &event);
}

void deliver(QWindow* window, const Stroke& stroke)
{
    if (stroke.kind != Stroke::Release)
        send(window, QEvent::KeyPress, stroke, stroke.kind == Stroke::Repeat);
    if (stroke.kind == Stroke::Click || stroke.kind == Stroke::Release)
        send(window, QEvent::KeyRelease, stroke);
}
} // namespace

class TestShell : public QObject {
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

private Q_SLOTS:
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

    void okEnterAndEscClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void okEnterAndEscClose()
    {
        QFETCH(int, key);
        frmAbout about(&fixture->window());
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::keyClick(&about, Qt::Key(key));
        QVERIFY(!about.isVisible());
    }

    void creditsTrigger_data()
    {
        // Pointer moves (icon scale) before the keys; keys as the desktop delivers them;
        // the trail and the number of credits openings expected.
        QTest::addColumn<QList<QPointF>>("moves");
        QTest::addColumn<Strokes>("keys");
        QTest::addColumn<int>("hoverX");
        QTest::addColumn<int>("hoverY");
        QTest::addColumn<QString>("trail");
        QTest::addColumn<int>("opened");
        const QList<QPointF> armed = {{0.5, 0.5}};
        const Strokes vuq = clicks({Qt::Key_V, Qt::Key_U, Qt::Key_Q});
        QTest::newRow("keys before any move") << QList<QPointF>{} << vuq << 0 << 0 << "" << 0;
        QTest::newRow("left column") << QList<QPointF>{{0, 0.5}} << vuq << 0 << 0 << "" << 0;
        QTest::newRow("top row") << QList<QPointF>{{0.5, 0}} << vuq << 1 << 0 << "" << 0;
        QTest::newRow("armed") << armed << vuq << 1 << 2 << "VUQ" << 1;
        QTest::newRow("extra letters first")
            << armed << clicks({Qt::Key_Q, Qt::Key_V, Qt::Key_V, Qt::Key_U, Qt::Key_Q}) << 1 << 2
            << "VUQ" << 1;
        QTest::newRow("Shift in between")
            << armed << clicks({Qt::Key_V, Qt::Key_Shift, Qt::Key_U, Qt::Key_Q}) << 1 << 2 << "UQ"
            << 0;
        QTest::newRow("twice") << armed << vuq + vuq << 1 << 2 << "VUQ" << 2;
        // Capitals: Shift goes down once and stays down over the three letters.
        QTest::newRow("Shift held")
            << armed
            << Strokes{{Qt::Key_Shift, Stroke::Press}} +
                   clicks({Qt::Key_V, Qt::Key_U, Qt::Key_Q}, Qt::ShiftModifier) +
                   Strokes{{Qt::Key_Shift, Stroke::Release}}
            << 1 << 2 << "VUQ" << 1;
        QTest::newRow("auto-repeat counts") << armed
                                            << Strokes{{Qt::Key_U, Stroke::Press},
                                                       {Qt::Key_U, Stroke::Repeat},
                                                       {Qt::Key_U, Stroke::Repeat},
                                                       {Qt::Key_U, Stroke::Release}}
                                            << 1 << 2 << "UUU" << 0;
        // The Q that opens the credits comes up in the credits window; the next key down
        // in the About window counts all the same.
        QTest::newRow("key after the credits close")
            << armed
            << clicks({Qt::Key_V, Qt::Key_U}) + Strokes{{Qt::Key_Q, Stroke::Press}} +
                   clicks({Qt::Key_V})
            << 1 << 2 << "UQV" << 1;
    }

    void creditsTrigger()
    {
        QFETCH(QList<QPointF>, moves);
        QFETCH(Strokes, keys);
        QFETCH(int, hoverX);
        QFETCH(int, hoverY);
        QFETCH(QString, trail);
        QFETCH(int, opened);
        int credits = 0;
        frmAbout about(&fixture->window(), [&](QWidget*) { ++credits; });
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        for (const QPointF& at : moves)
            movePointerOver(about.findChild<QLabel*>("picIcon"), at);
        for (const Stroke& stroke : keys)
            deliver(about.windowHandle(), stroke);
        QCOMPARE(about.IconHoverX(), hoverX);
        QCOMPARE(about.IconHoverY(), hoverY);
        QCOMPARE(about.KeyTrail(), trail);
        QCOMPARE(credits, opened);
    }

    void armingLastsForTheRun()
    {
        // The pointer goes to the topmost window under it, so keep the main window clear.
        fixture->window().hide();
        {
            frmAbout first(&fixture->window());
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            QTest::mouseMove(first.findChild<QLabel*>("picIcon"), {18, 18});
            QCOMPARE(first.IconHoverY(), 2);
        }
        int credits = 0;
        frmAbout second(&fixture->window(), [&](QWidget*) { ++credits; });
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        for (char key : {'v', 'u', 'q'}) // either case
            QTest::keyClick(second.windowHandle(), key);
        QCOMPARE(credits, 1);
    }

    void marqueeWraps()
    {
        frmMarquee marquee(&fixture->window());
        QCOMPARE(marquee.windowTitle(), QString("Credits"));
        QCOMPARE(marquee.labelLeft(), 435.0);
        QVERIFY(marquee.findChild<QTimer*>("Timer1")->isActive());
        QCOMPARE(marquee.findChild<QTimer*>("Timer1")->interval(), 25);
        const double width = marquee.labelWidth();
        QVERIFY(width > marquee.stripWidth());

        auto* timer = marquee.findChild<QTimer*>("Timer1");
        marquee.setLabelLeft(-width + 25);
        tick(timer);
        QCOMPARE(marquee.labelLeft(), -width); // exactly -width: not yet wrapped
        tick(timer);
        QCOMPARE(marquee.labelLeft(), 4230.0); // moved and wrapped in one tick
        tick(timer);
        QCOMPARE(marquee.labelLeft(), 4205.0);

        frmMarquee reopened(&fixture->window());
        QCOMPARE(reopened.labelLeft(), 435.0);
    }

    void marqueeScrollsByItself()
    {
        frmMarquee marquee(&fixture->window());
        marquee.show();
        QTRY_VERIFY(marquee.labelLeft() < 435.0 - 50);
    }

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

    void marqueeClosesOnlyByItsCloseBox()
    {
        frmMarquee marquee(&fixture->window());
        marquee.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marquee));
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(marquee.windowHandle(), Qt::Key(key));
        QVERIFY(marquee.isVisible());
        marquee.close(); // what the close box asks for
        QVERIFY(!marquee.isVisible());
    }
};

QTEST_MAIN(TestShell)
#include "test_shell.moc"
