// Which display platform the program draws on, settled before the application object is made.
#pragma once

class QApplication;

namespace skylore {

struct CommandLine;

// The window layout is fixed and every window centres itself, which only X11 lets a program
// do: a Wayland compositor places windows itself. So where the desktop offers an X server
// (an X11 session, or XWayland in a Wayland session, or one named with -display) and nobody
// asked for a platform, the program asks Qt for X11 first and Wayland second (where the
// session offers Wayland). It only sets QT_QPA_PLATFORM; nothing
// connects or waits. Programs it starts (the help viewer) inherit the same choice.
void preferX11(const CommandLine& command);

// On Wayland, Qt draws the main window's title bar itself, with the palette's disabled text
// colour for an inactive window: on the program's grey that was all but invisible. Call once
// the application's palette is set, before the first window shows.
void readableTitleBars(QApplication& app);

} // namespace skylore
