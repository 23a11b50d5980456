// A control's help text, as its page hands it to the help line of the main window: the page
// that places a control also says what the line shows for it.
#pragma once

#include <QList>
#include <QString>

class QWidget;

namespace skylore {

class FlexGrid;

struct HelpText {
    QWidget* control;
    QString text;
    // Most texts show while the pointer moves over the control; a grid may show its text when
    // it is clicked instead: the grid whose control this is.
    const FlexGrid* shownOnClickOf = nullptr;
};

using HelpTexts = QList<HelpText>;

} // namespace skylore
