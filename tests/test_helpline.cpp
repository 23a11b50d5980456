// The help line: texts on pointer moves, the Finder grid's text on a click, and the
// tab strip emptying the line.
#include "MainWindowFixture.h"

#include "app/HelpLine.h"
#include "controls/SSTab.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabBar>
#include <QTest>

using namespace skylore;
using namespace skylore::testing;

namespace {

struct PageControls {
    int page;
    QStringList controls;
};

const QList<PageControls> kControlsWithTexts = {
    {1,
     {"lstCities", "MSFlxCityMile", "lstSegments", "cmdRemove", "lblTTLMiles", "cmdClearMileage"}},
    {2, {"MSFlxGridAlternate"}},
    {3, {"cmdBack", "cmdFWD", "picCOC"}},
    {4, {"cmdTktA",   "cmdTktB",      "cmdTktC",         "cmdTktD",          "cmdTktE",
         "cmdTktF",   "cmdTktG",      "cmdTktH",         "cmdTktI",          "cmdTktJ",
         "cmdTktK",   "cmdTktL",      "cmdTktM",         "cmdTktN",          "cmdTktSample",
         "imgTicket", "cmdTKTPoints", "lblTktSelection", "imgTicketSection", "txtTKT"}},
    {5, {"lstMaps", "imgState", "MSFlxGridDecode"}},
};

} // namespace

class TestHelpLine : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

    QString line() const { return fixture->find<QLabel>("lblHelp")->text(); }
    QString textFor(const char* name) const
    {
        return fixture->find<HelpLine>()->textFor(fixture->find<QWidget>(name));
    }
    void moveOver(const char* name, QPoint at = {})
    {
        auto* control = fixture->find<QWidget>(name);
        QVERIFY2(control && control->isVisible(), name);
        QTest::mouseMove(control, at.isNull() ? control->rect().center() : at);
    }

private slots:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void everyControlShowsItsText()
    {
        int count = 0;
        for (const PageControls& page : kControlsWithTexts) {
            fixture->find<SSTab>("SSTab1")->setTab(page.page);
            for (const QString& name : page.controls) {
                const QString text = textFor(qPrintable(name));
                QVERIFY2(!text.isEmpty(), qPrintable(name));
                moveOver(qPrintable(name));
                QCOMPARE(line(), text);
                QCOMPARE(fixture->find<QWidget>(qPrintable(name))->accessibleDescription(), text);
                ++count;
            }
        }
        QCOMPARE(count, 33);
    }

    void textsAreShownAsWritten_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("text");
        QTest::newRow("cmdTktN")
            << "cmdTktN"
            << "Click on this button to view a completed sample aiirline ticket.";
        QTest::newRow("MSFlxGridDecode")
            << "MSFlxGridDecode"
            << "Scroll to find the city/airport name for a 3 letter code.";
        QTest::newRow("picCOC") << "picCOC"
                                << "This is the Contract of Carriage booklet.";
    }

    void textsAreShownAsWritten()
    {
        QFETCH(QString, control);
        QFETCH(QString, text);
        QCOMPARE(textFor(qPrintable(control)), text);
        QVERIFY(textFor("cmdRemove").contains("subtract it's mileage"));
    }

    void controlsWithoutTextsLeaveTheLine()
    {
        fixture->find<SSTab>("SSTab1")->setTab(4);
        moveOver("cmdTktA");
        const QString text = line();
        moveOver("lblTktClick");
        moveOver("lblTktA");
        QCOMPARE(line(), text);
        fixture->find<SSTab>("SSTab1")->setTab(5);
        moveOver("MSFlxGridAF");
        QCOMPARE(line(), text);
    }

    void disabledButtonsStillExplainThemselves()
    {
        fixture->find<SSTab>("SSTab1")->setTab(1);
        QVERIFY(!fixture->find<QPushButton>("cmdRemove")->isEnabled());
        moveOver("cmdRemove");
        QCOMPARE(line(), textFor("cmdRemove"));
    }

    // A page chosen by its access key takes the keyboard to its first control, whose text the
    // line then shows, as it shows the text of every control the focus moves to.
    void keyboardFocusShowsItsControlsText_data()
    {
        QTest::addColumn<char>("key");
        QTest::addColumn<int>("page");
        QTest::addColumn<QString>("focused");
        QTest::newRow("Mileage") << 'm' << 1 << "lstCities";
        QTest::newRow("Contract of Carriage") << 'o' << 3 << "picCOC"; // the booklet, read by line
        QTest::newRow("Airline Ticket Tutorial") << 'k' << 4 << "cmdTktA";
        QTest::newRow("Airport Finder") << 'f' << 5 << "lstMaps";
    }

    void keyboardFocusShowsItsControlsText()
    {
        QFETCH(char, key);
        QFETCH(int, page);
        QFETCH(QString, focused);
        fixture->find<SSTab>("SSTab1")->setTab(2);
        moveOver("MSFlxGridAlternate");
        QTest::keyClick(&fixture->window(), key, Qt::AltModifier);
        QCOMPARE(fixture->find<SSTab>("SSTab1")->Tab(), page);
        QCOMPARE(QApplication::focusWidget(), fixture->find<QWidget>(qPrintable(focused)));
        QCOMPARE(line(), textFor(qPrintable(focused)));
    }

    // The Finder reads as a state, then its towns, then the decoder; the towns grid shows its
    // text on a click only, so the focus passing through it leaves the line alone.
    void tabFollowsTheFinderAsItReads()
    {
        QTest::keyClick(&fixture->window(), 'f', Qt::AltModifier);
        const QString stateText = line();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture->find<QWidget>("MSFlxGridAF"));
        QCOMPARE(line(), stateText);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), fixture->find<QWidget>("MSFlxGridDecode"));
        QCOMPARE(line(), textFor("MSFlxGridDecode"));
        // The page's access key again, from its own grid: back to its first control.
        QTest::keyClick(QApplication::focusWidget(), 'f', Qt::AltModifier);
        QCOMPARE(QApplication::focusWidget(), fixture->find<QWidget>("lstMaps"));
        QCOMPARE(line(), stateText);
    }

    // The focus the mouse moves (a click on the tab strip hides the page that had it) leaves
    // the line as the click left it: empty.
    void pageChangesByMouseEmptyTheLine()
    {
        QTest::keyClick(&fixture->window(), 'm', Qt::AltModifier);
        QCOMPARE(line(), textFor("lstCities"));
        QTabBar* bar = fixture->find<SSTab>("SSTab1")->findChild<QTabBar*>();
        for (int page : {5, 1}) {
            QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(page).center());
            QCOMPARE(fixture->find<SSTab>("SSTab1")->Tab(), page);
            QCOMPARE(line(), QString());
        }
    }

    void twoLineTextFitsTheWindow()
    {
        QLabel* help = fixture->find<QLabel>("lblHelp");
        const QRect inClient(help->mapTo(fixture->window().centralWidget(), QPoint(0, 0)),
                             help->size());
        QVERIFY(fixture->window().centralWidget()->rect().contains(inClient));
        QVERIFY(help->toolTip().startsWith("As you move the cursor"));
    }
};

QTEST_MAIN(TestHelpLine)
#include "test_helpline.moc"
