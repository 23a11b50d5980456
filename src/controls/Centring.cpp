#include "Centring.h"

#include "Twips.h"

#include <algorithm>
#include <cmath>
#include <QBasicTimer>
#include <QEvent>
#include <QLayout>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace skylore {

namespace {

void moveToCentre(QWidget* window, Halves halves)
{
    const QWidget* owner = window->parentWidget() ? window->parentWidget() : window;
    const QScreen* screen = owner->screen();
    if (!screen)
        return;
    // Before its first showing a window has not sized itself to its contents yet.
    if (!window->isVisible() && window->layout())
        window->layout()->activate();
    // A window that may shrink, and whose frame is larger than the work area, fits it.
    const QRect available = screen->availableGeometry();
    const QSize excess = (window->frameGeometry().size() - available.size()).expandedTo({0, 0});
    if (excess.width() > 0 || excess.height() > 0)
        window->resize((window->size() - excess).expandedTo(window->minimumSize()));
    window->move(
        framePosition(screen->geometry(), available, window->frameGeometry().size(), halves));
}

// Waits until the window is on the screen with its frame, centres it by the frame and
// leaves. A window manager places a new window itself while it maps it, so a move asked for
// earlier would be overruled: the frame counts only once the window is exposed. The frame's
// size may reach the program after the last event of the mapping, so from the exposure on the
// watcher also looks again every few milliseconds, for two seconds at most. Without a window
// manager no frame ever comes, and the first centring stands.
class FrameWatcher : public QObject {
public:
    FrameWatcher(QWidget* window, Halves halves) : QObject(window), window_(window), halves_(halves)
    {
        window->installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        QWindow* handle = window_->windowHandle();
        if (watched == window_ && event->type() == QEvent::Show && handle)
            handle->installEventFilter(this);
        if ((watched == handle && event->type() == QEvent::Expose) ||
            (watched == window_ && event->type() == QEvent::Move))
            centreIfFramed();
        return false;
    }

protected:
    void timerEvent(QTimerEvent*) override
    {
        if (++looks_ > kMostLooks)
            finish();
        else
            centreIfFramed();
    }

private:
    static constexpr int kLookEvery = 40; // milliseconds
    static constexpr int kMostLooks = 50;

    void centreIfFramed()
    {
        QWindow* handle = window_->windowHandle();
        if (!handle || !handle->isExposed())
            return;
        if (!timer_.isActive())
            timer_.start(kLookEvery, this);
        const QSize frame = window_->frameGeometry().size();
        const QSize inner = window_->size();
        if (frame == inner || frame.width() < inner.width() || frame.height() < inner.height())
            return;
        moveToCentre(window_, halves_);
        finish();
    }

    void finish()
    {
        timer_.stop();
        window_->removeEventFilter(this);
        if (QWindow* handle = window_->windowHandle())
            handle->removeEventFilter(this);
        deleteLater();
    }

    QWidget* window_;
    Halves halves_;
    QBasicTimer timer_;
    int looks_ = 0;
};

} // namespace

QPointF centredPosition(QSizeF screen, QSizeF outer, Halves halves)
{
    if (halves == Halves::WholeTwips) {
        // Nearest whole twips, exact halves to the even neighbour, then the remainder of
        // the half dropped.
        const auto half = [](double room) {
            return double(static_cast<long>(std::nearbyint(room)) / 2);
        };
        return {half(screen.width() - outer.width()), half(screen.height() - outer.height())};
    }
    return {screen.width() / 2 - outer.width() / 2, screen.height() / 2 - outer.height() / 2};
}

QPoint framePosition(const QRect& screen, const QRect& available, QSize outer, Halves halves)
{
    const QPointF at =
        centredPosition({twipsFromPixels(screen.width()), twipsFromPixels(screen.height())},
                        {twipsFromPixels(outer.width()), twipsFromPixels(outer.height())}, halves);
    return {std::max(screen.left() + pixels(at.x()), available.left()),
            std::max(screen.top() + pixels(at.y()), available.top())};
}

void centreOnScreen(QWidget* window, Halves halves)
{
    moveToCentre(window, halves);
    new FrameWatcher(window, halves);
}

} // namespace skylore
