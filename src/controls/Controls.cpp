#include "Controls.h"

#include <QEvent>
#include <QLabel>
#include <QPushButton>

namespace skylore {

QLabel* makeLabel(QWidget* parent, const char* name, TwipsRect place, const QString& caption,
                  const LabelLook& look)
{
    auto* label = new QLabel(caption, parent);
    label->setObjectName(name);
    placeAt(label, place);
    label->setFont(look.font);
    label->setWordWrap(true);
    label->setAlignment(look.align | Qt::AlignTop);
    label->setTextFormat(Qt::PlainText);
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, look.text);
    palette.setColor(QPalette::Window, look.back);
    label->setPalette(palette);
    label->setAutoFillBackground(!look.transparent);
    if (look.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    return label;
}

LabelLook headingLook()
{
    LabelLook look;
    look.font = windowFont("Arial", 9);
    look.text = kMaroon;
    look.align = Qt::AlignHCenter;
    return look;
}

QPushButton* makeButton(QWidget* parent, const char* name, TwipsRect place, const QString& caption,
                        const QFont& font)
{
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(name);
    placeAt(button, place);
    button->setFont(font);
    button->setAccessibleName(withoutAccessKey(caption));
    return button;
}

} // namespace skylore
