// The Mileage page: the trip planner. The user picks a departure city, then a destination
// among its partners; each pair becomes a leg of the trip, shown as a line of the trip list
// under the running total.
#pragma once

#include "controls/HelpText.h"
#include "core/Trip.h"

#include <QWidget>

class QLabel;
class QPushButton;

namespace skylore {

class Announcer;
class FlexGrid;
class Frame;
class ListBox;

class MileagePage : public QWidget {
    Q_OBJECT
public:
    explicit MileagePage(QWidget* parent = nullptr);

    // Start-up: the departure cities in stored order, then an empty trip with Remove off.
    void LoadMileCities();
    void startTrip();

    const Trip& trip() const { return *trip_; }
    HelpTexts helpTexts() const;

protected:
    // The trip list's keys: Delete removes the highlighted lines, Ctrl+A highlights every line
    // and Ctrl+C copies the highlighted lines, with the total when they are the whole trip.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void lstCities_Click();
    void MSFlxCityMile_Click();
    void lstSegments_Click();
    void cmdRemove_Click();
    void cmdClearMileage_Click();

private:
    void CityMilesA();
    void showTotal();
    void copyTrip() const;
    void announceTotalAfter(const QString& change);

    QLabel* lblFrom;
    ListBox* lstCities;
    QLabel* lblTo;
    FlexGrid* MSFlxCityMile;
    QLabel* Label2;
    ListBox* lstSegments;
    QPushButton* cmdRemove;
    Frame* fraTripTotal;
    QLabel* lblTTLMiles;
    QPushButton* cmdClearMileage;

    // Set by the first departure and never cleared: a click on the grid before it names no
    // pair.
    bool FromCityChosen = false;
    // The trip's one owner: the trip list shows it, the total follows it.
    Trip* trip_;
    Announcer* announcer_;
};

} // namespace skylore
