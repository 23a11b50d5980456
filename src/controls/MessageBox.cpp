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

SaveAnswer askToSave(QWidget* parent, const QString& text)
{
    const QString title = QString::fromUtf8(data::kProductTitle);
    if (sink())
        return sink()->ask(title, text);
    QMessageBox box(QMessageBox::Question, title, text,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save:
        return SaveAnswer::Save;
    case QMessageBox::Discard:
        return SaveAnswer::Discard;
    default:
        return SaveAnswer::Cancel;
    }
}

} // namespace skylore
