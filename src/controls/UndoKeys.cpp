#include "UndoKeys.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLineEdit>

namespace skylore {

namespace {

class UndoKeys : public QObject {
public:
    explicit UndoKeys(QLineEdit* box) : QObject(box), box_(box) { box->installEventFilter(this); }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched != box_ || event->type() != QEvent::ShortcutOverride)
            return false;
        const auto* key = static_cast<QKeyEvent*>(event);
        const bool undo = key->matches(QKeySequence::Undo);
        const bool redo = key->matches(QKeySequence::Redo);
        if ((undo && !box_->isUndoAvailable()) || (redo && !box_->isRedoAvailable())) {
            // Not taken here: the shortcut of the window's action gets the key.
            event->ignore();
            return true;
        }
        return false;
    }

private:
    QLineEdit* box_;
};

} // namespace

void shareUndoKeys(QLineEdit* box)
{
    new UndoKeys(box);
}

} // namespace skylore
