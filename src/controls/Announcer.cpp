#include "Announcer.h"

#include <QAbstractItemView>
#include <QAccessibleObject>
#include <QFocusEvent>
#include <QTimer>

namespace skylore {

namespace {
class AnnouncerAccessible : public QAccessibleObject {
public:
    explicit AnnouncerAccessible(Announcer* announcer) : QAccessibleObject(announcer) {}

    QAccessibleInterface* parent() const override
    {
        return QAccessible::queryAccessibleInterface(announcer()->page());
    }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override { return {}; }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name)
            return announcer()->lastAnnouncement();
        if (t == QAccessible::Description)
            return announcer()->lastDetail();
        return {};
    }

private:
    Announcer* announcer() const { return static_cast<Announcer*>(object()); }
};

class CurrentItemOnEntry : public QObject {
public:
    explicit CurrentItemOnEntry(QAbstractItemView* view) : QObject(view), view_(view)
    {
        view->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // After the view's own report of the focus, which comes once this event is handled.
        if (event->type() == QEvent::FocusIn && QAccessible::isActive())
            QTimer::singleShot(0, this, &CurrentItemOnEntry::sayCurrentItem);
        return false;
    }

private:
    void sayCurrentItem()
    {
        const QModelIndex current = view_->currentIndex();
        if (!view_->hasFocus() || !current.isValid())
            return;
        QAccessibleInterface* view = QAccessible::queryAccessibleInterface(view_);
        QAccessibleTableInterface* table = view ? view->tableInterface() : nullptr;
        QAccessibleInterface* item =
            table ? table->cellAt(current.row(), current.column()) : nullptr;
        if (!item)
            return;
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }

    QAbstractItemView* view_;
};

QAccessibleInterface* announcerAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(Announcer::staticMetaObject.className()))
        return new AnnouncerAccessible(static_cast<Announcer*>(object));
    return nullptr;
}
} // namespace

void sayCurrentItemOnEntry(QAbstractItemView* view)
{
    new CurrentItemOnEntry(view);
}

Announcer::Announcer(QWidget* page) : QObject(page)
{
    static const bool accessible = (QAccessible::installFactory(announcerAccessible), true);
    Q_UNUSED(accessible);
}

QWidget* Announcer::page() const
{
    return static_cast<QWidget*>(parent());
}

void Announcer::announce(const QString& text, const QString& detail)
{
    text_ = text;
    detail_ = detail;
    if (!QAccessible::isActive())
        return;
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

} // namespace skylore
