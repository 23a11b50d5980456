// The program's start-up, from the command line to the shown main window: main() runs it,
// and so does the start-up benchmark, which watches the first paint.
#pragma once

#include <functional>

class QApplication;

namespace skylore {

// Reads the command line once and acts on it: prints the version or the usage, refuses
// what it does not know (exit status 2), says in one sentence which display could not be
// opened (exit status 1), or shows the main window and runs until it closes.
// `beforeWindow` is called once the application object is set up, before the window is made.
int runProgram(int argc, char* argv[],
               const std::function<void(QApplication&)>& beforeWindow = nullptr);

} // namespace skylore
