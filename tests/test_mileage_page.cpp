// The Mileage page driven through its real controls: departure list, destination grid,
// trip list, total, Remove and Clear Trip Total.
#include "MainWindowFixture.h"

#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "mileage/MileagePage.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

using namespace skylore;
using namespace skylore::testing;

namespace {
constexpr int kAberdeen = 0;
constexpr int kAbilene = 1;
constexpr int kAkron = 3;
constexpr int kLast = 413;
} // namespace

class TestMileagePage : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    MileagePage* page = nullptr;
    ListBox* lstCities = nullptr;
    FlexGrid* grid = nullptr;
    ListBox* lstSegments = nullptr;
    QPushButton* cmdRemove = nullptr;

    void selectDeparture(int position) { selectListItem(lstCities, position); }
    // Clicks the destination row whose first cell reads `destination`; false if none.
    bool addLeg(const QString& destination, int col = 0)
    {
        for (int r = 0; r < grid->Rows(); ++r) {
            if (grid->TextMatrix(r, 0) == destination) {
                clickCell(grid, r, col);
                return true;
            }
        }
        return false;
    }
    QString total() const { return fixture->find<QLabel>("lblTTLMiles")->text(); }
    QStringList lines() const { return items(lstSegments); }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->find<SSTab>("SSTab1")->setTab(1);
        page = fixture->find<MileagePage>();
        lstCities = fixture->find<ListBox>("lstCities");
        grid = fixture->find<FlexGrid>("MSFlxCityMile");
        lstSegments = fixture->find<ListBox>("lstSegments");
        cmdRemove = fixture->find<QPushButton>("cmdRemove");
    }
    void cleanup() { fixture.reset(); }

    void gridClickBeforeAnyDepartureOnlyShowsTheMessage()
    {
        clickCell(grid, 0, 0);
        QCOMPARE(fixture->messages.size(), 1);
        QCOMPARE(fixture->messages[0].title, QString("Skylore - USA"));
        QCOMPARE(fixture->messages[0].text, QString("Choose a departure city first"));
        QVERIFY(lines().isEmpty());
        QCOMPARE(total(), QString());
        QVERIFY(!cmdRemove->isEnabled());
    }

    void selectingADepartureFillsTheGrid()
    {
        selectDeparture(kAberdeen);
        QCOMPARE(grid->Rows(), 2);
        QCOMPARE(grid->TextMatrix(0, 0), QString("Minneapolis MN"));
        QCOMPARE(grid->TextMatrix(0, 1), QString("257"));
        QCOMPARE(grid->TextMatrix(1, 0), QString("Pierre SD"));
        QCOMPARE(grid->TextMatrix(1, 1), QString("118"));
        QCOMPARE(grid->ColWidth(0), 2500);
        QCOMPARE(grid->ColWidth(1), 600);
        QCOMPARE(grid->FixedCols(), 0);
        QVERIFY(fixture->window().cursor().shape() == Qt::ArrowCursor);
    }

    void addingLegsKeepsTheListSortedAndTotals()
    {
        selectDeparture(kAberdeen);
        QVERIFY(addLeg("Minneapolis MN"));
        const QString first = "Aberdeen SD  -  Minneapolis MN  =  257";
        QCOMPARE(lines(), QStringList{first});
        QCOMPARE(total(), QString("257"));
        QVERIFY(addLeg("Pierre SD", 1)); // either column names the row
        QCOMPARE(lines(), (QStringList{first, "Aberdeen SD  -  Pierre SD  =  118"}));
        QCOMPARE(total(), QString("375"));
        // The pair's destination stays highlighted, and no column has become fixed.
        QCOMPARE(grid->Row(), 1);
        QCOMPARE(grid->Col(), 0);
        QCOMPARE(grid->FixedCols(), 0);
        QVERIFY(fixture->messages.isEmpty());
    }

    void linesFromManyDeparturesSortByTheWholeLine()
    {
        selectDeparture(kAkron);
        QVERIFY(addLeg("Tuscon AZ"));
        QCOMPARE(lines().last(), QString("Akron OH  -  Tuscon AZ  =  1740"));
        // The leg knows its airports, for the trip planner, though no city is named "Tuscon".
        QCOMPARE(page->trip().leg(0).fromCode, QString("CAK"));
        QCOMPARE(page->trip().leg(0).toCode, QString("TUS"));
        selectDeparture(kAbilene);
        QCOMPARE(lines().size(), 1); // another departure keeps the trip
        QVERIFY(addLeg("Dallas TX"));
        QCOMPARE(lines(), (QStringList{"Abilene TX  -  Dallas TX  =  163",
                                       "Akron OH  -  Tuscon AZ  =  1740"}));
        QCOMPARE(total(), QString("1903"));
    }

    void sameRowTwiceCountsTwice()
    {
        selectDeparture(kAberdeen);
        QVERIFY(addLeg("Pierre SD"));
        QVERIFY(addLeg("Pierre SD"));
        QCOMPARE(lines().size(), 2);
        QCOMPARE(lines()[0], lines()[1]);
        QCOMPARE(total(), QString("236"));
    }

    void removeAndClear()
    {
        selectDeparture(kAberdeen);
        QVERIFY(addLeg("Minneapolis MN"));
        QVERIFY(addLeg("Pierre SD"));
        QVERIFY(!cmdRemove->isEnabled());
        clickListItem(lstSegments, 0);
        QVERIFY(cmdRemove->isEnabled());
        QTest::mouseClick(cmdRemove, Qt::LeftButton);
        QCOMPARE(lines(), QStringList{"Aberdeen SD  -  Pierre SD  =  118"});
        QCOMPARE(total(), QString("118"));
        QVERIFY(!cmdRemove->isEnabled());
        QCOMPARE(lstSegments->ListIndex(), -1);

        // Remove with nothing highlighted (Delete in the trip list) changes nothing, and the
        // button stays off.
        QTest::keyClick(lstSegments->widget(), Qt::Key_Delete);
        QCOMPARE(lines().size(), 1);
        QVERIFY(!cmdRemove->isEnabled());

        clickListItem(lstSegments, 0);
        // An access key presses the button the way a click does, after its short animation.
        QTest::keyClick(&fixture->window(), 'e', Qt::AltModifier);
        QTRY_VERIFY(lines().isEmpty());
        QCOMPARE(total(), QString("0")); // removing down to nothing leaves a number

        QVERIFY(addLeg("Pierre SD"));
        clickListItem(lstSegments, 0);
        QTest::keyClick(&fixture->window(), 'l', Qt::AltModifier); // Clear Trip Total
        QTRY_VERIFY(lines().isEmpty());
        QCOMPARE(total(), QString());
        QVERIFY(!cmdRemove->isEnabled());
        QCOMPARE(grid->Rows(), 2); // the grid and departure stay
        QVERIFY(addLeg("Minneapolis MN"));
        QCOMPARE(total(), QString("257"));
        QVERIFY(fixture->messages.isEmpty());
    }

    // The trip list's keys: Delete removes the highlighted line as Remove does; Ctrl+C copies
    // the highlighted line, and after Ctrl+A every line with the total beneath.
    void tripListKeys()
    {
        selectDeparture(kAberdeen);
        QVERIFY(addLeg("Minneapolis MN"));
        QVERIFY(addLeg("Pierre SD"));
        QVERIFY(addLeg("Pierre SD"));
        const QStringList trip = lines();
        lstSegments->widget()->setFocus();
        QClipboard* clipboard = QGuiApplication::clipboard();

        clickListItem(lstSegments, 0);
        QTest::keySequence(lstSegments->widget(), QKeySequence::Copy);
        QCOMPARE(clipboard->text(), trip[0]);

        QTest::keySequence(lstSegments->widget(), QKeySequence::SelectAll);
        QCOMPARE(lstSegments->HighlightedItems(), trip);
        QTest::keySequence(lstSegments->widget(), QKeySequence::Copy);
        QCOMPARE(clipboard->text(), (trip + QStringList{"Trip Total: 493"}).join('\n'));

        clickListItem(lstSegments, 2);
        QTest::keyClick(lstSegments->widget(), Qt::Key_Delete);
        QCOMPARE(lines(), trip.mid(0, 2));
        QCOMPARE(total(), QString("375"));
        QVERIFY(!cmdRemove->isEnabled());
        QVERIFY(lstSegments->HighlightedPositions().isEmpty());
    }

    // After Ctrl+A, Remove is on and takes out every highlighted line, by its button, its
    // access key or Delete; the total drops by each line's miles.
    void removingEveryHighlightedLine_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("Remove button") << "button";
        QTest::newRow("access key") << "Alt+E";
        QTest::newRow("Delete") << "Delete";
    }

    void removingEveryHighlightedLine()
    {
        QFETCH(QString, how);
        selectDeparture(kAberdeen);
        QVERIFY(addLeg("Minneapolis MN"));
        QVERIFY(addLeg("Pierre SD"));
        selectDeparture(kAkron);
        QVERIFY(addLeg("Tuscon AZ"));
        lstSegments->widget()->setFocus();
        QTest::keySequence(lstSegments->widget(), QKeySequence::SelectAll);
        QVERIFY(cmdRemove->isEnabled());
        if (how == "button")
            QTest::mouseClick(cmdRemove, Qt::LeftButton);
        else if (how == "Alt+E")
            QTest::keyClick(&fixture->window(), 'e', Qt::AltModifier);
        else
            QTest::keyClick(lstSegments->widget(), Qt::Key_Delete);
        QTRY_VERIFY(lines().isEmpty());
        QCOMPARE(total(), QString("0"));
        QVERIFY(!cmdRemove->isEnabled());
    }

    // A line that gets the focus from the keyboard is highlighted, so Remove and Delete act
    // on what the focus shows; a mouse click highlights only the line it hits.
    void focusedLineIsHighlighted_data()
    {
        QTest::addColumn<Qt::FocusReason>("reason");
        QTest::addColumn<int>("highlighted");
        QTest::newRow("Tab") << Qt::TabFocusReason << 0;
        QTest::newRow("Shift+Tab") << Qt::BacktabFocusReason << 0;
        QTest::newRow("mouse") << Qt::MouseFocusReason << -1;
    }

    void focusedLineIsHighlighted()
    {
        QFETCH(Qt::FocusReason, reason);
        QFETCH(int, highlighted);
        selectDeparture(kAberdeen);
        QVERIFY(addLeg("Minneapolis MN"));
        QVERIFY(addLeg("Pierre SD"));
        grid->widget()->setFocus();
        lstSegments->widget()->setFocus(reason);
        QCOMPARE(lstSegments->ListIndex(), highlighted);
        QCOMPARE(cmdRemove->isEnabled(), highlighted >= 0);
        if (highlighted < 0)
            return;
        QTest::keyClick(lstSegments->widget(), Qt::Key_Delete);
        QCOMPARE(lines(), QStringList{"Aberdeen SD  -  Pierre SD  =  118"});
        QCOMPARE(total(), QString("118"));
        // The removed line takes the focus with it: no line shows a focus it does not have.
        QVERIFY(!itemView(lstSegments)->currentIndex().isValid());
        QTest::keyClick(lstSegments->widget(), Qt::Key_Down);
        QCOMPARE(lstSegments->ListIndex(), 0);
        QVERIFY(cmdRemove->isEnabled());
    }

    void clicksThatNameNoPairAddNothing()
    {
        selectDeparture(kAberdeen);
        clickBelowLastRow(grid);
        QVERIFY(lines().isEmpty());
        // The last city has every pair stored under an earlier city: its grid is empty.
        selectDeparture(kLast);
        QCOMPARE(grid->Rows(), 0);
        clickBelowLastRow(grid);
        QVERIFY(lines().isEmpty());
        QCOMPARE(total(), QString());
        QVERIFY(fixture->messages.isEmpty());
    }

    void keyboardSelectionReloadsTheGrid()
    {
        selectDeparture(kAberdeen);
        lstCities->widget()->setFocus();
        QTest::keyClick(lstCities->widget(), Qt::Key_Down);
        QCOMPARE(lstCities->ListIndex(), kAbilene);
        QCOMPARE(grid->Rows(), 5);
        QCOMPARE(grid->TextMatrix(2, 0), QString("Dallas TX"));
    }
};

QTEST_MAIN(TestMileagePage)
#include "test_mileage_page.moc"
