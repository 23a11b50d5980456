// The ticket tutorial and the Contract of Carriage booklet through their real buttons.
#include "MainWindowFixture.h"

#include "controls/SSTab.h"
#include "data/ticket.h"
#include "tutorial/BookletPage.h"
#include "tutorial/TicketTutorialPage.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

using namespace skylore;
using namespace skylore::testing;

namespace {
const QColor kGrey(0x80, 0x80, 0x80);
const QColor kLightGrey(0xC0, 0xC0, 0xC0);
const QColor kWhite(0xFF, 0xFF, 0xFF);
const QColor kYellow(0xFF, 0xFF, 0x00);
const QColor kBlack(0x00, 0x00, 0x00);
constexpr int kA = 0;
constexpr int kB = 1;
constexpr int kC = 2;

QColor back(const QLabel* marker)
{
    return marker->palette().color(QPalette::Window);
}
QColor letter(const QLabel* marker)
{
    return marker->palette().color(QPalette::WindowText);
}
} // namespace

class TestTutorial : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    BookletPage* booklet = nullptr;

    template <typename T> T* lettered(const char* stem, int section) const
    {
        return fixture->find<T>(qPrintable(stem + QString(QChar('A' + section))));
    }
    QLabel* marker(int section) const { return lettered<QLabel>("lblTkt", section); }
    QPushButton* sectionButton(int section) const
    {
        return lettered<QPushButton>("cmdTkt", section);
    }
    template <typename T> T* find(const char* name) const { return fixture->find<T>(name); }

    // Only `highlighted` (or none, -1) is yellow with a black letter; the rest are grey
    // with light grey letters.
    void checkMarkers(int highlighted)
    {
        for (int i = 0; i < TicketTutorialPage::kSections; ++i) {
            const QLabel* m = marker(i);
            QVERIFY(m->isVisible());
            QCOMPARE(back(m), i == highlighted ? kYellow : kGrey);
            QCOMPARE(letter(m), i == highlighted ? kBlack : kLightGrey);
        }
    }
    void checkBookletInvariant()
    {
        QVERIFY(booklet->page() >= 0 && booklet->page() <= 11);
        QCOMPARE(find<QToolButton>("cmdBack")->isEnabled(), booklet->page() > 0);
        QCOMPARE(find<QToolButton>("cmdFWD")->isEnabled(), booklet->page() < 11);
    }
    void click(QAbstractButton* button) { QTest::mouseClick(button, Qt::LeftButton); }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        booklet = fixture->find<BookletPage>();
    }
    void cleanup() { fixture.reset(); }

    void tutorialAtStartUp()
    {
        for (int i = 0; i < TicketTutorialPage::kSections; ++i) {
            QCOMPARE(back(marker(i)), kGrey);
            QCOMPARE(letter(marker(i)), kWhite); // white letters only until the first click
        }
        QCOMPARE(sectionButton(kB)->text(), QString("B. Conjunction Tickets"));
        QCOMPARE(sectionButton(13)->text(), QString("N. Reissue Information"));
    }

    void sections_data()
    {
        QTest::addColumn<QList<int>>("clicks");
        QTest::addColumn<int>("shown");
        QTest::newRow("A") << QList<int>{kA} << kA;
        QTest::newRow("same button twice") << QList<int>{kC, kC} << kC;
        QTest::newRow("B after A") << QList<int>{kA, kB} << kB;
        QTest::newRow("N") << QList<int>{13} << 13;
    }

    void sections()
    {
        QFETCH(QList<int>, clicks);
        QFETCH(int, shown);
        fixture->find<SSTab>("SSTab1")->setTab(4);
        for (int section : clicks)
            click(sectionButton(section));
        checkMarkers(shown);
        QCOMPARE(find<QLabel>("lblTktSelection")->text(),
                 QString(data::kTicketSections[shown].title));
        QCOMPARE(find<QPlainTextEdit>("txtTKT")->toPlainText(),
                 QString(data::kTicketSections[shown].commentary));
        QCOMPARE(find<QLabel>("imgTicketSection")->pixmap().deviceIndependentSize().toSize(),
                 QSize(388, 96));
        QVERIFY(find<QPlainTextEdit>("txtTKT")->isReadOnly());
    }

    void givenTitles()
    {
        QCOMPARE(QString(data::kTicketSections[kA].title), QString("A. Issuing Airline"));
        QCOMPARE(QString(data::kTicketSections[kB].title), QString("B. Conjunction Ticket(s)"));
        QCOMPARE(QString(data::kTicketSections[kC].title), QString("C. Ticket Number"));
        QVERIFY(QString(data::kTicketSections[kC].commentary)
                    .startsWith("This is the ticket number, unique to every ticket."));
    }

    void importantPointsAfterASection()
    {
        fixture->find<SSTab>("SSTab1")->setTab(4);
        click(sectionButton(kB));
        click(find<QPushButton>("cmdTKTPoints"));
        checkMarkers(-1);
        QCOMPARE(find<QPlainTextEdit>("txtTKT")->toPlainText(), QString());
        QCOMPARE(find<QLabel>("lblTktSelection")->text(), QString("Important points to remember"));
        QVERIFY(!find<QLabel>("imgTicketSection")->pixmap().isNull());
    }

    void sampleTicketIsUndoneByTheNextSection()
    {
        fixture->find<SSTab>("SSTab1")->setTab(4);
        const QImage blank = find<QLabel>("imgTicket")->pixmap().toImage();
        click(find<QPushButton>("cmdTktSample"));
        QVERIFY(!find<QPlainTextEdit>("txtTKT")->isVisible());
        QVERIFY(!marker(kA)->isVisible());
        QVERIFY(find<QLabel>("imgTicket")->pixmap().toImage() != blank);
        QVERIFY(!find<QLabel>("lblTktSelection")->text().isEmpty());
        click(sectionButton(kC));
        QVERIFY(find<QPlainTextEdit>("txtTKT")->isVisible());
        QCOMPARE(find<QLabel>("imgTicket")->pixmap().toImage(), blank);
        checkMarkers(kC);
    }

    void tutorialKeepsItsStateAcrossPages()
    {
        fixture->find<SSTab>("SSTab1")->setTab(4);
        click(sectionButton(kA));
        fixture->find<SSTab>("SSTab1")->setTab(1);
        fixture->find<SSTab>("SSTab1")->setTab(4);
        checkMarkers(kA);
    }

    void bookletWalk()
    {
        fixture->find<SSTab>("SSTab1")->setTab(3);
        checkBookletInvariant();
        QCOMPARE(booklet->page(), 0);
        QList<QImage> seen{find<QLabel>("picCOC")->pixmap().toImage()};
        for (int page = 1; page <= 11; ++page) {
            click(find<QToolButton>("cmdFWD"));
            QCOMPARE(booklet->page(), page);
            checkBookletInvariant();
            seen << find<QLabel>("picCOC")->pixmap().toImage();
        }
        click(find<QToolButton>("cmdFWD")); // disabled: no effect
        QCOMPARE(booklet->page(), 11);
        for (int page = 10; page >= 0; --page) {
            click(find<QToolButton>("cmdBack"));
            QCOMPARE(booklet->page(), page);
            QCOMPARE(find<QLabel>("picCOC")->pixmap().toImage(), seen[page]);
            checkBookletInvariant();
        }
        click(find<QToolButton>("cmdFWD"));
        click(find<QToolButton>("cmdBack"));
        QCOMPARE(booklet->page(), 0);
        checkBookletInvariant();
    }

    void bookletAccessKeys()
    {
        fixture->find<SSTab>("SSTab1")->setTab(3);
        QTest::keyClick(&fixture->window(), Qt::Key_Less, Qt::AltModifier); // disabled
        QTest::qWait(200);
        QCOMPARE(booklet->page(), 0);
        QTest::keyClick(&fixture->window(), Qt::Key_Greater, Qt::AltModifier);
        QTRY_COMPARE(booklet->page(), 1);
        QTest::keyClick(&fixture->window(), Qt::Key_Less, Qt::AltModifier);
        QTRY_COMPARE(booklet->page(), 0);
        checkBookletInvariant();

        // Another page in between keeps the booklet where it was.
        click(find<QToolButton>("cmdFWD"));
        fixture->find<SSTab>("SSTab1")->setTab(0);
        fixture->find<SSTab>("SSTab1")->setTab(3);
        QCOMPARE(booklet->page(), 1);
        checkBookletInvariant();
    }

    void handlersKeepThePageAtTheEnds()
    {
        // A turn asked for at an end, as a click that arrived there would ask: the buttons'
        // signal, which a disabled button would not raise for a real click.
        auto* back = find<QToolButton>("cmdBack");
        auto* forward = find<QToolButton>("cmdFWD");
        Q_EMIT back->clicked();
        QCOMPARE(booklet->page(), 0);
        checkBookletInvariant();
        for (int page = 1; page <= 11; ++page)
            Q_EMIT forward->clicked();
        Q_EMIT forward->clicked();
        QCOMPARE(booklet->page(), 11);
        checkBookletInvariant();
    }
};

QTEST_MAIN(TestTutorial)
#include "test_tutorial.moc"
