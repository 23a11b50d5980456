#include "SSTab.h"

#include "Accessibility.h"
#include "Fonts.h"

#include <functional>
#include <QApplication>
#include <qdrawutil.h>
#include <QEvent>
#include <QPainter>
#include <QTabBar>

namespace skylore {

namespace {
// The strip of tabs, which tells when a tab was chosen by its access key.
class TabStrip : public QTabBar {
public:
    TabStrip(QWidget* parent, std::function<void()> chosenByKey)
        : QTabBar(parent), chosenByKey_(std::move(chosenByKey))
    {
    }

protected:
    bool event(QEvent* event) override
    {
        const bool handled = QTabBar::event(event);
        if (event->type() == QEvent::Shortcut)
            chosenByKey_();
        return handled;
    }

private:
    std::function<void()> chosenByKey_;
};
} // namespace

SSTab::SSTab(QWidget* parent, const char* name)
    : QWidget(parent), bar_(new TabStrip(this, [this] { enterPage(); }))
{
    setObjectName(name);
    bar_->setObjectName(QStringLiteral("%1_tabs").arg(name));
    bar_->setFont(windowFont("Arial", 8.25));
    bar_->setDrawBase(false);
    bar_->setExpanding(false);
    bar_->setUsesScrollButtons(false);
    bar_->installEventFilter(this);
    connect(bar_, &QTabBar::currentChanged, this, &SSTab::showPage);
}

void SSTab::addPage(QWidget* page, const QString& caption)
{
    page->setParent(this);
    page->setAccessibleName(withoutAccessKey(caption));
    page->setGeometry(rect());
    pages_.append(page);
    bar_->addTab(caption);
    bar_->raise();
    showPage(bar_->currentIndex());
}

int SSTab::Tab() const
{
    return bar_->currentIndex();
}

void SSTab::setTab(int page)
{
    bar_->setCurrentIndex(page);
}

int SSTab::Tabs() const
{
    return bar_->count();
}

QString SSTab::TabCaption(int page) const
{
    return bar_->tabText(page);
}

void SSTab::showPage(int page)
{
    for (int i = 0; i < pages_.size(); ++i)
        pages_[i]->setVisible(i == page);
}

void SSTab::enterPage()
{
    // A page chosen from the keyboard takes the keyboard with it: its first control in the
    // tab order gets the focus, also when the page was shown already and one of its controls
    // had the focus.
    QWidget* page = pages_.value(Tab());
    if (!page)
        return;
    for (QWidget* next = page->nextInFocusChain(); next != page; next = next->nextInFocusChain()) {
        if (page->isAncestorOf(next) && next->isVisibleTo(page) && next->isEnabled() &&
            (next->focusPolicy() & Qt::TabFocus)) {
            next->setFocus(Qt::ShortcutFocusReason);
            return;
        }
    }
}

void SSTab::resizeEvent(QResizeEvent*)
{
    bar_->setGeometry(0, 0, width(), bar_->sizeHint().height());
    for (QWidget* page : pages_)
        page->setGeometry(rect());
}

void SSTab::paintEvent(QPaintEvent*)
{
    // A plain raised panel in the window's own grey, so that opaque labels on the pages
    // blend with it as they were drawn to.
    QPainter painter(this);
    const QRect panel(0, bar_->height() - 1, width(), height() - bar_->height() + 1);
    painter.fillRect(panel, palette().color(QPalette::Window));
    qDrawShadePanel(&painter, panel, palette(), false, 1);
}

bool SSTab::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == bar_ && event->type() == QEvent::MouseButtonPress)
        emit MouseDown();
    return QWidget::eventFilter(watched, event);
}

} // namespace skylore
