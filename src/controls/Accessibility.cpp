#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QLabel>

namespace skylore {

namespace {
constexpr char kShownValue[] = "skyloreShownValue";

class ShownValueAccessible : public QAccessibleWidget {
public:
    explicit ShownValueAccessible(QLabel* label) : QAccessibleWidget(label, QAccessible::StaticText)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return static_cast<const QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* shownValueAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String("QLabel") && object->property(kShownValue).toBool())
        return new ShownValueAccessible(static_cast<QLabel*>(object));
    return nullptr;
}
} // namespace

void nameByShownValue(QLabel* label)
{
    static const bool installed = (QAccessible::installFactory(shownValueAccessible), true);
    Q_UNUSED(installed);
    label->setProperty(kShownValue, true);
}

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
