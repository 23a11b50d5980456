// The About window with its hidden trigger, and the credits window. Neither needs the main
// window: an owner of their own keeps the trigger's flags, as the main window does.
#include "about/frmAbout.h"
#include "about/frmMarquee.h"
#include "app/Application.h"
#include "MainWindowFixture.h"

#include <QApplication>
#include <QLabel>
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

class TestAbout : public QObject {
    Q_OBJECT

    // Lives as long as the main window would: through every About window of a test.
    std::unique_ptr<QWidget> ownerWindow;

private slots:
    void initTestCase() { configureApplication(*qApp); }
    void init() { ownerWindow = std::make_unique<QWidget>(); }
    void cleanup() { ownerWindow.reset(); }

    void okEnterAndEscClose_data()
    {
        QTest::addColumn<int>("key");
        QTest::newRow("Enter") << int(Qt::Key_Return);
        QTest::newRow("Esc") << int(Qt::Key_Escape);
    }

    void okEnterAndEscClose()
    {
        QFETCH(int, key);
        frmAbout about(ownerWindow.get());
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
        frmAbout about(ownerWindow.get(), [&](QWidget*) { ++credits; });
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
        {
            frmAbout first(ownerWindow.get());
            first.show();
            QVERIFY(QTest::qWaitForWindowExposed(&first));
            QTest::mouseMove(first.findChild<QLabel*>("picIcon"), {18, 18});
            QCOMPARE(first.IconHoverY(), 2);
        }
        int credits = 0;
        frmAbout second(ownerWindow.get(), [&](QWidget*) { ++credits; });
        second.show();
        QVERIFY(QTest::qWaitForWindowExposed(&second));
        for (char key : {'v', 'u', 'q'}) // either case
            QTest::keyClick(second.windowHandle(), key);
        QCOMPARE(credits, 1);
    }

    void marqueeWraps()
    {
        frmMarquee marquee(ownerWindow.get());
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

        frmMarquee reopened(ownerWindow.get());
        QCOMPARE(reopened.labelLeft(), 435.0);
    }

    void marqueeScrollsByItself()
    {
        frmMarquee marquee(ownerWindow.get());
        marquee.show();
        QTRY_VERIFY(marquee.labelLeft() < 435.0 - 50);
    }

    void marqueeClosesOnlyByItsCloseBox()
    {
        frmMarquee marquee(ownerWindow.get());
        marquee.show();
        QVERIFY(QTest::qWaitForWindowExposed(&marquee));
        for (int key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space})
            QTest::keyClick(marquee.windowHandle(), Qt::Key(key));
        QVERIFY(marquee.isVisible());
        marquee.close(); // what the close box asks for
        QVERIFY(!marquee.isVisible());
    }
};

QTEST_MAIN(TestAbout)
#include "test_about.moc"
