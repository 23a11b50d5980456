#include "Accessibility.h"

#include <QLabel>

namespace skylore {

void nameByHeading(QWidget* control, QLabel* heading)
{
    control->setAccessibleName(heading->text());
    heading->setBuddy(control);
}

QString withoutAccessKey(QString caption)
{
    // "&&" stands for a literal ampersand; a single "&" only marks the access key.
    caption.replace("&&", QChar(0x1));
    caption.remove('&');
    caption.replace(QChar(0x1), "&");
    return caption;
}

} // namespace skylore
