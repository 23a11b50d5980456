// Random use of the whole program: a long sequence of user actions drawn from a printed
// seed, with the program's invariants checked after every action. Replay a failure with
// SKYLORE_SEED=<seed>; SKYLORE_ACTIONS sets the length (20000 by default).
#include "MainWindowFixture.h"

#include "about/frmAbout.h"
#include "about/frmMarquee.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "core/BookletCursor.h"
#include "core/ListOrder.h"
#include "data/finder.h"
#include "mileage/MileagePage.h"
#include "tutorial/BookletPage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QLabel>
#include <QMap>
#include <QMenu>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTabBar>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <functional>

using namespace skylore;
using namespace skylore::testing;

class TestRandomUse : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    // The controls the actions work, found by their names once the window is built.
    struct {
        ListBox* lstCities;
        FlexGrid* MSFlxCityMile;
        ListBox* lstSegments;
        QPushButton* cmdRemove;
        QPushButton* cmdClearMileage;
        QLabel* lblTTLMiles;
        FlexGrid* MSFlxGridAlternate;
        QToolButton* cmdBack;
        QToolButton* cmdFWD;
        QList<QPushButton*> ticketButtons; // A to N, the sample, the important points
        QList<QLabel*> markers;
        ListBox* lstMaps;
        FlexGrid* MSFlxGridAF;
        FlexGrid* MSFlxGridDecode;
    } c{};
    QRandomGenerator random;
    QString lastAction;

    int pick(int n) { return n <= 0 ? 0 : int(random.bounded(quint32(n))); }
    frmMain& w() { return fixture->window(); }

    void clickRandomRow(FlexGrid* grid)
    {
        QAbstractItemView* view = itemView(grid);
        const int rows = view->model()->rowCount();
        if (rows == 0 || pick(10) == 0) {
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                              {view->viewport()->width() / 2, view->viewport()->height() - 2});
            return;
        }
        clickCell(view, pick(rows), pick(view->model()->columnCount()));
    }
    void clickButton(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }
    void showPage(int page)
    {
        if (pick(2) == 0) {
            QTabBar* bar = w().findChild<SSTab*>("SSTab1")->findChild<QTabBar*>();
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
        } else {
            static const char keys[] = {'y', 'm', 'n', 'o', 'k', 'f'};
            QTest::keyClick(&w(), keys[page], Qt::AltModifier);
        }
    }

    // Keys and pointer moves in the About window, possibly opening the credits, which
    // are closed again after a few ticks; then About is closed.
    void useAboutWindow()
    {
        QTimer::singleShot(0, this, [this] {
            auto* about = qobject_cast<frmAbout*>(QApplication::activeModalWidget());
            if (!about)
                return;
            static const Qt::Key keys[] = {Qt::Key_V,     Qt::Key_U, Qt::Key_Q,
                                           Qt::Key_Shift, Qt::Key_A, Qt::Key_Space};
            for (int i = pick(12); i > 0 && about->isVisible(); --i) {
                if (pick(4) == 0) {
                    movePointerOver(about->findChild<QLabel*>("picIcon"),
                                    {random.generateDouble(), random.generateDouble()});
                    continue;
                }
                QTimer::singleShot(0, this, [this] {
                    if (auto* credits =
                            qobject_cast<frmMarquee*>(QApplication::activeModalWidget())) {
                        auto* timer = credits->findChild<QTimer*>("Timer1");
                        for (int t = pick(300); t > 0; --t)
                            tick(timer);
                        credits->close();
                    }
                });
                QTest::keyClick(about, keys[pick(6)]);
            }
            if (about->isVisible())
                QTest::keyClick(about, pick(2) ? Qt::Key_Escape : Qt::Key_Return);
        });
        chooseMenuItem(&w(), "mnuAbout");
    }

    void act()
    {
        if (pick(6) == 0) {
            const int page = pick(6);
            lastAction = QStringLiteral("page %1").arg(page);
            showPage(page);
            return;
        }
        switch (w().findChild<SSTab*>("SSTab1")->Tab()) {
        case 1:
            switch (pick(8)) {
            case 0:
                lastAction = "departure";
                clickListItem(c.lstCities, pick(c.lstCities->ListCount()));
                break;
            case 1:
            case 2:
                lastAction = "destination";
                clickRandomRow(c.MSFlxCityMile);
                break;
            case 3:
                lastAction = "trip line";
                if (c.lstSegments->ListCount() > 0)
                    clickListItem(c.lstSegments, pick(c.lstSegments->ListCount()));
                break;
            case 4:
                lastAction = "remove";
                clickButton(c.cmdRemove);
                break;
            case 5:
                lastAction = "every trip line";
                c.lstSegments->widget()->setFocus();
                QTest::keySequence(c.lstSegments->widget(), QKeySequence::SelectAll);
                break;
            case 6:
                lastAction = "delete";
                c.lstSegments->widget()->setFocus();
                QTest::keyClick(c.lstSegments->widget(), Qt::Key_Delete);
                break;
            default:
                lastAction = "clear";
                if (pick(3) == 0)
                    clickButton(c.cmdClearMileage);
                break;
            }
            break;
        case 2:
            lastAction = "alternate";
            clickRandomRow(c.MSFlxGridAlternate);
            break;
        case 3:
            lastAction = "booklet";
            if (pick(3) == 0)
                QTest::keyClick(&w(), pick(2) ? Qt::Key_Less : Qt::Key_Greater, Qt::AltModifier);
            else
                clickButton(pick(2) ? c.cmdBack : c.cmdFWD);
            break;
        case 4: {
            lastAction = "ticket";
            clickButton(c.ticketButtons[pick(int(c.ticketButtons.size()))]);
            break;
        }
        case 5:
            switch (pick(4)) {
            case 0:
                lastAction = "state";
                clickListItem(c.lstMaps, pick(50));
                break;
            case 1:
                lastAction = "state key";
                c.lstMaps->widget()->setFocus();
                QTest::keyClick(c.lstMaps->widget(), pick(2) ? Qt::Key_Down : Qt::Key_Up);
                break;
            case 2:
                lastAction = "town";
                clickRandomRow(c.MSFlxGridAF);
                break;
            default:
                lastAction = "decode";
                clickRandomRow(c.MSFlxGridDecode);
                break;
            }
            break;
        default:
            switch (pick(8)) {
            case 0:
                lastAction = "about";
                useAboutWindow();
                break;
            case 1:
                lastAction = "help";
                w().findChild<QAction*>("mnuHelp")->trigger();
                break;
            case 2:
                lastAction = "glossary";
                w().findChild<QAction*>("mnuGlossary")->trigger();
                break;
            default: {
                lastAction = "reference";
                QMenu* menu = pick(2) ? w().findChild<QMenu*>("mnu24hr")
                                      : w().findChild<QMenu*>("mnuAlphabet");
                menu->actions()[pick(int(menu->actions().size()))]->trigger();
                break;
            }
            }
        }
    }

    void checkInvariants()
    {
        // The trip list shows the trip's lines in the list order, and the total is the sum of
        // the miles that end them; it is empty only when the list is. Remove is on only while
        // a line is highlighted.
        const Trip& trip = w().findChild<MileagePage*>()->trip();
        QCOMPARE(c.lstSegments->ListCount(), trip.size());
        qint64 sum = 0;
        for (int i = 0; i < c.lstSegments->ListCount(); ++i) {
            const QString line = c.lstSegments->List(i);
            if (i > 0)
                QVERIFY(!listOrderLess(line, c.lstSegments->List(i - 1)));
            sum += line.section('=', 1).trimmed().toLongLong();
        }
        const QString total = c.lblTTLMiles->text();
        if (total.isEmpty())
            QCOMPARE(trip.size(), 0);
        else
            QCOMPARE(total.toLongLong(), sum);
        if (c.cmdRemove->isEnabled())
            QVERIFY(!c.lstSegments->HighlightedPositions().isEmpty());

        const int page = w().findChild<BookletPage*>()->page();
        QVERIFY(page >= 0 && page <= BookletCursor::kLastPage);
        QCOMPARE(c.cmdBack->isEnabled(), page > 0);
        QCOMPARE(c.cmdFWD->isEnabled(), page < BookletCursor::kLastPage);

        int highlighted = 0;
        for (const QLabel* marker : std::as_const(c.markers))
            highlighted += marker->palette().color(QPalette::Window) == QColor(0xFF, 0xFF, 0);
        QVERIFY(highlighted <= 1);

        const int state = c.lstMaps->ListIndex();
        if (state >= 0) {
            const data::StateBlock block = data::stateBlock(state);
            QCOMPARE(c.MSFlxGridAF->Rows(), block.lastIndex + 2);
            QCOMPARE(c.MSFlxGridAF->TextMatrix(1, 0), QString(block.rows[0].city));
            QCOMPARE(c.MSFlxGridAF->TextMatrix(block.lastIndex + 1, 3),
                     QString(block.rows[block.lastIndex].airport));
        }
        // Whatever an action opened over the main window has closed again.
        QVERIFY(w().isVisible());
        const QWidget* modal = QApplication::activeModalWidget();
        QVERIFY2(!modal, modal ? qPrintable(modal->windowTitle() + " is still open") : "");
    }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        const auto find = [this]<typename T>(T*& control, const char* name) {
            control = fixture->find<T>(name);
            QVERIFY2(control, name);
        };
        find(c.lstCities, "lstCities");
        find(c.MSFlxCityMile, "MSFlxCityMile");
        find(c.lstSegments, "lstSegments");
        find(c.cmdRemove, "cmdRemove");
        find(c.cmdClearMileage, "cmdClearMileage");
        find(c.lblTTLMiles, "lblTTLMiles");
        find(c.MSFlxGridAlternate, "MSFlxGridAlternate");
        find(c.cmdBack, "cmdBack");
        find(c.cmdFWD, "cmdFWD");
        find(c.lstMaps, "lstMaps");
        find(c.MSFlxGridAF, "MSFlxGridAF");
        find(c.MSFlxGridDecode, "MSFlxGridDecode");
        c.ticketButtons.clear();
        c.markers.clear();
        for (char letter = 'A'; letter <= 'N'; ++letter) {
            c.ticketButtons << fixture->find<QPushButton>(qPrintable(QString("cmdTkt") + letter));
            c.markers << fixture->find<QLabel>(qPrintable(QString("lblTkt") + letter));
        }
        c.ticketButtons << fixture->find<QPushButton>("cmdTktSample")
                        << fixture->find<QPushButton>("cmdTKTPoints");
    }
    void cleanup() { fixture.reset(); }

    void randomActionsKeepTheInvariants()
    {
        // The seed is printed unsigned and read back unsigned, so that every seed replays.
        bool seedRead = true;
        const quint32 seed = qEnvironmentVariableIsSet("SKYLORE_SEED")
                                 ? qEnvironmentVariable("SKYLORE_SEED").toUInt(&seedRead)
                                 : QRandomGenerator::global()->generate();
        QVERIFY2(seedRead, "SKYLORE_SEED is not a number from 0 to 4294967295");
        const int actions = qEnvironmentVariableIsSet("SKYLORE_ACTIONS")
                                ? qEnvironmentVariableIntValue("SKYLORE_ACTIONS")
                                : 20000;
        qInfo("random use: seed %u, %d actions (replay with SKYLORE_SEED=%u)", seed, actions, seed);
        random.seed(seed);
        QMap<QString, int> done;
        for (int i = 0; i < actions; ++i) {
            act();
            ++done[lastAction];
            checkInvariants();
            if (QTest::currentTestFailed())
                QFAIL(qPrintable(QStringLiteral("after action %1 (%2), seed %3")
                                     .arg(i)
                                     .arg(lastAction)
                                     .arg(seed)));
            // The message box of a grid click before any departure is recorded, not shown.
            fixture->messages.clear();
        }
        QStringList summary;
        for (auto it = done.cbegin(); it != done.cend(); ++it)
            summary << QStringLiteral("%1 %2").arg(it.key()).arg(it.value());
        qInfo("actions: %s", qPrintable(summary.join(", ")));
        qInfo("trip lines at the end: %d", c.lstSegments->ListCount());
    }
};

QTEST_MAIN(TestRandomUse)
#include "test_random_use.moc"
