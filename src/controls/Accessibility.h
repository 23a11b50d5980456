// How controls are named for a screen reader.
#pragma once

#include <QString>

class QLabel;
class QLineEdit;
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

// A text box entered with Tab says its name. Qt selects its text as it takes the focus from
// Tab, and reports the caret moved before the focus itself; Orca then follows the caret
// silently and takes the focus report for one it has already presented. The box takes the
// focus as from elsewhere, and its text is selected once the focus has been reported, so that
// typing still replaces it.
void sayNameOnTabEntry(QLineEdit* edit);

// A caption as a screen reader should speak it: without the access-key ampersand.
QString withoutAccessKey(QString caption);

} // namespace skylore
