#include "DateField.h"

#include "core/TripDate.h"

#include <QCalendarWidget>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QToolButton>
#include <QWidgetAction>

namespace skylore {

DateField::DateField(QWidget* parent) : QWidget(parent)
{
    edit_ = new QLineEdit(this);
    edit_->setObjectName("dateEdit");
    edit_->setMaxLength(40);
    edit_->installEventFilter(this);
    calendarButton_ = new QToolButton(this);
    calendarButton_->setObjectName("calendarButton");
    calendarButton_->setText(QStringLiteral("..."));
    calendarButton_->setAccessibleName(QStringLiteral("Choose from a calendar"));
    calendarButton_->setToolTip(QStringLiteral("Choose the date from a calendar (Alt+Down)"));
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(2);
    row->addWidget(edit_, 1);
    row->addWidget(calendarButton_);
    setFocusProxy(edit_);
    const int wide = edit_->fontMetrics().horizontalAdvance(QStringLiteral("30 Sep 2027")) * 3 / 2;
    edit_->setMinimumWidth(wide);
    connect(edit_, &QLineEdit::editingFinished, this, &DateField::commitText);
    connect(calendarButton_, &QToolButton::clicked, this, &DateField::pickFromCalendar);
    setDate(QDate::currentDate());
}

void DateField::setDate(QDate date)
{
    if (!date.isValid())
        return;
    date_ = date;
    // setText() also empties the box's own undo, so that Ctrl+Z undoes the trip's date.
    edit_->setText(tripDateText(date));
}

void DateField::commitText()
{
    const QString text = edit_->text();
    if (text == tripDateText(date_))
        return;
    const QDate typed = parseTripDate(text);
    if (!typed.isValid()) {
        setDate(date_);
        emit refused(text);
        return;
    }
    setDate(typed);
    emit dateEdited(typed);
}

void DateField::step(int days)
{
    commitText();
    setDate(date_.addDays(days));
    edit_->selectAll();
    emit dateEdited(date_);
}

bool DateField::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == edit_ && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Down && (key->modifiers() & Qt::AltModifier)) {
            pickFromCalendar();
            return true;
        }
        if (key->key() == Qt::Key_Up || key->key() == Qt::Key_Down) {
            step(key->key() == Qt::Key_Up ? 1 : -1);
            return true;
        }
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            // The date is set here; the window's default button is not pressed for it.
            commitText();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void DateField::pickFromCalendar()
{
    commitText();
    QMenu popup(this);
    auto* calendar = new QCalendarWidget(&popup);
    calendar->setSelectedDate(date_);
    auto* holder = new QWidgetAction(&popup);
    holder->setDefaultWidget(calendar);
    popup.addAction(holder);
    // Enter or a click takes the date; Escape leaves the field as it was.
    bool chosen = false;
    const auto choose = [&] {
        chosen = true;
        popup.close();
    };
    connect(calendar, &QCalendarWidget::activated, &popup, choose);
    connect(calendar, &QCalendarWidget::clicked, &popup, choose);
    calendar->setFocus();
    popup.exec(mapToGlobal(QPoint(0, height())));
    const QDate picked = calendar->selectedDate();
    edit_->setFocus();
    if (chosen && picked != date_) {
        setDate(picked);
        emit dateEdited(picked);
    }
}

} // namespace skylore
