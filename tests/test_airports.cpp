// The Alternate Airports page and the Airport Finder page through their real controls.
#include "MainWindowFixture.h"

#include "airports/AirportFinderPage.h"
#include "airports/AlternatesPage.h"
#include "airports/TownSearch.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "data/finder.h"
#include "data/iata.h"
#include "data/states.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QTest>
#include <QWindow>

using namespace skylore;
using namespace skylore::testing;

namespace {
constexpr int kAlabama = 0;
constexpr int kCalifornia = 4;
constexpr int kColorado = 5;
constexpr int kTexas = 42;
constexpr int kWashington = 46;
constexpr int kNebraska = 26;

QStringList rowOf(const FlexGrid* grid, int row)
{
    QStringList cells;
    for (int c = 0; c < grid->Cols(); ++c)
        cells << grid->TextMatrix(row, c);
    return cells;
}
} // namespace

class TestAirports : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    AirportFinderPage* finder = nullptr;
    ListBox* lstMaps = nullptr;
    FlexGrid* townGrid = nullptr;

    void selectState(int position) { selectListItem(lstMaps, position); }

    QDialog* findTownWindow() const { return fixture->window().findChild<QDialog*>("frmFindTown"); }

    // A window that closes is unloaded.
    static bool closed(const QPointer<QDialog>& window)
    {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return window.isNull();
    }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->find<SSTab>("SSTab1")->setTab(5);
        finder = fixture->find<AirportFinderPage>();
        lstMaps = fixture->find<ListBox>("lstMaps");
        townGrid = fixture->find<FlexGrid>("MSFlxGridAF");
    }
    void cleanup() { fixture.reset(); }

    void alternatesFromStartUp()
    {
        const FlexGrid* grid = fixture->find<FlexGrid>("MSFlxGridAlternate");
        QCOMPARE(grid->Rows(), 26);
        QCOMPARE(rowOf(grid, 0),
                 (QStringList{"Original Airport ", "Alternate Airport ", "Land Miles"}));
        QCOMPARE(rowOf(grid, 1), (QStringList{"Akron/Canton OH", "Cleveland OH", "34"}));
        QCOMPARE(rowOf(grid, 25), (QStringList{"Chicago IL", "Bloomington IL", "135"}));
        QCOMPARE(rowOf(grid, 3), (QStringList{"Albany NY", "Buffalo NY", "260"}));
        // The widths set after the header string are the ones that stand.
        QCOMPARE(QList<int>({grid->ColWidth(0), grid->ColWidth(1), grid->ColWidth(2)}),
                 QList<int>({2445, 2445, 1140}));
        for (int c = 0; c < 3; ++c)
            QVERIFY(grid->ColAlignment(c) & Qt::AlignLeft);
    }

    void decoderFromStartUp()
    {
        const FlexGrid* grid = fixture->find<FlexGrid>("MSFlxGridDecode");
        QCOMPARE(grid->Rows(), data::kDecodeCount);
        QCOMPARE(grid->FixedRows(), 0);
        QCOMPARE(rowOf(grid, 0), (QStringList{"ABE", "Allentown - Bethlehem - Easton "
                                                     "International Airport - A.B.E. Airport"}));
        int bmg = 0;
        while (bmg < grid->Rows() && grid->TextMatrix(bmg, 0) != "BMG")
            ++bmg;
        QCOMPARE(grid->TextMatrix(bmg, 1),
                 QString("Bloomington - Monroe County Municipal Airport - Kister's Field"));
        // The published table ends at CHA; the rows after it go on from A to Z.
        QCOMPARE(rowOf(grid, grid->Rows() - 1),
                 (QStringList{data::kDecode[data::kDecodeCount - 1].code,
                              data::kDecode[data::kDecodeCount - 1].name}));
        QVERIFY(QString(data::kDecode[data::kDecodeCount - 1].code) > "CHA");
        QCOMPARE(grid->ColWidth(0), 600);
        QCOMPARE(grid->ColWidth(1), 5000);
    }

    void stateListFromStartUp()
    {
        QCOMPARE(lstMaps->ListCount(), 50);
        QCOMPARE(lstMaps->List(0), QString("Alabama"));
        QCOMPARE(lstMaps->List(49), QString("Wyoming"));
        QCOMPARE(lstMaps->ListIndex(), -1);
        QCOMPARE(townGrid->Rows(), 2);
        QCOMPARE(rowOf(townGrid, 0), QStringList(4, QString()));
    }

    void selectingAStateFillsMapAndGrid_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("rows");
        QTest::addColumn<QStringList>("first");
        QTest::addColumn<QStringList>("last");
        QTest::newRow("Alabama") << kAlabama << 182 << QStringList{"Abbeville", "30", "NE", "DHN"}
                                 << QStringList{"York", "34", "NE", "MEI"};
        QTest::newRow("California")
            << kCalifornia << 801 << QStringList{"Adelanto", "43", "NE", "ONT"}
            << QStringList{"Yucca Valley", "30", "N", "PSP"};
        QTest::newRow("Colorado") << kColorado << 137
                                  << QStringList{"Acres Green", "20", "SW", "DEN"}
                                  << QStringList{"Yuma", "105", "NE", "DEN"};
    }

    void selectingAStateFillsMapAndGrid()
    {
        QFETCH(int, position);
        QFETCH(int, rows);
        QFETCH(QStringList, first);
        QFETCH(QStringList, last);
        selectState(position);
        const FlexGrid* grid = townGrid;
        QCOMPARE(grid->Rows(), rows + 1);
        QCOMPARE(rowOf(grid, 0),
                 (QStringList{"City" + QString(46, ' '), "Miles  ", "Direction", "Airport"}));
        QCOMPARE(rowOf(grid, 1), first);
        QCOMPARE(rowOf(grid, rows), last);
        QCOMPARE(fixture->find<QLabel>("imgState")->pixmap().deviceIndependentSize().toSize(),
                 QSize(325, 205));
        // The header string's widths replace whatever the loader set.
        const QList<int> widths = {grid->ColWidth(0), grid->ColWidth(1), grid->ColWidth(2),
                                   grid->ColWidth(3)};
        QVERIFY(widths != QList<int>({2600, 600, 600, 700}));
        QVERIFY(widths[0] > 3 * widths[2]);
        for (int c = 0; c < 4; ++c)
            QVERIFY(grid->ColAlignment(c) & Qt::AlignLeft);
        QVERIFY(fixture->window().cursor().shape() == Qt::ArrowCursor);
    }

    void reselectingReplacesTheRows()
    {
        selectState(kAlabama);
        selectState(kCalifornia);
        QCOMPARE(townGrid->Rows(), 802);
        for (int r = 1; r < townGrid->Rows(); ++r)
            QVERIFY(townGrid->TextMatrix(r, 3) != "DHN");
        // Selecting the same state again leaves one copy: the list raises no Click for
        // an unchanged selection, so raise it as a second selection would.
        Q_EMIT finder->findChild<ListBox*>("lstMaps")->Click();
        QCOMPARE(townGrid->Rows(), 802);
    }

    void quotedRowsAndNumberTexts_data()
    {
        QTest::addColumn<int>("position");
        QTest::addColumn<int>("row");
        QTest::addColumn<QStringList>("cells");
        QTest::newRow("Pasadena BUR")
            << kCalifornia << 517 << QStringList{"Pasadena", "15", "SE", "BUR"};
        QTest::newRow("Pasadena LAX")
            << kCalifornia << 518 << QStringList{"Pasadena", "21", "NE", "LAX"};
        QTest::newRow("one digit")
            << kAlabama << 134 << QStringList{"Phenix City", "5", "W", "CSG"};
        QTest::newRow("three digits")
            << kAlabama << 36 << QStringList{"Centre", "105", "SE", "HSV"};
        QTest::newRow("longest") << 1 << 19 << QStringList{"Mcarthy", "250", "NE", "ANC"};
    }

    void quotedRowsAndNumberTexts()
    {
        QFETCH(int, position);
        QFETCH(int, row);
        QFETCH(QStringList, cells);
        selectState(position);
        QCOMPARE(rowOf(townGrid, row), cells);
    }

    void keyboardSelectsAState()
    {
        lstMaps->widget()->setFocus();
        QTest::keyClicks(lstMaps->widget(), "tex");
        QCOMPARE(lstMaps->ListIndex(), kTexas);
        QCOMPARE(townGrid->TextMatrix(1, 3).size(), 3);
        const QString texasFirst = townGrid->TextMatrix(1, 0);
        QTest::keyClick(lstMaps->widget(), Qt::Key_Down);
        QCOMPARE(lstMaps->ListIndex(), kTexas + 1);
        QVERIFY(townGrid->TextMatrix(1, 0) != texasFirst);
    }

    void typingInTheGridsFindsRows_data()
    {
        QTest::addColumn<QString>("gridName");
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("found");
        QTest::newRow("decoder") << "MSFlxGridDecode"
                                 << "bos"
                                 << "BOS";
        QTest::newRow("decoder past the published rows") << "MSFlxGridDecode"
                                                         << "sea"
                                                         << "SEA";
        QTest::newRow("alternates") << "MSFlxGridAlternate"
                                    << "bu"
                                    << "Buffalo NY";
        QTest::newRow("finder") << "MSFlxGridAF"
                                << "pas"
                                << "Pasadena";
    }

    void typingInTheGridsFindsRows()
    {
        QFETCH(QString, gridName);
        QFETCH(QString, typed);
        QFETCH(QString, found);
        selectState(kCalifornia);
        auto* grid = fixture->window().findChild<FlexGrid*>(gridName);
        QTest::keyClicks(grid->widget(), typed);
        QCOMPARE(grid->TextMatrix(grid->Row(), 0), found);
    }

    void townSearch_data()
    {
        // `including`: towns found, in the order listed.
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QStringList>("including");
        QTest::addColumn<QStringList>("excluding");
        QTest::newRow("one name, many states in list order")
            << "bellevue" << QStringList{"Bellevue NE", "Bellevue WA", "Bellevue WI"}
            << QStringList{"Kirkland WA"};
        QTest::newRow("St. finds Saint")
            << "St. Louis" << QStringList{"Saint Louis MI", "Saint Louis Park MN", "St. Louis MO"}
            << QStringList{"East Saint Louis IL", "Lake Saint Louis MO"};
        QTest::newRow("Saint finds St., case ignored")
            << "SAINT LOUIS" << QStringList{"Saint Louis MI", "St. Louis MO"}
            << QStringList{"Stamford CT"};
        QTest::newRow("St without a dot")
            << "st louis" << QStringList{"Saint Louis MI", "St. Louis MO"} << QStringList{};
        QTest::newRow("St as typed so far")
            << "st" << QStringList{"Saint Louis MI", "St. Louis MO", "Stamford CT"}
            << QStringList{"East Saint Louis IL"};
        QTest::newRow("blank") << "  " << QStringList{} << QStringList{"Abbeville AL"};
        QTest::newRow("no such town") << "Xqz" << QStringList{} << QStringList{};
    }

    // Each match names a town of its state's block, found at its first row; a town near two
    // airports is listed once.
    void townSearch()
    {
        QFETCH(QString, typed);
        QFETCH(QStringList, including);
        QFETCH(QStringList, excluding);
        QStringList found;
        for (const TownMatch& m : TownSearch().matching(typed)) {
            const data::StateBlock block = data::stateBlock(m.position);
            QVERIFY(m.index >= 0 && m.index <= block.lastIndex);
            const QString city = QString::fromLatin1(block.rows[m.index].city);
            QCOMPARE(m.text, city + u' ' + QLatin1String(data::kStateCodes[m.position]));
            QVERIFY(m.index == 0 || city != QLatin1String(block.rows[m.index - 1].city));
            QVERIFY2(!found.contains(m.text), qPrintable(m.text));
            found << m.text;
        }
        qsizetype at = -1;
        for (const QString& town : including) {
            const qsizetype next = found.indexOf(town);
            QVERIFY2(next > at, qPrintable(town));
            at = next;
        }
        for (const QString& town : excluding)
            QVERIFY2(!found.contains(town), qPrintable(town));
    }

    // Ctrl+F anywhere in the main window opens the window over it; a name typed and Enter
    // show the town in the Airport Finder as a user finds it there.
    void findATownByKeyboard()
    {
        frmMain& w = fixture->window();
        w.findChild<SSTab*>("SSTab1")->setTab(1);
        QTest::keyClick(&w, Qt::Key_F, Qt::ControlModifier);
        QPointer<QDialog> box = findTownWindow();
        QVERIFY(box && box->isVisible());
        QVERIFY(!box->isModal());
        QCOMPARE(box->windowHandle()->transientParent(), w.windowHandle());
        auto* name = box->findChild<QLineEdit*>("txtTown");
        auto* towns = box->findChild<QListWidget*>("lstTowns");
        QTest::keyClicks(name, "kirkland");
        QVERIFY(towns->count() >= 1);
        while (towns->currentItem()->text() != "Kirkland WA") {
            const int before = towns->currentRow();
            QTest::keyClick(name, Qt::Key_Down);
            QVERIFY(towns->currentRow() == before + 1);
        }
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(closed(box));
        QCOMPARE(w.findChild<SSTab*>("SSTab1")->Tab(), 5);
        QCOMPARE(lstMaps->ListIndex(), kWashington);
        QCOMPARE(townGrid->TextMatrix(townGrid->Row(), 0), QString("Kirkland"));
        QCOMPARE(townGrid->TextMatrix(1, 0),
                 QLatin1String(data::stateBlock(kWashington).rows[0].city));
        const QAbstractItemView* view = itemView(townGrid);
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    }

    // The menu item opens the same window; a double-click chooses, and Esc closes.
    void findATownByMouse()
    {
        frmMain& w = fixture->window();
        w.findChild<QAction*>("mnuFindTown")->trigger();
        QPointer<QDialog> box = findTownWindow();
        QTest::keyClicks(box->findChild<QLineEdit*>("txtTown"), "bellevue");
        auto* towns = box->findChild<QListWidget*>("lstTowns");
        const QList<QListWidgetItem*> nebraska = towns->findItems("Bellevue NE", Qt::MatchExactly);
        QCOMPARE(nebraska.size(), 1);
        const QRect at = towns->visualItemRect(nebraska[0]);
        QTest::mouseClick(towns->viewport(), Qt::LeftButton, {}, at.center());
        QTest::mouseDClick(towns->viewport(), Qt::LeftButton, {}, at.center());
        QVERIFY(closed(box));
        QCOMPARE(lstMaps->ListIndex(), kNebraska);
        QCOMPARE(townGrid->TextMatrix(townGrid->Row(), 0), QString("Bellevue"));

        w.findChild<QAction*>("mnuFindTown")->trigger();
        box = findTownWindow();
        QVERIFY(box);
        QTest::keyClick(box->findChild<QLineEdit*>("txtTown"), Qt::Key_Escape);
        QVERIFY(closed(box));
        QCOMPARE(lstMaps->ListIndex(), kNebraska);
    }

    void gridClickChangesOnlyTheHelpLine()
    {
        selectState(kAlabama);
        const QStringList before = rowOf(townGrid, 10);
        clickCell(townGrid, 9, 0);
        QCOMPARE(fixture->find<QLabel>("lblHelp")->text(),
                 QString("Select a city from this list to find it's nearest airport."));
        QCOMPARE(lstMaps->ListIndex(), kAlabama);
        QCOMPARE(townGrid->Rows(), 183);
        QCOMPARE(rowOf(townGrid, 10), before);
    }
};

QTEST_MAIN(TestAirports)
#include "test_airports.moc"
