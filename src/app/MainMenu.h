// The menu bar of the main window: the Utilities reference lists, and four commands on
// the bar itself (Airline Glossary, Help, About, Exit).
#pragma once

#include <QObject>

class QAction;
class QMainWindow;
class QMenu;

namespace skylore {

struct MainMenu {
    QMenu* mnuUtilities;
    QMenu* mnu24hr;
    QMenu* mnuAlphabet;
    QAction* mnuFindTown; // Ctrl+F from anywhere in the main window
    QAction* mnuTripPlanner;
    QAction* mnuOwed;
    QAction* mnuGlossary;
    QAction* mnuHelp;
    QAction* mnuAbout;
    QAction* mnuExit;
};

MainMenu buildMainMenu(QMainWindow* window);

} // namespace skylore
