#include "HelpLine.h"

#include "controls/FlexGrid.h"
#include "controls/SSTab.h"

#include <QEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QLabel>
#include <QWidget>

namespace skylore {

HelpLine::HelpLine(QLabel* lblHelp, SSTab* tabs) : QObject(lblHelp), lblHelp_(lblHelp)
{
    connect(tabs, &SSTab::MouseDown, lblHelp_, [this] { lblHelp_->setText(QString()); });
}

void HelpLine::watch(const HelpTexts& texts)
{
    for (const HelpText& entry : texts) {
        QWidget* control = entry.control;
        const QString text = entry.text;
        control->setAccessibleDescription(text);
        if (entry.shownOnClickOf) {
            connect(entry.shownOnClickOf, &FlexGrid::Click, lblHelp_,
                    [this, text] { lblHelp_->setText(text); });
            continue;
        }
        // A control's inner parts (a list's viewport and scroll bars) count as the control.
        // Filters see moves over disabled buttons too, whose texts explain why they are off.
        QList<QWidget*> parts = control->findChildren<QWidget*>();
        parts.prepend(control);
        for (QWidget* part : parts) {
            part->setMouseTracking(true);
            part->installEventFilter(this);
            byPart_.insert(part, text);
        }
    }
}

QString HelpLine::textFor(const QWidget* control) const
{
    return control->accessibleDescription();
}

namespace {
// The keyboard's focus counts as the pointer does, for those who work without a mouse. Focus
// that only comes back (to the window, or from a menu) has not moved; focus that moves while a
// mouse button is down is the mouse's doing (a click on the tab strip hides the page that had
// it), and the pointer's own rules hold for it.
bool movedByKeyboard(const QEvent* event)
{
    if (event->type() != QEvent::FocusIn || QGuiApplication::mouseButtons() != Qt::NoButton)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent*>(event)->reason();
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason &&
           reason != Qt::MouseFocusReason;
}
} // namespace

bool HelpLine::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseMove || movedByKeyboard(event)) {
        const auto found = byPart_.constFind(watched);
        if (found != byPart_.constEnd())
            lblHelp_->setText(*found);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace skylore
