// The Trip Planner window as a user works it: opened from the Utilities menu or by Ctrl+T on
// the Mileage page, stops typed in travel order, edited by its buttons and keys, every change
// undone and redone, the trip kept in a file with nothing unsaved dropped without a question,
// the date typed as people write it, the focus left where the user works, and F1.
#include "MainWindowFixture.h"

#include "controls/Announcer.h"
#include "controls/DateField.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/SSTab.h"
#include "core/TravelTrip.h"
#include "core/TripFile.h"
#include "planner/TripPlannerWindow.h"

#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPushButton>
#include <QShortcut>
#include <QStatusBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace skylore;
using namespace skylore::testing;

class TestPlannerWindow : public QObject {
    Q_OBJECT

    std::unique_ptr<MainWindowFixture> fixture;
    TripPlannerWindow* planner = nullptr;

    template <typename T> T* control(const char* name) const
    {
        T* found = planner->findChild<T*>(QString::fromLatin1(name));
        if (!found)
            qFatal("no control %s", name);
        return found;
    }
    void typeStop(const QString& text)
    {
        QLineEdit* box = control<QLineEdit>("stopEdit");
        box->setFocus();
        QTest::keyClicks(box, text);
        QTest::keyClick(box, Qt::Key_Return);
    }
    void typeStops(const QStringList& texts)
    {
        for (const QString& text : texts)
            typeStop(text);
    }
    void press(const char* button)
    {
        QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton);
    }
    void trigger(const char* action) { control<QAction>(action)->trigger(); }
    void highlightStop(int row)
    {
        QListView* list = control<QListView>("stopList");
        list->selectionModel()->setCurrentIndex(list->model()->index(row, 0),
                                                QItemSelectionModel::ClearAndSelect);
    }
    QStringList stops() const
    {
        QStringList codes;
        for (const Stop& stop : planner->trip().stops())
            codes << stop.code;
        return codes;
    }
    // The stops as the list shows them, without their zones.
    QStringList listed() const
    {
        QStringList shown;
        const QAbstractItemModel* model = control<QListView>("stopList")->model();
        for (int r = 0; r < model->rowCount(); ++r)
            shown << model->index(r, 0).data().toString().section(" (", 0, 0);
        return shown;
    }
    QString total() const { return control<QLabel>("totalLabel")->text(); }
    QString said() const
    {
        const Announcer* announcer = planner->findChild<Announcer*>();
        return announcer->lastAnnouncement() + ' ' + announcer->lastDetail();
    }
    // Runs a command whose file dialog the user answers with `path`.
    void withFile(const char* action, const QString& path)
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
        trigger(action);
    }
    // Makes the Mileage page's trip Aberdeen SD - Minneapolis MN and presses Ctrl+T there.
    void planTheMileageTrip()
    {
        fixture->find<SSTab>("SSTab1")->setTab(1);
        ListBox* cities = fixture->find<ListBox>("lstCities");
        selectListItem(cities, 0); // Aberdeen SD, whose first partner is Minneapolis MN
        clickCell(fixture->find<FlexGrid>("MSFlxCityMile"), 0, 0);
        // Ctrl+T of the Mileage page, whichever window is active on a busy test machine.
        for (QShortcut* key : fixture->window().findChildren<QShortcut*>())
            if (key->key() == QKeySequence(Qt::CTRL | Qt::Key_T))
                emit key->activated();
    }

private slots:
    void init()
    {
        fixture = std::make_unique<MainWindowFixture>();
        fixture->window().findChild<QAction*>("mnuTripPlanner")->trigger();
        planner = fixture->window().findChild<TripPlannerWindow*>();
        QVERIFY(planner && planner->isVisible());
        // Keys reach the planner as they reach a user's window: once it is the active one.
        QTRY_VERIFY(planner->isActiveWindow());
    }
    void cleanup()
    {
        // Whatever a test left unsaved goes without a question.
        fixture->answers = {SaveAnswer::Discard, SaveAnswer::Discard};
        fixture.reset();
    }

    // Each change, what the list, the legs and the total show after it, what is said, and Undo
    // and Redo taking it back and doing it again.
    void editingTheStops_data()
    {
        QTest::addColumn<QString>("edit");
        QTest::addColumn<QList<int>>("highlighted");
        QTest::addColumn<QStringList>("after");
        QTest::addColumn<QString>("undoText");
        QTest::addColumn<QString>("heard");
        const QStringList typed{"SEA", "DEN", "ORD"};
        QTest::newRow("typed in travel order") << "" << QList<int>{2} << typed << "Undo Add ORD"
                                               << "DEN to ORD, 886 miles";
        QTest::newRow("back to start")
            << "backButton" << QList<int>{2} << QStringList{"SEA", "DEN", "ORD", "SEA"}
            << "Undo Back to Start"
            << "ORD to SEA";
        QTest::newRow("move up") << "upButton" << QList<int>{2} << QStringList{"SEA", "ORD", "DEN"}
                                 << "Undo Move ORD Up"
                                 << "ORD moved up.";
        QTest::newRow("move down") << "downButton" << QList<int>{0}
                                   << QStringList{"DEN", "SEA", "ORD"} << "Undo Move SEA Down"
                                   << "SEA moved down.";
        QTest::newRow("remove the first")
            << "removeButton" << QList<int>{0} << QStringList{"DEN", "ORD"} << "Undo Remove SEA"
            << "SEA removed.";
        QTest::newRow("Delete removes the highlighted stops")
            << "Delete" << QList<int>{0, 2} << QStringList{"DEN"} << "Undo Remove 2 stops"
            << "2 stops removed.";
        QTest::newRow("insert before")
            << "insertButton" << QList<int>{1} << QStringList{"SEA", "BOS", "DEN", "ORD"}
            << "Undo Insert BOS"
            << "BOS inserted before DEN.";
    }
    void editingTheStops()
    {
        QFETCH(QString, edit);
        QFETCH(QList<int>, highlighted);
        QFETCH(QStringList, after);
        QFETCH(QString, undoText);
        QFETCH(QString, heard);
        const QStringList typed{"SEA", "DEN", "ORD"};
        typeStops(typed);
        QCOMPARE(stops(), typed);
        // The last stop typed is the highlighted one.
        QCOMPARE(control<QListView>("stopList")->currentIndex().row(), 2);
        QListView* list = control<QListView>("stopList");
        highlightStop(highlighted.first());
        for (int row : highlighted.mid(1))
            list->selectionModel()->select(list->model()->index(row, 0),
                                           QItemSelectionModel::Select);
        if (edit == "insertButton")
            QTest::keyClicks(control<QLineEdit>("stopEdit"), "BOS");
        if (edit == "Delete") {
            list->setFocus();
            QTest::keyClick(list, Qt::Key_Delete);
        } else if (!edit.isEmpty()) {
            press(edit.toLatin1().constData());
        }
        QCOMPARE(stops(), after);
        QCOMPARE(listed(), after);
        const QAbstractItemModel* legs = control<QTableView>("legView")->model();
        QCOMPARE(legs->rowCount(), after.size() - 1);
        int sum = 0;
        for (int r = 0; r < legs->rowCount(); ++r)
            sum += legs->index(r, 2).data().toInt();
        QCOMPARE(total(), sum ? QString::number(sum) : QString());
        QVERIFY2(said().contains(heard), qPrintable(said()));
        // The total is said with the change, where the trip still has a leg.
        QCOMPARE(said().contains("Trip Total: "), !total().isEmpty());
        if (!total().isEmpty())
            QVERIFY2(said().contains("Trip Total: " + total()), qPrintable(said()));
        QCOMPARE(control<QAction>("undoAction")->text().remove('&'), undoText);

        // Ctrl+Z where the user types undoes the change of the trip.
        control<QLineEdit>("stopEdit")->setFocus();
        QTest::keyClick(control<QLineEdit>("stopEdit"), Qt::Key_Z, Qt::ControlModifier);
        const QStringList before = edit.isEmpty() ? typed.mid(0, 2) : typed;
        QCOMPARE(stops(), before);
        QCOMPARE(legs->rowCount(), before.size() - 1);
        QVERIFY2(said().startsWith("Undone: " + undoText.mid(5)), qPrintable(said()));
        trigger("redoAction");
        QCOMPARE(stops(), after);
    }

    // The trip changes row by row under a list and a table that keep their place: the caret
    // stays in the stop box while stops are added, and the list keeps the stop it shows.
    void theFocusStaysWhereTheUserWorks()
    {
        QAbstractItemModel* model = control<QListView>("stopList")->model();
        int resets = 0;
        connect(model, &QAbstractItemModel::modelReset, this, [&resets] { ++resets; });
        typeStops({"SEA", "DEN", "ORD", "BOS"});
        QCOMPARE(QApplication::focusWidget(), control<QLineEdit>("stopEdit"));
        QCOMPARE(resets, 0);
        highlightStop(2);
        control<QLineEdit>("stopEdit")->setFocus();
        DateField* date = control<DateField>("dateField");
        date->editor()->setFocus();
        date->editor()->selectAll();
        QTest::keyClicks(date->editor(), "2027-03-14");
        QTest::keyClick(date->editor(), Qt::Key_Return);
        QCOMPARE(planner->trip().date(), QDate(2027, 3, 14));
        QCOMPARE(QApplication::focusWidget(), date->editor());
        QCOMPARE(resets, 0);
    }

    // A whole date typed over the old one sets that date, in the forms people use; Up and Down
    // step a day; a text that is no date is refused and the date kept. A day the clocks change
    // is said beside the legs.
    void typingTheDate_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QDate>("date");
        QTest::newRow("day month year") << "07 Nov 2027" << QDate(2027, 11, 7);
        QTest::newRow("month's whole name") << "7 November 2027" << QDate(2027, 11, 7);
        QTest::newRow("month first") << "Nov 7, 2027" << QDate(2027, 11, 7);
        QTest::newRow("ISO") << "2027-03-14" << QDate(2027, 3, 14);
        QTest::newRow("as written in the United States") << "11/7/2027" << QDate(2027, 11, 7);
        QTest::newRow("no date") << "13/45/2027" << QDate();
        QTest::newRow("no month") << "7 Novembre 2027" << QDate();
    }
    void typingTheDate()
    {
        QFETCH(QString, typed);
        QFETCH(QDate, date);
        typeStops({"SEA", "DEN"});
        const QDate before = planner->trip().date();
        DateField* field = control<DateField>("dateField");
        field->editor()->setFocus();
        field->editor()->selectAll();
        QTest::keyClicks(field->editor(), typed);
        QTest::keyClick(field->editor(), Qt::Key_Return);
        QCOMPARE(planner->trip().date(), date.isValid() ? date : before);
        QCOMPARE(field->editor()->text(),
                 QLocale::c().toString(planner->trip().date(), "d MMM yyyy"));
        if (!date.isValid()) {
            QVERIFY2(said().contains("is no date"), qPrintable(said()));
            return;
        }
        QVERIFY2(said().startsWith("Date of the trip: "), qPrintable(said()));
        const bool clocksChange = date == QDate(2027, 11, 7) || date == QDate(2027, 3, 14);
        QCOMPARE(control<QLabel>("clockChangeLabel")->isVisibleTo(planner), clocksChange);
        if (clocksChange)
            QVERIFY2(control<QLabel>("clockChangeLabel")->text().contains("at SEA and DEN"),
                     qPrintable(control<QLabel>("clockChangeLabel")->text()));
        QTest::keyClick(field->editor(), Qt::Key_Up);
        QCOMPARE(planner->trip().date(), date.addDays(1));
        trigger("undoAction");
        QCOMPARE(planner->trip().date(), date);
        QCOMPARE(field->date(), date);
    }

    void refusals_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("message");
        QTest::newRow("unknown stop") << QStringList{"SEA", "DEN", "Seatle WA"} << "Seatle WA";
        QTest::newRow("the same stop twice in a row")
            << QStringList{"SEA", "DEN", "Denver CO"} << "Denver CO DEN follows DEN";
    }
    void refusals()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, message);
        typeStops(typed);
        QCOMPARE(fixture->messages.size(), 1);
        QVERIFY2(fixture->messages[0].text.contains(message),
                 qPrintable(fixture->messages[0].text));
        QCOMPARE(stops(), QStringList({"SEA", "DEN"}));
        QCOMPARE(control<QLineEdit>("stopEdit")->text(), typed.last());
    }

    // The trip is a document: its file's name in the title, a mark while it is modified, and
    // Save, Discard or Cancel before anything unsaved is dropped.
    void tripFiles()
    {
        const QTemporaryDir dir;
        const QString kept = QDir(dir.path()).filePath("kept.csv");
        QVERIFY(planner->windowTitle().startsWith("Untitled"));
        typeStops({"SEA", "DEN", "ORD"});
        QVERIFY(planner->isWindowModified());
        withFile("saveAction", kept);
        QVERIFY(!planner->isWindowModified());
        QVERIFY(planner->windowTitle().startsWith("kept.csv"));
        QVERIFY2(planner->statusBar()->currentMessage().contains("Saved kept.csv"),
                 qPrintable(planner->statusBar()->currentMessage()));
        trigger("newAction");
        QVERIFY(fixture->questions.isEmpty()); // saved: nothing to ask
        QCOMPARE(stops(), QStringList());
        withFile("openAction", kept);
        QCOMPARE(stops(), QStringList({"SEA", "DEN", "ORD"}));
        QVERIFY(!planner->isWindowModified());

        // A save that fails says why and keeps the trip modified, under its own file's name.
        typeStop("BOS");
        withFile("saveAsAction", QDir(dir.path()).filePath("gone/kept.csv"));
        QCOMPARE(fixture->messages.size(), 1);
        QVERIFY2(fixture->messages[0].text.contains("folder does not exist"),
                 qPrintable(fixture->messages[0].text));
        QVERIFY(planner->isWindowModified());
        QVERIFY(planner->windowTitle().startsWith("kept.csv"));
        trigger("undoAction");
        fixture->messages.clear();

        // A file that names an unknown stop is refused, naming its line; the trip stays.
        const QString bad = QDir(dir.path()).filePath("bad.csv");
        QFile file(bad);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("stop,airport\nBOS,BOS\nAtlantis XX,\n");
        file.close();
        withFile("openAction", bad);
        QCOMPARE(fixture->messages.size(), 1);
        QVERIFY2(fixture->messages[0].text.contains("Line 3"),
                 qPrintable(fixture->messages[0].text));
        QCOMPARE(stops(), QStringList({"SEA", "DEN", "ORD"}));

        const QString pdf = QDir(dir.path()).filePath("trip.pdf");
        withFile("pdfAction", pdf);
        QFile written(pdf);
        QVERIFY(written.open(QIODevice::ReadOnly));
        QCOMPARE(written.read(5), QByteArray("%PDF-"));
        QVERIFY2(said().contains("Saved as PDF: trip.pdf"), qPrintable(said()));

        trigger("copyAction");
        QVERIFY(QGuiApplication::clipboard()->text().contains("From\tTo\tMiles\tClock\tEstimated"));
    }

    // Closing the window, Exit, New, Open and Ctrl+T over a modified trip ask first; Cancel keeps
    // everything as it was, Discard drops the changes, Save keeps them in the file.
    void nothingUnsavedIsLost_data()
    {
        QTest::addColumn<QString>("how");
        QTest::newRow("closing the window") << "close";
        QTest::newRow("Exit") << "exit";
        QTest::newRow("New") << "new";
        QTest::newRow("Ctrl+T on the Mileage page") << "mileage";
    }
    void nothingUnsavedIsLost()
    {
        QFETCH(QString, how);
        const QTemporaryDir dir;
        const QString kept = QDir(dir.path()).filePath("kept.csv");
        typeStops({"SEA", "DEN"});
        withFile("saveAction", kept);
        typeStop("ORD");
        const auto attempt = [&] {
            if (how == "close")
                planner->close();
            else if (how == "exit")
                fixture->window().findChild<QAction*>("mnuExit")->trigger();
            else if (how == "new")
                trigger("newAction");
            else
                planTheMileageTrip();
        };

        fixture->answers = {SaveAnswer::Cancel};
        attempt();
        QCOMPARE(fixture->questions.size(), 1);
        QCOMPARE(stops(), QStringList({"SEA", "DEN", "ORD"}));
        QVERIFY(planner->isVisible());
        QVERIFY(fixture->window().isVisible());
        QVERIFY(planner->isWindowModified());

        fixture->answers = {SaveAnswer::Save};
        attempt();
        QCOMPARE(fixture->questions.size(), 2);
        const TripFileContents saved = readTripFile(kept);
        QCOMPARE(saved.stops.size(), 3);
    }

    void mileageTripComesAlong()
    {
        planner->close();
        planTheMileageTrip();
        QVERIFY(planner->isVisible());
        const QAbstractItemModel* legs = control<QTableView>("legView")->model();
        QCOMPARE(legs->rowCount(), 1);
        QCOMPARE(legs->index(0, 0).data().toString(), QString("Aberdeen SD ABR"));
        QCOMPARE(legs->index(0, 1).data().toString(), QString("Minneapolis MN MSP"));
        // The planner's miles are the table's, as the Mileage page shows them.
        QCOMPARE(total(), QString("257"));
        QCOMPARE(control<QAction>("undoAction")->text().remove('&'),
                 QString("Undo Take the Mileage Trip"));
    }

    // "Tuscon AZ" is a trip line's destination as the published table spells it: no stop
    // has that name, and the planner takes the airport that serves it.
    void mileageLineTakesItsAirport()
    {
        planner->close();
        fixture->window().activateWindow();
        QTRY_VERIFY(fixture->window().isActiveWindow());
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
        QCOMPARE(listed(), QStringList({"Akron OH CAK", "TUS"}));
        QCOMPARE(total(), QString("1740"));
    }

    void f1OpensThePlannersHelp()
    {
        QTest::keyClick(control<QLineEdit>("stopEdit"), Qt::Key_F1);
        QCOMPARE(fixture->viewers.size(), 1);
        QCOMPARE(fixture->viewers[0]->commands,
                 QStringList("activateIdentifier skylore.planner;syncContents"));
    }
};

QTEST_MAIN(TestPlannerWindow)
#include "test_planner_window.moc"
