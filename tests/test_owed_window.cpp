// The What Am I Owed? window as a user works it: made only when first opened from the
// Utilities menu, a situation chosen and its values typed, the answer shown at once and said
// to a screen reader, only the boxes a situation needs shown, a bad value named, the answer
// copied, F1.
#include "MainWindowFixture.h"

#include "controls/Announcer.h"
#include "owed/OwedWindow.h"

#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

using namespace skylore;
using namespace skylore::testing;

class TestOwedWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    OwedWindow* owed = nullptr;

    template <typename T> T* control(const char* name) const
    {
        return owed->findChild<T*>(QString::fromLatin1(name));
    }
    void choose(OwedSituation situation)
    {
        auto* situations = control<QComboBox>("cboSituation");
        situations->setFocus();
        QTest::keyClick(situations, Qt::Key_Home);
        while (situations->currentData().toInt() != int(situation))
            QTest::keyClick(situations, Qt::Key_Down);
    }
    void type(const char* box, const QString& text)
    {
        auto* edit = control<QLineEdit>(box);
        edit->setFocus();
        edit->selectAll();
        QTest::keyClicks(edit, text);
    }
    QString answer() const { return control<QPlainTextEdit>("txtAnswer")->toPlainText(); }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        QVERIFY(!fixture->window().findChild<OwedWindow*>());
        chooseMenuItem(&fixture->window(), "mnuOwed");
        owed = fixture->window().findChild<OwedWindow*>();
        QVERIFY(owed);
        QVERIFY(QTest::qWaitForWindowExposed(owed));
    }
    void cleanup() { fixture.reset(); }

    void titleAndRulesDate()
    {
        QCOMPARE(owed->windowTitle(), QString("What Am I Owed?"));
        QCOMPARE(control<QLabel>("lblRulesAsOf")->text(),
                 QString("Rules as of December 18, 2026. A guide to the rules, not legal "
                         "advice."));
        // Opening it again brings back the same window.
        chooseMenuItem(&fixture->window(), "mnuOwed");
        QCOMPARE(fixture->window().findChildren<OwedWindow*>().size(), 1);
    }

    void answerFollowsWhatIsTyped()
    {
        choose(OwedSituation::Bumped);
        type("txtFare", "300");
        type("txtLate", "1:30");
        // At the key that completes it, not later: the answer needs no event loop.
        QVERIFY2(answer().contains("\nAmount: $600\n"), qPrintable(answer()));
        // 2:00 late is 400%: $1,200.
        type("txtLate", "2:00");
        QVERIFY2(answer().contains("\nAmount: $1,200\n"), qPrintable(answer()));
        // Abroad, 2:00 is still 200%.
        control<QCheckBox>("chkInternational")->click();
        QVERIFY2(answer().contains("\nAmount: $600\n"), qPrintable(answer()));
        QCOMPARE(owed->answerText(), answer());
    }

    void screenReaderHearsTheAnswer()
    {
        choose(OwedSituation::Bumped);
        type("txtFare", "300");
        type("txtLate", "1:30");
        auto* announcer = owed->findChild<Announcer*>();
        // The situation is named with its first answer, as the closed box does not say it.
        QTRY_COMPARE(announcer->lastAnnouncement(),
                     QString("Bumped from an oversold flight. Owed: 200% of the one-way fare, "
                             "up to $1,075, as the new flight is planned to arrive 1:30 late. "
                             "Amount: $600"));
        type("txtFare", "250");
        QTRY_COMPARE(announcer->lastAnnouncement(),
                     QString("Owed: 200% of the one-way fare, up to $1,075, as the new flight is "
                             "planned to arrive 1:30 late. Amount: $500"));
        // The answer box is named by its caption, for a screen reader that reads it.
        QCOMPARE(control<QPlainTextEdit>("txtAnswer")->accessibleName(), QString("Answer"));
        QCOMPARE(control<QLineEdit>("txtFare")->accessibleName(), QString("One-way fare (USD)"));
    }

    void onlyTheBoxesASituationNeeds()
    {
        auto* flight = control<QLineEdit>("txtFlightHours");
        choose(OwedSituation::Tarmac);
        QVERIFY(!control<QLineEdit>("txtFare")->isVisible());
        QVERIFY(control<QLineEdit>("txtLate")->isVisible());
        QVERIFY(!control<QComboBox>("cboPaid")->isVisible());
        choose(OwedSituation::BagDelayed);
        QVERIFY(!flight->isVisible());
        control<QCheckBox>("chkInternational")->click();
        QVERIFY(flight->isVisible());
        QCOMPARE(control<QLineEdit>("txtFare")->accessibleName(),
                 QString("Fee paid for the bag (USD)"));
        choose(OwedSituation::Cancelled);
        QVERIFY(control<QComboBox>("cboPaid")->isVisible());
    }

    void aBadValueIsNamed()
    {
        choose(OwedSituation::Bumped);
        type("txtFare", "-5");
        auto* problem = control<QLabel>("lblProblem");
        QVERIFY(problem->isVisible());
        QCOMPARE(problem->text(), QString("One-way fare (USD) needs an amount in dollars such as "
                                          "300 or 299.99, not '-5'"));
        QVERIFY(!answer().contains("Amount:"));
        type("txtFare", "300");
        QVERIFY(!problem->isVisible());
    }

    // Entered by Tab, a filled box still has its text selected, to be typed over; the
    // selection follows the focus so that a screen reader says the box's name (the Orca
    // scenario hears it).
    void tabIntoAFilledBoxSelectsIt()
    {
        choose(OwedSituation::Bumped);
        type("txtFare", "300");
        type("txtLate", "1:30");
        auto* fare = control<QLineEdit>("txtFare");
        QTest::keyClick(control<QLineEdit>("txtLate"), Qt::Key_Backtab);
        QVERIFY(fare->hasFocus());
        QTRY_COMPARE(fare->selectedText(), QString("300"));
        QTest::keyClicks(fare, "450");
        QVERIFY2(answer().contains("\nAmount: $900\n"), qPrintable(answer()));
    }

    void copyGivesTheWholeAnswer()
    {
        choose(OwedSituation::Cancelled);
        type("txtFare", "420");
        QTest::mouseClick(control<QPushButton>("cmdCopy"), Qt::LeftButton);
        const QString copied = QGuiApplication::clipboard()->text();
        QCOMPARE(copied, answer());
        QVERIFY(copied.contains("Citation: ") && copied.contains("Rules as of December 18, 2026"));
    }

    void f1OpensItsHelp()
    {
        QTest::keyClick(control<QComboBox>("cboSituation"), Qt::Key_F1);
        QCOMPARE(fixture->viewers.size(), 1);
        QCOMPARE(fixture->viewers[0]->commands,
                 QStringList("activateIdentifier skylore.owed;syncContents"));
    }
};

QTEST_MAIN(TestOwedWindow)
#include "test_owed_window.moc"
