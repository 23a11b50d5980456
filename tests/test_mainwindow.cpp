// The main window as it first shows: its frame, its pages and their layout, and the
// state the start-up leaves.
#include "MainWindowFixture.h"

#include "controls/Centring.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/PictureBox.h"
#include "controls/Pictures.h"
#include "controls/SSTab.h"
#include "controls/Twips.h"
#include "data/product.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QTabBar>
#include <QTest>
#include <QToolButton>

using namespace skylore;
using namespace skylore::testing;

class TestMainWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;

private slots:
    void init() { fixture = std::make_unique<MainWindowFixture>(); }
    void cleanup() { fixture.reset(); }

    void windowFrame()
    {
        frmMain& w = fixture->window();
        QCOMPARE(w.windowTitle(), QString("Skylore - USA"));
        QCOMPARE(fixture->find<QWidget>("client")->size(), QSize(687, 475)); // 10305 x 7125 twips
        QCOMPARE(w.minimumSize(), w.size()); // it may grow, never shrink
        QCOMPARE(w.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        const QStringList titles = {"&Utilities", "Airline &Glossary", "&Help", "&About", "E&xit"};
        QStringList shown;
        for (QAction* action : w.menuBar()->actions())
            shown << action->text();
        QCOMPARE(shown, titles);
    }

    void centredOnScreen()
    {
        frmMain& w = fixture->window();
        const QRect screen = w.screen()->geometry();
        const QRect outer = w.frameGeometry();
        QVERIFY(qAbs(outer.center().x() - screen.center().x()) <= 1);
        QVERIFY(qAbs(outer.center().y() - screen.center().y()) <= 1);
        // A screen smaller than the window puts the edges off the screen.
        const QPointF at = centredPosition({9000, 6000}, {10395, 7935});
        QCOMPARE(at, QPointF(-697.5, -967.5));
    }

    void framesStayReachable_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("available");
        QTest::addColumn<QSize>("outer");
        QTest::addColumn<QPoint>("frameAt");
        const QRect screen(0, 0, 1024, 768);
        QTest::newRow("fits: centred") << screen << screen << QSize(700, 500) << QPoint(162, 134);
        QTest::newRow("under a top panel")
            << screen << QRect(0, 32, 1024, 736) << QSize(700, 740) << QPoint(162, 32);
        // 2x on 1280 x 900: the window's title bar would sit at (-48, -34).
        QTest::newRow("larger than the screen")
            << QRect(0, 0, 640, 450) << QRect(0, 0, 640, 450) << QSize(736, 518) << QPoint(0, 0);
        QTest::newRow("larger than a second screen")
            << QRect(1280, 0, 640, 450) << QRect(1280, 20, 640, 430) << QSize(736, 518)
            << QPoint(1280, 20);
    }

    void framesStayReachable()
    {
        QFETCH(QRect, screen);
        QFETCH(QRect, available);
        QFETCH(QSize, outer);
        QFETCH(QPoint, frameAt);
        QCOMPARE(framePosition(screen, available, outer), frameAt);
    }

    // Maximised, the layout sits whole in the middle of a grey background; restored, it
    // fills the window as before.
    void maximisingCentresTheLayout()
    {
        frmMain& w = fixture->window();
        const QSize normal = w.size();
        QWidget* client = fixture->find<QWidget>("client");
        const QRect clientPlace(client->mapTo(&w, QPoint(0, 0)), client->size());
        const QList<QWidget*> controls = client->findChildren<QWidget*>();
        QHash<QWidget*, QRect> placed;
        for (QWidget* control : controls)
            placed.insert(control, QRect(control->mapTo(client, QPoint(0, 0)), control->size()));

        w.showMaximized();
        QTRY_VERIFY(w.width() > normal.width() && w.height() > normal.height());
        QWidget* background = w.centralWidget();
        QCOMPARE(background->palette().color(background->backgroundRole()),
                 QColor(0xC0, 0xC0, 0xC0));
        QVERIFY(background->autoFillBackground());
        const QPoint middle = background->rect().center() - client->rect().center();
        QVERIFY2((client->pos() - middle).manhattanLength() <= 1,
                 qPrintable(QString("the layout is at (%1, %2), the middle at (%3, %4)")
                                .arg(client->x())
                                .arg(client->y())
                                .arg(middle.x())
                                .arg(middle.y())));
        for (auto [control, rect] : placed.asKeyValueRange())
            QCOMPARE(QRect(control->mapTo(client, QPoint(0, 0)), control->size()), rect);

        w.showNormal();
        QTRY_COMPARE(w.size(), normal);
        QCOMPARE(QRect(client->mapTo(&w, QPoint(0, 0)), client->size()), clientPlace);
    }

    void tabPages()
    {
        SSTab* tab = fixture->find<SSTab>("SSTab1");
        const QStringList captions = {"Sk&ylore USA",
                                      "&Mileage",
                                      "Alter&nate Airports",
                                      "C&ontract of Carriage",
                                      "Airline Tic&ket Tutorial",
                                      "Airport &Finder"};
        QCOMPARE(tab->Tabs(), 6);
        for (int i = 0; i < 6; ++i)
            QCOMPARE(tab->TabCaption(i), captions[i]);
        QCOMPARE(tab->geometry(), QRect(2, 1, 685, 441));

        // Alt and the access key turn to the page; only its controls are visible.
        const QList<QPair<char, int>> keys = {{'m', 1}, {'n', 2}, {'o', 3},
                                              {'k', 4}, {'f', 5}, {'y', 0}};
        for (const auto& [key, page] : keys) {
            QTest::keyClick(&fixture->window(), key, Qt::AltModifier);
            QCOMPARE(tab->Tab(), page);
        }
        QTest::keyClick(&fixture->window(), 'm', Qt::AltModifier);
        QVERIFY(fixture->find<QWidget>("lstCities")->isVisible());
        QVERIFY(!fixture->find<QWidget>("lstMaps")->isVisible());
    }

    void controlsSitWhereTheLayoutPutsThem_data()
    {
        // Page controls are measured from the tab control's corner, tab strip included.
        QTest::addColumn<QString>("name");
        QTest::addColumn<QRect>("twips");
        QTest::newRow("imgUSA") << "imgUSA" << QRect(135, 555, 9975, 6285);
        QTest::newRow("lstCities") << "lstCities" << QRect(120, 810, 2340, 5325);
        QTest::newRow("MSFlxCityMile") << "MSFlxCityMile" << QRect(2550, 810, 3540, 5370);
        QTest::newRow("lblTTLMiles") << "lblTTLMiles" << QRect(6345 + 1140, 4815 + 345, 1395, 375);
        QTest::newRow("MSFlxGridAlternate")
            << "MSFlxGridAlternate" << QRect(2055, 2010, 6375, 4260);
        QTest::newRow("picCOC") << "picCOC" << QRect(960, 1185, 8310, 5175);
        QTest::newRow("lblTktN") << "lblTktN" << QRect(3720 + 3810, 795 + 2145, 315, 255);
        QTest::newRow("MSFlxGridAF") << "MSFlxGridAF" << QRect(5010, 3315, 4605, 3075);
    }

    void controlsSitWhereTheLayoutPutsThem()
    {
        QFETCH(QString, name);
        QFETCH(QRect, twips);
        auto* control = fixture->window().findChild<QWidget*>(name);
        QVERIFY(control);
        const QRect expected = pixelRect({twips.x(), twips.y(), twips.width(), twips.height()});
        const QPoint topLeft = control->mapTo(fixture->find<SSTab>("SSTab1"), QPoint(0, 0));
        QCOMPARE(QRect(topLeft, control->size()), expected);
    }

    void startUpState()
    {
        auto* f = fixture.get();
        QCOMPARE(f->find<SSTab>("SSTab1")->Tab(), 0);
        QCOMPARE(f->find<QLabel>("lblCopyright")->text(),
                 QString::fromUtf8(data::kCopyrightNotice));
        QCOMPARE(f->find<ListBox>("lstCities")->ListCount(), 414);
        QCOMPARE(f->find<ListBox>("lstCities")->ListIndex(), -1);
        QVERIFY(!f->find<QPushButton>("cmdRemove")->isEnabled());
        QVERIFY(!f->find<QToolButton>("cmdBack")->isEnabled());
        QVERIFY(f->find<QToolButton>("cmdFWD")->isEnabled());
        // Pictures of pages not shown yet are held, to be decoded when first seen.
        QCOMPARE(f->find<PictureBox>("picCOC")->pictureResource(), imgcoc(0));
        QCOMPARE(f->find<PictureBox>("imgTicket")->pictureResource(), imgtktBlank());
        QCOMPARE(f->find<PictureBox>("imgTicket")->shownPicture().size(), QSize(381, 165));
        for (const char* empty : {"lblHelp", "lblTTLMiles", "lblTktSelection"})
            QVERIFY2(f->find<QLabel>(empty)->text().isEmpty(), empty);
        QVERIFY(f->find<QPlainTextEdit>("txtTKT")->toPlainText().isEmpty());
        QVERIFY(f->find<PictureBox>("imgTicketSection")->shownPicture().isNull());
        QVERIFY(f->find<PictureBox>("imgState")->shownPicture().isNull());
        QCOMPARE(f->find<ListBox>("lstSegments")->ListCount(), 0);
        const auto* cityMiles = f->find<FlexGrid>("MSFlxCityMile");
        QCOMPARE(cityMiles->Rows(), 1);
        QCOMPARE(cityMiles->TextMatrix(0, 0), QString());
        QCOMPARE(f->find<FlexGrid>("MSFlxGridAF")->Rows(), 2);
        QVERIFY(f->window().cursor().shape() == Qt::ArrowCursor);
    }

    void accessibleNames()
    {
        // Lists, grids and pictures are named by their heading; buttons by their caption.
        const QList<QPair<const char*, const char*>> names = {
            {"lstCities", "Select First city"},
            {"MSFlxCityMile", "Select Second city"},
            {"lstSegments", "Trip List"},
            {"cmdRemove", "Remove Highlighted City Pair"},
            {"cmdClearMileage", "Clear Trip Total"},
            {"MSFlxGridAlternate", "Alternate Airports"},
            {"cmdBack", "Previous two pages"},
            {"cmdFWD", "Next two pages"},
            {"imgTicketSection", "Enlarged ticket section"},
            {"lstMaps", "Select a State"},
            {"MSFlxGridDecode", "Decode 3 letter IATA Airport Code"},
            {"imgState", "State Map with Airport Locations"},
            {"MSFlxGridAF", "Airport Finder"},
        };
        for (const auto& [name, accessible] : names)
            QCOMPARE(fixture->find<QWidget>(name)->accessibleName(), QString(accessible));
        // Named for what they do, the booklet's buttons still show their arrows.
        QCOMPARE(fixture->find<QAbstractButton>("cmdBack")->text(), QString("&<"));
        QCOMPARE(fixture->find<QAbstractButton>("cmdFWD")->text(), QString("&>"));
    }
};

QTEST_MAIN(TestMainWindow)
#include "test_mainwindow.moc"
