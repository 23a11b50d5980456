// Message boxes carry the application's title and an OK button only. Tests pass in a
// recorder in place of the box, so that a modal box never blocks them.
#pragma once

#include <QString>

class QWidget;

namespace skylore {

void showMessage(QWidget* parent, const QString& text);

// Where messages go instead of a box.
class MessageSink {
public:
    virtual ~MessageSink() = default;
    virtual void show(const QString& title, const QString& text) = 0;
};
// Sends every message to the sink, which outlives its use, in place of the real box; null
// restores the box.
void setMessageSink(MessageSink* sink);

} // namespace skylore
