#include "Frame.h"

#include <QEvent>
#include <QLabel>
#include <QPainter>

namespace skylore {

namespace {
constexpr int kCaptionInset = 8; // pixels from the left edge to the caption
}

Frame::Frame(const QString& caption, QWidget* parent)
    : QWidget(parent), caption_(new QLabel(caption, this))
{
    // The caption hides the edge behind it with the window's grey.
    caption_->setAutoFillBackground(true);
    caption_->setAlignment(Qt::AlignCenter);
}

QString Frame::title() const
{
    return caption_->text();
}

void Frame::setBuddy(QWidget* control)
{
    caption_->setBuddy(control);
}

void Frame::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const int lineY = fontMetrics().height() / 2;
    const QRect box = rect().adjusted(0, lineY, -1, -1);
    // An etched edge: a dark line with a light one just inside it.
    painter.setPen(palette().color(QPalette::Dark));
    painter.drawRect(box.adjusted(0, 0, -1, -1));
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(box.adjusted(1, 1, 0, 0));
}

void Frame::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange)
        placeCaption();
    QWidget::changeEvent(event);
}

void Frame::showEvent(QShowEvent* event)
{
    placeCaption();
    QWidget::showEvent(event);
}

// The caption sits on the top edge, as wide as its text and a little margin, so that the
// edge runs up to it on either side. It follows the frame's font, which it takes on.
void Frame::placeCaption()
{
    const QFontMetrics metrics(font());
    caption_->setGeometry(kCaptionInset, 0, metrics.horizontalAdvance(title()) + 4,
                          metrics.height());
}

} // namespace skylore
