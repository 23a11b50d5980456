// The command line as the program reads it before any application object exists: its own
// two options, Qt's standard ones passed through, and the platform and display Qt will be
// asked for. It is read once, here; the start-up acts on what it returns.
#pragma once

#include "Owed.h"

#include <string>
#include <string_view>
#include <vector>

namespace skylore {

// What the command line asks for. The program has options of its own; Qt's standard
// options (-platform, -display, -style and the like) pass through to Qt.
struct CommandLine {
    enum Action { Run, ShowVersion, ShowHelp, Refuse, PlanTrip, AnswerOwed };
    Action action = Run;
    std::string text; // what to print for every action but Run
    // The platform the application object will draw with: the -platform option's value,
    // else QT_QPA_PLATFORM; empty for the desktop's own.
    std::string platform;
    // The X display named with -display; empty where none was named.
    std::string display;
    // What the application object is given: the program's name and Qt's options, each in
    // the form Qt reads (Qt itself takes "-platform NAME" but not "-platform=NAME").
    std::vector<std::string> qtArguments;

    // PlanTrip: --trip STOP STOP... or --trip-file FILE, each with [--date DAY] [--save FILE]
    // [--pdf FILE] [--svg FILE]. Qt's options are read but never given to Qt: the trip opens
    // no window. A file name is the argument's bytes as given; "-" is standard output.
    std::vector<std::string> stops = {};
    std::string tripFile = {};
    std::string date = {}; // YYYY-MM-DD, checked; empty for today or the trip file's own
    std::string save = {};
    std::string pdf = {};
    std::string svg = {};

    // AnswerOwed: --owed SITUATION [values] (OwedCommandLine.h)
    OwedQuestion owed = {};
};

// Needs no application object and no display, so that --version and --help work anywhere.
CommandLine readCommandLine(int argc, char* argv[]);

// True when the program can expect a desktop to draw on: a display in the environment or
// on the command line, or a platform asked for by name.
bool displayAvailable(const CommandLine& command);

// The X display the program would open: the one named with -display, else DISPLAY.
std::string xDisplay(const CommandLine& command);

// One line that says which display or platform could not be opened, for Qt's platform
// list `platforms` (as QT_QPA_PLATFORM writes it, e.g. "xcb;wayland"; empty for the
// desktop's own) and the displays named for X and for Wayland.
std::string displayFailure(std::string_view platforms, std::string_view xDisplay,
                           std::string_view waylandDisplay);

} // namespace skylore
