// How controls are named for a screen reader.
#pragma once

#include <QString>

class QLabel;
class QWidget;

namespace skylore {

// A control that a heading names: the heading's caption is its accessible name, and the
// heading is tied to it, so that a screen reader reports it as labelled by the heading.
void nameByHeading(QWidget* control, QLabel* heading);

// A label that shows a value: its accessible name is what it shows, and nothing while it
// shows nothing. Qt would name an empty label after the label that names it, and a screen
// reader, which reads that label too, would say the heading twice ("Trip Total: Trip
// Total:").
void nameByShownValue(QLabel* label);

// A caption as a screen reader should speak it: without the access-key ampersand.
QString withoutAccessKey(QString caption);

} // namespace skylore
