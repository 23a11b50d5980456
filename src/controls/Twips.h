// Positions and sizes are kept in twips (15 to a pixel), the unit the layout was drawn in;
// the controls and pages turn them into pixels here. The ticket's markers (data/ticket.h)
// keep their own 15: the data layer and the artwork tool, which read them, see no controls.
#pragma once

#include <cmath>
#include <QRect>
#include <QWidget>

namespace skylore {

constexpr int kTwipsPerPixel = 15;

inline int pixels(double twips)
{
    return static_cast<int>(std::lround(twips / kTwipsPerPixel));
}

inline double twipsFromPixels(double px)
{
    return px * kTwipsPerPixel;
}

struct TwipsRect {
    int left;
    int top;
    int width;
    int height;
};

inline QRect pixelRect(TwipsRect r)
{
    return {pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height)};
}

inline void placeAt(QWidget* widget, TwipsRect r)
{
    widget->setGeometry(pixelRect(r));
}

} // namespace skylore
