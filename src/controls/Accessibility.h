// How controls are named for a screen reader.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace skylore {

// A control that a heading names: the heading's caption is its accessible name, and the
// heading is tied to it, so that a screen reader reports it as labelled by the heading.
void nameByHeading(QWidget* control, QLabel* heading);

// A caption as a screen reader should speak it: without the access-key ampersand.
QString withoutAccessKey(QString caption);

} // namespace skylore
