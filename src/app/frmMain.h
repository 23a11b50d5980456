// The main window: the tab control with its six pages, the help line along the bottom
// and the menu bar. Its Load handler runs the start-up in a fixed order.
#pragma once

#include "CommonDialog.h"
#include "MainMenu.h"

#include <QMainWindow>
#include <QPointer>

#include <vector>

class QLabel;

namespace skylore {

class AirportFinderPage;
class AlternatesPage;
class BookletPage;
class FindTownDialog;
class TripPlannerWindow;
class HelpLine;
class MileagePage;
class OwedWindow;
class SSTab;
class StartPage;
class TicketTutorialPage;

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);

protected:
    // Exit or the close box: an unsaved trip in the planner is offered to be saved first, and
    // Cancel keeps the program running.
    void closeEvent(QCloseEvent* event) override;

private slots:
    void mnuHelp_Click();
    void mnuGlossary_Click();
    void mnuAbout_Click();
    void mnuExit_Click();
    void mnuFindTown_Click();
    void mnuTripPlanner_Click();
    void mnuOwed_Click();

private:
    void Form_Load();
    // On a work area smaller than the layout, the layout scrolls inside a window that fits.
    void fitWorkArea();
    // F1: the application help file, which is the program help under another name, at the
    // topic of the current page.
    void showApplicationHelp();
    void showHelpFile(const QString& fileName, CommonDialog::Command command,
                      const QString& topic = {});
    void showTown(int position, int index);
    void showDecodeRow(int row);
    // Ctrl+T on the Mileage page: the planner with the page's trip, leg after leg.
    void planMileageTrip();
    TripPlannerWindow* tripPlanner();
    void showPlannerHelp(); // F1 in the planner
    void showOwedHelp();    // F1 in What Am I Owed?
    void printOwedAnswer();
    int pageIndex(const QWidget* page) const;

    // The window's controls are its own: tests find them by objectName, as a screen reader
    // finds them by accessible name.
    QWidget* background;
    QWidget* client; // the layout, of fixed size
    SSTab* SSTab1;
    StartPage* startPage;
    MileagePage* mileagePage;
    AlternatesPage* alternatesPage;
    BookletPage* bookletPage;
    TicketTutorialPage* ticketPage;
    AirportFinderPage* finderPage;
    // The pages in tab order, each with its tab's caption and its topic in the program help.
    struct Page {
        QWidget* widget;
        const char* caption;
        const char* helpTopic;
    };
    std::vector<Page> pages;
    QLabel* lblHelp;
    HelpLine* helpLine;
    MainMenu menu;
    CommonDialog CommonDialog1;
    QPointer<FindTownDialog> findTown;    // while it is open
    TripPlannerWindow* planner = nullptr; // made when first opened
    OwedWindow* owed = nullptr;           // made when first opened
};

} // namespace skylore
