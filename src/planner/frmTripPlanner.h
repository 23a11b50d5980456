// The Trip Planner window: the stops of a trip typed in travel order, the legs between them
// with their miles, changes of clock and estimated flying times, the total, and the trip on a
// map; printed, saved as PDF or SVG, copied as text, and kept in a trip file. Made the first
// time it is opened, and kept for the rest of the run.
#pragma once

#include "core/Trip.h"
#include "PlannedTrip.h"

#include <QMainWindow>

class QDateEdit;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QStandardItemModel;
class QTableView;

namespace skylore {

class TripMapView;

class frmTripPlanner : public QMainWindow {
    Q_OBJECT
public:
    explicit frmTripPlanner(QWidget* owner);

    // Shows the window in front, the stop box ready for typing.
    void showPlanner();
    // Shows the window with these stops in travel order in place of the trip it held; a
    // text that names no stop is left out, and a message says which and why.
    void showStops(const QStringList& stops);

signals:
    // F1: the planner's page of the program help.
    void helpRequested();

protected:
    bool event(QEvent* event) override;

private slots:
    void cmdAdd_Click();
    void cmdInsert_Click();
    void cmdRemove_Click();
    void cmdUp_Click();
    void cmdDown_Click();
    void cmdBackToStart_Click();
    void mnuOpen_Click();
    void mnuSave_Click();
    void mnuPrint_Click();
    void mnuPdf_Click();
    void mnuSvg_Click();
    void mnuCopy_Click();

private:
    void buildMenus();
    void showTrip();
    // Takes the stop the box names, or says why it cannot and keeps the box as typed.
    std::optional<Stop> typedStop();
    void updateButtons();
    int currentStop() const;
    void selectStop(int position);
    // The file name the user chooses in a file dialog, ending in the suffix.
    QString chooseFile(const QString& caption, const QString& filter, const QString& suffix,
                       bool saving);

    // The trip, in travel order: the one owner of the stops; the rest is shown from it.
    Trip trip_{Trip::Order::Travel};
    PlannedTrip planned_;
    QLineEdit* txtStop;
    QPushButton* cmdAdd;
    QListWidget* lstStops;
    QPushButton* cmdInsert;
    QPushButton* cmdRemove;
    QPushButton* cmdUp;
    QPushButton* cmdDown;
    QPushButton* cmdBackToStart;
    QDateEdit* dtpDate;
    QTableView* grdLegs;
    QStandardItemModel* legs_;
    QLabel* lblTotal;
    TripMapView* mapTrip;
};

} // namespace skylore
