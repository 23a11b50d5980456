// Where a window goes to be centred on the screen, in twips.
#pragma once

#include <QPointF>
#include <QRect>
#include <QSizeF>

class QWidget;

namespace skylore {

// The main and About windows centre with exact halves; the credits window rounds the free
// room to whole twips and drops the remainder of its half.
enum class Halves { Exact, WholeTwips };

// Top-left corner of the outer frame. With exact halves on a screen smaller than the
// window the result is negative, and the window's centre still lies at the screen's centre.
QPointF centredPosition(QSizeF screen, QSizeF outer, Halves halves = Halves::Exact);

// Where the outer frame's top-left corner goes, in pixels: centred on the screen, but never
// above or left of its available area (the screen less its panels), so that a window larger
// than the screen still shows its title bar and menus; its right and bottom edges lie off
// the screen instead.
QPoint framePosition(const QRect& screen, const QRect& available, QSize outer,
                     Halves halves = Halves::Exact);

// Centres the window's outer frame on its owner's screen now, by the outer size known so
// far, and once more when the window manager has put its frame around the window (a window
// that may shrink, and would lie partly off the work area, is made to fit it first): on X11
// the frame's size arrives only after the window has been mapped, so the size known at
// load time is the inner one. After that the window stays wherever the user puts it.
void centreOnScreen(QWidget* window, Halves halves = Halves::Exact);

} // namespace skylore
