// Message boxes carry the application's title and an OK button only. Tests pass in a
// recorder in place of the box, so that a modal box never blocks them.
#pragma once

#include <QString>

class QWidget;

namespace skylore {

void showMessage(QWidget* parent, const QString& text);

// The answer to a question about unsaved work.
enum class SaveAnswer { Save, Discard, Cancel };
// Asks whether to save work before it is dropped: Save, Discard or Cancel, Cancel the default
// and Escape's answer.
SaveAnswer askToSave(QWidget* parent, const QString& text);

// Where messages go instead of a box.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& title, const QString& text) = 0;
    // A question is answered Cancel unless a sink says otherwise.
    virtual SaveAnswer ask(const QString& title, const QString& text)
    {
        show(title, text);
        return SaveAnswer::Cancel;
    }
};
// Sends every message to the sink, which outlives its use, in place of the real box; null
// restores the box.
void setMessageSink(MessageSink* sink);

} // namespace skylore
