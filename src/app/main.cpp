#include "app/Application.h"
#include "app/FontConfigurationReader.h"
#include "app/frmMain.h"
#include "app/Platform.h"
#include "core/CommandLine.h"
#include "planner/TripCommand.h"

#include <cstdio>
#include <QApplication>
#include <QGuiApplication>

int main(int argc, char* argv[])
{
    const skylore::CommandLine command = skylore::readCommandLine(argc, argv);
    switch (command.action) {
    case skylore::CommandLine::ShowVersion:
    case skylore::CommandLine::ShowHelp:
        std::fputs(command.text.c_str(), stdout);
        return 0;
    case skylore::CommandLine::Refuse:
        std::fputs(command.text.c_str(), stderr);
        return 2;
    case skylore::CommandLine::PlanTrip: {
        // Drawn for files alone: no display is needed, whatever the desktop offers.
        qputenv("QT_QPA_PLATFORM", "offscreen");
        QGuiApplication app(argc, argv);
        return skylore::runTripCommand(command.stops, command.pdf, command.svg);
    }
    case skylore::CommandLine::Run:
        break;
    }
    if (!skylore::displayAvailable(argc, argv)) {
        std::fputs("Skylore - USA needs a graphical desktop, but no display was found "
                   "(DISPLAY and WAYLAND_DISPLAY are not set).\n",
                   stderr);
        return 1;
    }
    skylore::preferX11(argc, argv);
    skylore::FontConfigurationReader fonts(argc, argv);
    QApplication app(argc, argv);
    skylore::configureApplication(app);
    skylore::readableTitleBars(app);
    fonts.wait();
    skylore::frmMain window;
    window.show();
    return app.exec();
}
