// Factories for the classic controls of the pages: each control gets its name as
// objectName, its place, its font and colours in one call, so that every page reads as
// a table of twips positions. A button also takes its accessible name from its caption; a
// label presents its text.
#pragma once

#include "Accessibility.h"
#include "Fonts.h"
#include "Palette.h"
#include "Twips.h"

#include <QString>

class QLabel;
class QPushButton;
class QWidget;

namespace skylore {

struct LabelLook {
    QFont font = defaultFont();
    QColor text = kBlack;
    QColor back = kButtonFace;
    bool transparent = false;
    bool border = false;
    Qt::Alignment align = Qt::AlignLeft;
};

QLabel* makeLabel(QWidget* parent, const char* name, TwipsRect place, const QString& caption,
                  const LabelLook& look = {});

// Arial 9, maroon, centred: the page headings.
LabelLook headingLook();

QPushButton* makeButton(QWidget* parent, const char* name, TwipsRect place, const QString& caption,
                        const QFont& font = defaultFont());

} // namespace skylore
