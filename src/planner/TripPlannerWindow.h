// The Trip Planner window: a document of one trip. The stops typed in travel order, the legs
// between them with their miles, changes of clock and estimated flying times, the total, the
// trip's date and the trip on a map; kept in a trip file (New, Open, Save, Save As), printed,
// saved as PDF or SVG, copied as a table. Every change can be undone, and nothing unsaved is
// dropped without a question. The trip (TravelTrip) is the one owner of the stops and legs; the
// views show it. Made the first time it is opened, and kept for the rest of the run.
#pragma once

#include "core/TripStop.h"

#include <QMainWindow>

#include <optional>

class QAbstractItemView;
class QLabel;
class QLineEdit;
class QListView;
class QPushButton;
class QScrollArea;
class QTableView;
class QUndoStack;
class QBoxLayout;

namespace skylore {

class Announcer;
class DateField;
class TravelTrip;
class TripLegTable;
class TripMapView;
struct TripState;

class TripPlannerWindow : public QMainWindow {
    Q_OBJECT
public:
    explicit TripPlannerWindow(QWidget* owner);
    ~TripPlannerWindow() override;

    // Shows the window in front, the stop box ready for typing.
    void showPlanner();
    // Shows the window with these stops in place of the trip it held, as one change that Undo
    // takes back; a modified trip is first offered to be saved. `left` names what could not
    // be taken. False where the user keeps the trip (Cancel).
    bool takeStops(const QList<Stop>& stops, const QStringList& left);
    // Offers to save a modified trip: true where the trip may go (saved, or discarded).
    bool maybeSave();

    const TravelTrip& trip() const { return *trip_; }

signals:
    // F1: the planner's page of the program help.
    void helpRequested();

protected:
    bool event(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    QWidget* buildStopsPart();
    QWidget* buildLegsPart();
    void buildMenus();
    void fitToScreen();
    void arrangeParts();

    void addStop();
    void insertStop();
    void clearStopBox();
    void connectCompletion();
    void removeStops();
    void moveStop(int by);
    void goBackToStart();
    void changeDate(QDate date);
    void newTrip();
    void openTrip();
    bool saveTrip();
    bool saveTripAs();
    bool writeTo(const QString& path);
    void print();
    void printPreview();
    void savePdf();
    void saveSvg();
    void copyTable();

    // Makes a change of the trip that Undo takes back, and says what it did. False, changing
    // nothing, where the stops would make no trip (the reason shown).
    bool change(const QString& undoText, const TripState& after, const QString& said);
    // The stop the box names, or says why it cannot and keeps the box as typed.
    std::optional<Stop> typedStop();
    // The highlighted stops, in order; the current one where none is highlighted.
    QList<int> highlightedStops() const;
    int currentStop() const;
    void selectStop(int position);
    void updateButtons();
    void showTotal();
    void showDetails();
    void updateTitle();
    void say(const QString& text, bool withTotal = false);
    QString legSaid(int leg) const;
    // The file name the user chooses in a file dialog, ending in the suffix.
    QString chooseFile(const QString& caption, const QString& filter, const QString& suffix,
                       bool saving);

    TravelTrip* trip_;
    TripLegTable* legTable_;
    QUndoStack* undoStack_;
    Announcer* announcer_;
    QString filePath_; // the trip file the trip was opened from or saved to; empty for a new trip

    QScrollArea* scroller_;
    QBoxLayout* partsLayout_;
    QWidget* stopsPart_;
    QWidget* legsPart_;
    QLineEdit* stopEdit;
    QPushButton* addButton;
    QListView* stopList;
    QPushButton* insertButton;
    QPushButton* removeButton;
    QPushButton* upButton;
    QPushButton* downButton;
    QPushButton* backButton;
    DateField* dateField;
    QTableView* legView;
    QLabel* totalLabel;
    QLabel* clockChangeLabel;
    TripMapView* mapView;
};

} // namespace skylore
