// The Trip Planner window as a user works it: opened from the Utilities menu or by Ctrl+T on
// the Mileage page, stops typed in travel order, edited by its buttons, the legs table and the
// total that follow, an unknown stop refused with the trip kept, and F1.
#include "MainWindowFixture.h"

#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "planner/frmTripPlanner.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <sys/mount.h>
#include <unistd.h>

using namespace skylore;
using namespace skylore::testing;

class TestPlannerWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    frmTripPlanner* planner = nullptr;

    template <typename T> T* control(const char* name) const
    {
        return planner->findChild<T*>(QString::fromLatin1(name));
    }
    void typeStop(const QString& text)
    {
        QLineEdit* box = control<QLineEdit>("txtStop");
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void press(const char* button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    void highlightStop(int row) { control<QListWidget>("lstStops")->setCurrentRow(row); }
    QStringList stops() const
    {
        QStringList codes;
        const QAbstractItemModel* legs = control<QTableView>("grdLegs")->model();
        for (int r = 0; r < legs->rowCount(); ++r) {
            if (r == 0)
                codes << legs->index(r, 0).data().toString();
            codes << legs->index(r, 1).data().toString();
        }
        return codes;
    }
    QString total() const { return control<QLabel>("lblTotal")->text(); }
    // Runs a command of the planner's menus whose file dialog the user answers with `path`.
    void withFile(const char* command, const QString& path)
    {
        QTimer::singleShot(0, this, [path] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            // Saving over a file, the dialog asks whether to replace it: yes.
            if (QFileInfo::exists(path))
                QTimer::singleShot(0, dialog, [] {
                    if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                        box->button(QMessageBox::Yes)->click();
                });
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        control<QAction>(command)->trigger();
    }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->window().findChild<QAction*>("mnuTripPlanner")->trigger();
        planner = fixture->window().findChild<frmTripPlanner*>();
        QVERIFY(planner && planner->isVisible());
    }
    void cleanup() { fixture.reset(); }

    void editingTheStops_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<int>("highlighted");
        QTest::addColumn<QStringList>("after");
        QTest::newRow("typed in travel order") << "" << 2 << QStringList{"SEA", "DEN", "ORD"};
        QTest::newRow("back to start")
            << "cmdBackToStart" << 2 << QStringList{"SEA", "DEN", "ORD", "SEA"};
        QTest::newRow("move up") << "cmdUp" << 2 << QStringList{"SEA", "ORD", "DEN"};
        QTest::newRow("move down") << "cmdDown" << 0 << QStringList{"DEN", "SEA", "ORD"};
        QTest::newRow("remove the first") << "cmdRemove" << 0 << QStringList{"DEN", "ORD"};
        QTest::newRow("insert before")
            << "cmdInsert" << 1 << QStringList{"SEA", "BOS", "DEN", "ORD"};
    }
    void editingTheStops()
    {
        QFETCH(QString, edit);
        QFETCH(int, highlighted);
        QFETCH(QStringList, after);
        for (const char* code : {"SEA", "DEN", "ORD"})
            typeStop(code);
        QCOMPARE(stops(), QStringList({"SEA", "DEN", "ORD"}));
        // The last stop typed is the highlighted one.
        QCOMPARE(control<QListWidget>("lstStops")->currentRow(), 2);
        highlightStop(highlighted);
        if (edit == "cmdInsert")
            QTest::keyClicks(control<QLineEdit>("txtStop"), "BOS");
        if (!edit.isEmpty())
            press(edit.toLatin1().constData());
        QCOMPARE(stops(), after);
        const QAbstractItemModel* legs = control<QTableView>("grdLegs")->model();
        int sum = 0;
        for (int r = 0; r < legs->rowCount(); ++r)
            sum += legs->index(r, 2).data().toInt();
        QCOMPARE(total(), QString::number(sum));
    }

    void unknownStopKeepsTheTrip()
    {
        typeStop("SEA");
        typeStop("DEN");
        typeStop("Seatle WA");
        QCOMPARE(fixture->messages.size(), 1);
        QVERIFY2(fixture->messages[0].text.contains("Seatle WA"),
                 qPrintable(fixture->messages[0].text));
        QCOMPARE(stops(), QStringList({"SEA", "DEN"}));
        QCOMPARE(control<QLineEdit>("txtStop")->text(), QString("Seatle WA"));
    }

    void tripFiles()
    {
        const QTemporaryDir dir;
        const QString kept = QDir(dir.path()).filePath("kept.csv");
        for (const char* code : {"SEA", "DEN", "ORD"})
            typeStop(code);
        withFile("mnuSave", kept);
        for (int i = 0; i < 3; ++i)
            press("cmdRemove");
        QCOMPARE(stops(), QStringList());
        withFile("mnuOpen", kept);
        QCOMPARE(stops(), QStringList({"SEA", "DEN", "ORD"}));

        // A file that names an unknown stop is refused, naming its line; the trip stays.
        const QString bad = QDir(dir.path()).filePath("bad.csv");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("stop,airport\nBOS,BOS\nAtlantis XX,\n");
        file.close();
        withFile("mnuOpen", bad);
        QCOMPARE(fixture->messages.size(), 1);
        QVERIFY2(fixture->messages[0].text.contains("Line 3"),
                 qPrintable(fixture->messages[0].text));
        QCOMPARE(stops(), QStringList({"SEA", "DEN", "ORD"}));

        const QString pdf = QDir(dir.path()).filePath("trip.pdf");
        withFile("mnuPdf", pdf);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
    }

    // Saved over on a disk that is full (a small tmpfs, where the test may mount one): the trip
    // saved before is kept, and the user is told.
    void aFullDiskKeepsTheSavedTrip()
    {
        const QTemporaryDir dir;
        const QByteArray disk = QFile::encodeName(dir.path());
        if (::geteuid() != 0 || ::mount("tmpfs", disk.constData(), "tmpfs", 0, "size=64k") != 0)
            QSKIP("a small tmpfs cannot be mounted here");
        const QString kept = QDir(dir.path()).filePath("keep.csv");
        for (const char* code : {"SEA", "DEN"})
            typeStop(code);
        withFile("mnuSave", kept);
        QFile saved(kept);
        const QByteArray before = saved.open(QIODevice::ReadOnly) ? saved.readAll() : "";
        QFile filler(QDir(dir.path()).filePath("filler"));
        if (filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
            while (filler.write(QByteArray(4096, 'f')) > 0) {
            }
        }
        typeStop("ORD");
        withFile("mnuSave", kept);
        saved.seek(0);
        const QByteArray after = saved.readAll();
        saved.close();
        filler.close();
        ::umount2(disk.constData(), MNT_DETACH);
        QCOMPARE(fixture->messages.size(), 1);
        QCOMPARE(fixture->messages[0].text,
                 "The trip could not be saved. " + kept + " cannot be written: the disk is full.");
        QVERIFY(before.startsWith("date,"));
        QCOMPARE(after, before);
    }

    void mileageTripComesAlong()
    {
        planner->close();
        fixture->find<SSTab>("SSTab1")->setTab(1);
        ListBox* cities = fixture->find<ListBox>("lstCities");
        selectListItem(cities, 0); // Aberdeen SD, whose first partner is Minneapolis MN
        clickCell(fixture->find<FlexGrid>("MSFlxCityMile"), 0, 0);
        cities->widget()->setFocus();
        QTest::keyClick(cities->widget(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(planner->isVisible());
        const QAbstractItemModel* legs = control<QTableView>("grdLegs")->model();
        QCOMPARE(legs->rowCount(), 1);
        QCOMPARE(legs->index(0, 0).data().toString(), QString("Aberdeen SD ABR"));
        QCOMPARE(legs->index(0, 1).data().toString(), QString("Minneapolis MN MSP"));
        // The planner's miles are the table's, as the Mileage page shows them.
        QCOMPARE(total(), QString("257"));
    }

    // "Tuscon AZ" is a trip line's destination as the published table spells it: no stop
    // has that name, and the planner takes the airport that serves it.
    void mileageLineTakesItsAirport()
    {
        planner->close();
        fixture->find<SSTab>("SSTab1")->setTab(1);
        ListBox* cities = fixture->find<ListBox>("lstCities");
        FlexGrid* grid = fixture->find<FlexGrid>("MSFlxCityMile");
        selectListItem(cities, 3); // Akron OH
        int row = 0;
        while (row < grid->Rows() && grid->TextMatrix(row, 0) != "Tuscon AZ")
            ++row;
        QVERIFY(row < grid->Rows());
        clickCell(grid, row, 0);
        QTest::keyClick(cities->widget(), Qt::Key_T, Qt::ControlModifier);
        QVERIFY(fixture->messages.isEmpty());
        QCOMPARE(stops(), QStringList({"Akron OH CAK", "TUS"}));
        QCOMPARE(total(), QString("1740"));
    }

    void f1OpensThePlannersHelp()
    {
        QVERIFY(QTest::qWaitForWindowActive(planner));
        QTest::keyClick(control<QLineEdit>("txtStop"), Qt::Key_F1);
        QCOMPARE(fixture->viewers.size(), 1);
        QCOMPARE(fixture->viewers[0]->commands,
                 QStringList("activateIdentifier skylore.planner;syncContents"));
    }
};

QTEST_MAIN(TestPlannerWindow)
#include "test_planner_window.moc"
