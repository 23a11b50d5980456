#include "Accessibility.h"

#include <QAccessibleWidget>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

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

class NameOnTabEntry : public QObject {
public:
    explicit NameOnTabEntry(QLineEdit* edit) : QObject(edit), edit_(edit)
    {
        edit->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() != QEvent::FocusIn)
            return false;
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason != Qt::TabFocusReason && reason != Qt::BacktabFocusReason)
            return false;
        QFocusEvent plain(QEvent::FocusIn, Qt::OtherFocusReason);
        QCoreApplication::sendEvent(edit_, &plain);
        QTimer::singleShot(0, edit_, &QLineEdit::selectAll);
        return true;
    }

private:
    QLineEdit* edit_;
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

void sayNameOnTabEntry(QLineEdit* edit)
{
    new NameOnTabEntry(edit);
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
