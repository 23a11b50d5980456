#include "PictureBox.h"

#include "Pictures.h"

#include <QAccessibleWidget>
#include <QKeyEvent>
#include <QPainter>

namespace skylore {

namespace {
// A picture box as a screen reader meets it: a picture named for what it shows, described by
// its help text and then by the text it holds, when it is a picture of text.
// It offers the text it holds as text, with the line being read as the caret, so that a screen
// reader reads the line the arrow keys go to.
class PictureBoxAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit PictureBoxAccessible(PictureBox* box) : QAccessibleWidget(box, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface && box()->focusPolicy() != Qt::NoFocus)
            return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return box()->readingAt(); }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override
    {
        return box()->textItHolds().mid(start, end - start);
    }
    int characterCount() const override { return int(box()->textItHolds().size()); }
    QRect characterRect(int) const override { return {}; }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int* start, int* end) const override
    {
        *start = *end = offset;
        return {};
    }

    // An empty box is no picture yet, as a label without one is not.
    QAccessible::Role role() const override
    {
        return box()->pictureResource().isEmpty() ? QAccessible::StaticText : QAccessible::Graphic;
    }

    QString text(QAccessible::Text t) const override
    {
        const QString own = QAccessibleWidget::text(t);
        const QString held = box()->textItHolds();
        if (t != QAccessible::Description || held.isEmpty())
            return own;
        return own.isEmpty() ? held : own + "\n\n" + held;
    }

private:
    PictureBox* box() const { return static_cast<PictureBox*>(widget()); }
};

QAccessibleInterface* pictureBoxAccessible(const QString& className, QObject* object)
{
    if (className == QLatin1String(PictureBox::staticMetaObject.className()))
        return new PictureBoxAccessible(static_cast<PictureBox*>(object));
    return nullptr;
}
} // namespace

PictureBox::PictureBox(QWidget* parent) : QLabel(parent)
{
    static const bool accessible = (QAccessible::installFactory(pictureBoxAccessible), true);
    Q_UNUSED(accessible);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

void PictureBox::showPicture(const QString& resource, const QString& whatItShows,
                             const QString& textItHolds)
{
    resource_ = resource;
    setAccessibleName(whatItShows);
    if (text_ != textItHolds) {
        text_ = textItHolds;
        readingAt_ = 0;
        QAccessibleEvent changed(this, QAccessible::DescriptionChanged);
        QAccessible::updateAccessibility(&changed);
    }
    if (resource.isEmpty()) {
        pending_ = false;
        clear();
        return;
    }
    pending_ = true;
    if (isVisible())
        decodePending();
}

QPixmap PictureBox::shownPicture()
{
    decodePending();
    return pixmap();
}

void PictureBox::showEvent(QShowEvent* event)
{
    decodePending();
    QLabel::showEvent(event);
}

void PictureBox::setReadByLine()
{
    setFocusPolicy(Qt::StrongFocus);
}

void PictureBox::paintEvent(QPaintEvent* event)
{
    QLabel::paintEvent(event);
    // A picture read line by line takes the focus: a keyboard user must see where it is.
    if (!hasFocus())
        return;
    // Drawn by hand: the style draws its focus frame only after a Tab, and Alt+O reaches the
    // booklet by an access key.
    QPainter painter(this);
    painter.setPen(QPen(palette().color(QPalette::Highlight), 2, Qt::DotLine));
    painter.drawRect(rect().adjusted(1, 1, -2, -2));
}

void PictureBox::keyPressEvent(QKeyEvent* event)
{
    const int lineStart = int(text_.lastIndexOf('\n', readingAt_ - 1)) + 1;
    const int nextLine = int(text_.indexOf('\n', readingAt_)) + 1;
    const int previousLine = lineStart == 0 ? 0 : int(text_.lastIndexOf('\n', lineStart - 2)) + 1;
    switch (event->key()) {
    case Qt::Key_Down:
        if (nextLine > 0)
            readFrom(nextLine);
        return;
    case Qt::Key_Up:
        readFrom(previousLine);
        return;
    case Qt::Key_Home:
        readFrom(0);
        return;
    case Qt::Key_End:
        readFrom(int(text_.lastIndexOf('\n')) + 1);
        return;
    default:
        QLabel::keyPressEvent(event);
    }
}

void PictureBox::readFrom(int offset)
{
    readingAt_ = offset;
    QAccessibleTextCursorEvent moved(this, offset);
    QAccessible::updateAccessibility(&moved);
}

void PictureBox::decodePending()
{
    if (!pending_)
        return;
    pending_ = false;
    setPixmap(skylore::picture(resource_));
}

} // namespace skylore
