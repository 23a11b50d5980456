// The command line as the program reads it before any application object exists: its own
// two options, Qt's standard ones passed through, and the platform Qt will be asked for.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace skylore {

// What the command line asks for. The program has two options of its own; Qt's standard
// options (-platform, -display, -style and the like) pass through to Qt.
struct CommandLine {
    enum Action { Run, ShowVersion, ShowHelp, Refuse, PlanTrip };
    Action action = Run;
    std::string text; // what to print for ShowVersion, ShowHelp and Refuse

    // PlanTrip: --trip STOP STOP... [--pdf FILE] [--svg FILE]
    std::vector<std::string> stops = {};
    std::string pdf = {};
    std::string svg = {};
};

// Needs no application object and no display, so that --version and --help work anywhere.
CommandLine readCommandLine(int argc, char* argv[]);

// The platform the application object will draw with, read as it reads it: the -platform
// option (or --platform) with its value, else QT_QPA_PLATFORM; empty for the desktop's own.
std::string_view platformAsked(int argc, char* argv[]);

// True when the program can expect a desktop to draw on; Qt would otherwise abort
// with a message about plugins that leaves a user none the wiser.
bool displayAvailable(int argc, char* argv[]);

} // namespace skylore
