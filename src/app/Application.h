// Settings of the application object that main() and the tests share.
#pragma once

#include <string>
#include <thread>

class QApplication;

namespace skylore {

void configureApplication(QApplication& app);

// Reads the desktop's font configuration on another core while the application object is
// made, which on X11 is mostly a wait for the display server: fontconfig parses its files
// once per process, and that is the largest single cost of the first text the window
// draws. Made before the application object, from the same command line; wait() before
// the first font is measured.
class FontConfigurationReader {
public:
    FontConfigurationReader(int argc, char* argv[]);
    ~FontConfigurationReader();
    FontConfigurationReader(const FontConfigurationReader&) = delete;
    FontConfigurationReader& operator=(const FontConfigurationReader&) = delete;

    void wait();

private:
    std::thread reader_;
};

// What the command line asks for. The program has two options of its own; Qt's standard
// options (-platform, -display, -style and the like) pass through to Qt.
struct CommandLine {
    enum Action { Run, ShowVersion, ShowHelp, Refuse };
    Action action = Run;
    std::string text; // what to print for every action but Run
};

// Needs no application object and no display, so that --version and --help work anywhere.
CommandLine readCommandLine(int argc, char* argv[]);

// True when the program can expect a desktop to draw on; Qt would otherwise abort
// with a message about plugins that leaves a user none the wiser.
bool displayAvailable(int argc, char* argv[]);

} // namespace skylore
