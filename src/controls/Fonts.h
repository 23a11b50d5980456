// The fonts the layout was drawn for, mapped to installed metric-compatible families.
#pragma once

#include <QFont>
#include <QString>

class QWidget;

namespace skylore {

// A named window font at a point size.
QFont windowFont(const QString& family, double points, bool bold = false, bool italic = false);
QFont defaultFont(); // MS Sans Serif 8.25

// Gives a control its font when it is first shown. A text box or a captioned frame lays out
// its text as soon as it gets a font; on a page not shown yet that would load a font for
// nothing at start-up. Nobody can see the difference: the font is in place before the first
// paint.
void setFontWhenShown(QWidget* control, const QFont& font);

} // namespace skylore
