// The named colours of the windows: every colour a control is given comes from here.
#pragma once

#include <QColor>

namespace skylore {

// 0xRRGGBB: red in the high byte, blue in the low.
inline QColor rgb(unsigned value)
{
    return QColor((value >> 16) & 0xFF, (value >> 8) & 0xFF, value & 0xFF);
}

inline const QColor kBlack = rgb(0x000000);
inline const QColor kWhite = rgb(0xFFFFFF);
inline const QColor kDarkGrey = rgb(0x404040); // the help line's text
inline const QColor kGrey = rgb(0x808080);
inline const QColor kLightGrey = rgb(0xC0C0C0);
inline const QColor kButtonFace = kLightGrey;
inline const QColor kMaroon = rgb(0x800000);
inline const QColor kBlue = rgb(0x0000FF);
inline const QColor kDeepBlue = rgb(0x0000C0); // the start page's copyright
inline const QColor kYellow = rgb(0xFFFF00);
inline const QColor kPaleYellow = rgb(0xFFFF80);

} // namespace skylore
