#include "Fonts.h"

#include <QEvent>
#include <QHash>
#include <QWidget>

namespace skylore {

QFont windowFont(const QString& family, double points, bool bold, bool italic)
{
    // Liberation and Comic Neue are metric-compatible with the fonts the layout was drawn
    // for, so captions keep their widths; System was a sans-serif bitmap font.
    static const QHash<QString, QString> substitutes = {
        {"Arial", "Liberation Sans"},    {"MS Sans Serif", "Liberation Sans"},
        {"System", "Liberation Sans"},   {"Times New Roman", "Liberation Serif"},
        {"Comic Sans MS", "Comic Neue"},
    };
    QFont font(substitutes.value(family, family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

QFont defaultFont()
{
    return windowFont("MS Sans Serif", 8.25);
}

namespace {
class FontOnShow : public QObject {
public:
    FontOnShow(QWidget* control, const QFont& font) : QObject(control), font_(font)
    {
        control->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Show) {
            watched->removeEventFilter(this);
            static_cast<QWidget*>(watched)->setFont(font_);
            deleteLater();
        }
        return false;
    }

private:
    QFont font_;
};
} // namespace

void setFontWhenShown(QWidget* control, const QFont& font)
{
    if (control->isVisible())
        control->setFont(font);
    else
        new FontOnShow(control, font);
}

} // namespace skylore
