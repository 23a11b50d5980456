#include "FirstShow.h"

#include "app/Startup.h"

// Starts as the program's main() does, and quits once the window is painted.
int main(int argc, char* argv[])
{
    QuitOnFirstPaint quit;
    return skylore::runProgram(argc, argv,
                               [&quit](QApplication& app) { app.installEventFilter(&quit); });
}
