// The Alternate Airports page and the Airport Finder page through their real controls.
#include "MainWindowFixture.h"

#include "airports/AirportFinderPage.h"
#include "airports/AlternatesPage.h"
#include "controls/Announcer.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "data/finder.h"
#include "data/generated/iata.h"
#include "data/states.h"

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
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

    static QStringList aroundCodes(const QTableWidget* around)
    {
        QStringList codes;
        for (int row = 0; row < around->rowCount(); ++row)
            codes << around->item(row, 0)->text();
        return codes;
    }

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

    // A ZIP code or an airport typed and Enter: the town's Finder row, or the airport's decoder
    // row, current and in view, as a user finds them there.
    void findAZipCodeOrAnAirport_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("answer");
        QTest::addColumn<QString>("grid");
        QTest::addColumn<QString>("row");
        QTest::newRow("ZIP code") << "68005"
                                  << "68005 Bellevue NE, ZIP code"
                                  << "MSFlxGridAF"
                                  << "Bellevue";
        QTest::newRow("airport code")
            << "SEA"
            << "SEA Seattle-Tacoma International Airport, Seattle WA, airport"
            << "MSFlxGridDecode"
            << "SEA";
        QTest::newRow("airport name")
            << "O'Hare"
            << "ORD Chicago O'Hare International Airport, Chicago IL, airport"
            << "MSFlxGridDecode"
            << "ORD";
    }
    void findAZipCodeOrAnAirport()
    {
        QFETCH(QString, typed);
        QFETCH(QString, answer);
        QFETCH(QString, grid);
        QFETCH(QString, row);
        frmMain& w = fixture->window();
        w.findChild<SSTab*>("SSTab1")->setTab(1);
        w.findChild<QAction*>("mnuFindTown")->trigger();
        QPointer<QDialog> box = findTownWindow();
        auto* name = box->findChild<QLineEdit*>("txtTown");
        QTest::keyClicks(name, typed);
        const QListWidgetItem* current = box->findChild<QListWidget*>("lstTowns")->currentItem();
        QVERIFY(current);
        QCOMPARE(current->data(Qt::AccessibleTextRole).toString(), answer);
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(closed(box));
        QCOMPARE(w.findChild<SSTab*>("SSTab1")->Tab(), 5);
        auto* shown = w.findChild<FlexGrid*>(grid);
        QCOMPARE(shown->TextMatrix(shown->Row(), 0), row);
        const QAbstractItemView* view = itemView(shown);
        QVERIFY(view->hasFocus());
        QVERIFY(view->viewport()->rect().contains(view->visualRect(view->currentIndex())));
    }

    // The highlighted town brings the airports around it: airline airports nearest first,
    // each with the miles to it and where it lies as seen from the town; an airport brings
    // the others around it. A name a letter off brings the towns a letter away under "Did you
    // mean".
    void findATownShowsTheAirportsAround()
    {
        frmMain& w = fixture->window();
        w.findChild<QAction*>("mnuFindTown")->trigger();
        QPointer<QDialog> box = findTownWindow();
        auto* name = box->findChild<QLineEdit*>("txtTown");
        auto* answers = box->findChild<QListWidget*>("lstTowns");
        auto* around = box->findChild<QTableWidget*>("lstAround");
        QTest::keyClicks(name, "Napa, CA");
        QCOMPARE(answers->currentItem()->text(), QString("Napa CA"));
        QCOMPARE(aroundCodes(around), (QStringList{"STS", "OAK", "SFO", "SMF", "SCK"}));
        QCOMPARE(around->horizontalHeaderItem(2)->text(), QString("From the town"));
        QCOMPARE(around->item(0, 2)->text(), QString("32 mi NW"));
        QCOMPARE(around->item(0, 2)->data(Qt::AccessibleTextRole).toString(),
                 QString("32 miles, lies NW"));
        QCOMPARE(around->item(0, 3)->text(), QString("airline airport"));
        // A current cell in the table would be reported to a screen reader as the focus, in
        // place of the answer being typed.
        QVERIFY(!around->currentIndex().isValid());
        QVERIFY(box->findChild<QLabel*>("lblMatches")->text().contains("1 match"));

        name->clear();
        QTest::keyClicks(name, "JFK");
        QCOMPARE(aroundCodes(around).first(2), (QStringList{"LGA", "EWR"}));
        QCOMPARE(around->horizontalHeaderItem(2)->text(), QString("From the airport"));

        name->clear();
        QTest::keyClicks(name, "Seatle");
        QCOMPARE(answers->accessibleName(), QString("Did you mean"));
        QCOMPARE(answers->currentItem()->text(), QString("Seattle WA"));
        QCOMPARE(aroundCodes(around).first(), QString("SEA"));
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(closed(box));
    }

    // A place outside the Finder's 50 states is found and says so; the Finder has no page to
    // show it on, so Show is off and Enter leaves the window open.
    void findATownOutsideTheFindersStates()
    {
        frmMain& w = fixture->window();
        w.findChild<QAction*>("mnuFindTown")->trigger();
        QPointer<QDialog> box = findTownWindow();
        auto* name = box->findChild<QLineEdit*>("txtTown");
        QTest::keyClicks(name, "Washington, D.C.");
        const QListWidgetItem* current = box->findChild<QListWidget*>("lstTowns")->currentItem();
        QCOMPARE(current->data(Qt::AccessibleTextRole).toString(),
                 QString("Washington DC, town; the Airport Finder's 50 states have no block for "
                         "District of Columbia"));
        QVERIFY(!box->findChild<QPushButton*>("cmdShow")->isEnabled());
        QCOMPARE(aroundCodes(box->findChild<QTableWidget*>("lstAround")).first(), QString("DCA"));
        QTest::keyClick(name, Qt::Key_Return);
        QVERIFY(box->isVisible());
        QCOMPARE(lstMaps->ListIndex(), -1);
        QTest::keyClick(name, Qt::Key_Escape);
        QVERIFY(closed(box));
    }

    // That nothing matches is said to a screen reader, which does not read the list while
    // the focus is in the box.
    void findATownSaysNothingMatches()
    {
        frmMain& w = fixture->window();
        w.findChild<QAction*>("mnuFindTown")->trigger();
        QPointer<QDialog> box = findTownWindow();
        auto* announcer = box->findChild<Announcer*>();
        QVERIFY(announcer);
        QTest::keyClicks(box->findChild<QLineEdit*>("txtTown"), "Xqz");
        QCOMPARE(announcer->lastAnnouncement(), QString("No town, ZIP code or airport matches."));
        QCOMPARE(box->findChild<QLabel*>("lblMatches")->text(), announcer->lastAnnouncement());
    }

    // The window fits a screen of 640 x 480, or of 1280 x 900 at twice the size, with its
    // title bar: it shrinks to fit, the lists first.
    void findATownFitsASmallScreen()
    {
        fixture->window().findChild<QAction*>("mnuFindTown")->trigger();
        const QSize least = findTownWindow()->minimumSizeHint();
        QVERIFY2(least.width() <= 600 && least.height() <= 400,
                 qPrintable(QStringLiteral("%1 x %2").arg(least.width()).arg(least.height())));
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
