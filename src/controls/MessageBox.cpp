#include "MessageBox.h"

#include "data/product.h"

#include <QMessageBox>

namespace skylore {

namespace {
MessageSink*& sink()
{
    static MessageSink* installed = nullptr;
    return installed;
}
} // namespace

void setMessageSink(MessageSink* s)
{
    sink() = s;
}

void showMessage(QWidget* parent, const QString& text)
{
    const QString title = QString::fromUtf8(data::kProductTitle);
    if (sink()) {
        sink()->show(title, text);
        return;
    }
    QMessageBox box(QMessageBox::NoIcon, title, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace skylore
