#include "Platform.h"

#include "core/CommandLine.h"

#include <QApplication>
#include <QPalette>

#include <cstdlib>

namespace skylore {

void preferX11(const CommandLine& command)
{
    if (!command.platform.empty() || xDisplay(command).empty())
        return;
    // Qt tries the platforms in turn: an X server that has gone away leaves Wayland, where
    // the session offers one. (Without WAYLAND_DISPLAY Wayland's own library would only add
    // its complaint to the program's one sentence about the display it could not open.)
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    setenv("QT_QPA_PLATFORM", wayland && *wayland ? "xcb;wayland" : "xcb", 1);
}

void readableTitleBars(QApplication& app)
{
    if (!QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return;
    QPalette palette = app.palette();
    palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x60, 0x60, 0x60));
    app.setPalette(palette);
}

} // namespace skylore
