#include "MainMenu.h"

#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

namespace skylore {

namespace {

struct Item {
    const char* name;
    const char* caption;
};

// Reference entries: choosing one closes the menu and does nothing else.
const Item k24HourClock[] = {
    {"mnu0a", "12:00 AM   0000 Hours"},  {"mnu1a", "  1:00 AM   0100 Hours"},
    {"mnu2a", "  2:00 AM   0200 Hours"}, {"mnu3a", "  3:00 AM   0300 Hours"},
    {"mnu4a", "  4:00 AM   0400 Hours"}, {"mnu5a", "  5:00 AM   0500 Hours"},
    {"mnu6a", "  6:00 AM   0600 Hours"}, {"mnu7a", "  7:00 AM   0700 Hours"},
    {"mnu8a", "  8:00 AM   0800 Hours"}, {"mnu9a", "  9:00 AM   0900 Hours"},
    {"mnu10a", "10:00 AM   1000 Hours"}, {"mnu11a", "11:00 AM   1100 Hours"},
    {"mnu12p", "12:00 PM   1200 Hours"}, {"mnu1p", "  1:00 PM   1300 Hours"},
    {"mnu2p", "  2:00 PM   1400 Hours"}, {"mnu3p", "  3:00 PM   1500 Hours"},
    {"mnu4p", "  4:00 PM   1600 Hours"}, {"mnu5p", "  5:00 PM   1700 Hours"},
    {"mnu6p", "  6:00 PM   1800 Hours"}, {"mnu7p", "  7:00 PM   1900 Hours"},
    {"mnu8p", "  8:00 PM   2000 Hours"}, {"mnu9p", "  9:00 PM   2100 Hours"},
    {"mnu10p", "10:00 PM   2200 Hours"}, {"mnu11p", "11:00 PM   2300 Hours"},
};

const Item kPhoneticAlphabet[] = {
    {"mnua", "A  Alfa"},    {"mnuB", "B  Bravo"},    {"mnuC", "C  Charlie"}, {"mnuD", "D  Delta"},
    {"mnuE", "E  Echo"},    {"mnuF", "F  Foxtrot"},  {"mnuG", "G  Golf"},    {"mnuH", "H  Hotel"},
    {"mnuI", "I  India"},   {"mnuJ", "J  Juliett"},  {"mnuK", "K  Kilo"},    {"mnuL", "L  Lima"},
    {"mnuM", "M  Mike"},    {"mnuN", "N  November"}, {"mnuO", "O  Oscar"},   {"mnuP", "P  Papa"},
    {"mnuQ", "Q  Quebec"},  {"mnuR", "R  Romeo"},    {"mnuS", "S  Sierra"},  {"mnuT", "T  Tango"},
    {"mnuU", "U  Uniform"}, {"mnuV", "V  Victor"},   {"mnuW", "W  Whiskey"}, {"mnuX", "X  X-Ray"},
    {"mnuY", "Y  Yankee"},  {"mnuZ", "Z  Zulu"},
};

template <std::size_t N>
QMenu* referenceMenu(QMenu* parent, const char* name, const char* title, const Item (&items)[N])
{
    QMenu* menu = parent->addMenu(title);
    menu->setObjectName(name);
    menu->menuAction()->setObjectName(name);
    for (const Item& item : items)
        menu->addAction(item.caption)->setObjectName(item.name);
    return menu;
}

QAction* barCommand(QMenuBar* bar, const char* name, const char* caption)
{
    QAction* action = bar->addAction(caption);
    action->setObjectName(name);
    return action;
}

} // namespace

MainMenu buildMainMenu(QMainWindow* window)
{
    QMenuBar* bar = window->menuBar();
    MainMenu menu{};
    menu.mnuUtilities = bar->addMenu("&Utilities");
    menu.mnuUtilities->setObjectName("mnuUtilities");
    menu.mnu24hr = referenceMenu(menu.mnuUtilities, "mnu24hr", "24 Hour Clock", k24HourClock);
    menu.mnuAlphabet =
        referenceMenu(menu.mnuUtilities, "mnuAlphabet", "Phonetic Alphabet", kPhoneticAlphabet);
    menu.mnuUtilities->addSeparator();
    menu.mnuFindTown = menu.mnuUtilities->addAction("&Find a Town...");
    menu.mnuFindTown->setObjectName("mnuFindTown");
    menu.mnuFindTown->setShortcut(QKeySequence::Find);
    menu.mnuTripPlanner = menu.mnuUtilities->addAction("&Trip Planner...");
    menu.mnuTripPlanner->setObjectName("mnuTripPlanner");
    menu.mnuOwed = menu.mnuUtilities->addAction("&What Am I Owed?");
    menu.mnuOwed->setObjectName("mnuOwed");
    menu.mnuGlossary = barCommand(bar, "mnuGlossary", "Airline &Glossary");
    menu.mnuHelp = barCommand(bar, "mnuHelp", "&Help");
    menu.mnuAbout = barCommand(bar, "mnuAbout", "&About");
    menu.mnuExit = barCommand(bar, "mnuExit", "E&xit");
    return menu;
}

} // namespace skylore
