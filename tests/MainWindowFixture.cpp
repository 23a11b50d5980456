#include "MainWindowFixture.h"

#include "app/Application.h"
#include "app/CommonDialog.h"
#include "controls/FlexGrid.h"
#include "controls/ListBox.h"
#include "controls/MessageBox.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>

namespace skylore::testing {

namespace {
class ViewerStandIn : public CommonDialog::Viewer {
public:
    explicit ViewerStandIn(std::shared_ptr<RecordedViewer> record) : record_(std::move(record)) {}
    bool isRunning() const override { return record_->running; }
    void send(const QString& commands) override { record_->commands << commands; }

private:
    std::shared_ptr<RecordedViewer> record_;
};
} // namespace

MainWindowFixture::MainWindowFixture()
{
    static const bool configured = [] {
        configureApplication(*qApp);
        return true;
    }();
    Q_UNUSED(configured);
    setMessageSink(this);
    CommonDialog::setStarter(
        [this](const QString& program,
               const QStringList& arguments) -> std::unique_ptr<CommonDialog::Viewer> {
            if (!viewersStart)
                return nullptr;
            auto viewer = std::make_shared<RecordedViewer>();
            viewer->program = program;
            viewer->arguments = arguments;
            viewers << viewer;
            return std::make_unique<ViewerStandIn>(viewers.last());
        });
    window_ = std::make_unique<frmMain>();
    window_->show();
    QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
    // Access keys reach only the active window.
    window_->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window_.get()));
}

MainWindowFixture::~MainWindowFixture()
{
    window_.reset();
    CommonDialog::setStarter({});
    setMessageSink(nullptr);
}

void MainWindowFixture::show(const QString& title, const QString& text)
{
    messages.append({title, text});
}

SaveAnswer MainWindowFixture::ask(const QString& title, const QString& text)
{
    questions.append({title, text});
    return answers.isEmpty() ? SaveAnswer::Cancel : answers.takeFirst();
}

QAbstractItemView* itemView(const FlexGrid* grid)
{
    return qobject_cast<QAbstractItemView*>(grid->widget());
}

QAbstractItemView* itemView(const ListBox* list)
{
    return qobject_cast<QAbstractItemView*>(list->widget());
}

void clickListItem(ListBox* list, int row)
{
    clickCell(itemView(list), row, 0);
}

void selectListItem(ListBox* list, int row)
{
    clickListItem(list, row);
    QCOMPARE(itemView(list)->currentIndex().row(), row);
    QCOMPARE(list->ListIndex(), row);
}

void clickCell(QAbstractItemView* view, int viewRow, int col)
{
    const QModelIndex index = view->model()->index(viewRow, col);
    view->scrollTo(index);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->visualRect(index).center());
}

void clickCell(FlexGrid* grid, int viewRow, int col)
{
    clickCell(itemView(grid), viewRow, col);
}

void clickBelowLastRow(FlexGrid* grid)
{
    QAbstractItemView* view = itemView(grid);
    const QPoint bottom(view->viewport()->width() / 2, view->viewport()->height() - 2);
    QVERIFY(!view->indexAt(bottom).isValid());
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, bottom);
}

QStringList items(const ListBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->ListCount(); ++i)
        texts << list->List(i);
    return texts;
}

void chooseMenuItem(QWidget* window, const char* name)
{
    auto* item = window->findChild<QAction*>(QString::fromLatin1(name));
    QVERIFY2(item, name);
    item->trigger();
}

// The event goes to the picture as the desktop delivers it, whichever window lies on top.
void movePointerOver(QLabel* picture, QPointF scale)
{
    const int border = picture->frameWidth();
    const QPointF inner(picture->width() - 2 * border, picture->height() - 2 * border);
    const QPointF at(border + scale.x() * inner.x(), border + scale.y() * inner.y());
    QMouseEvent move(QEvent::MouseMove, at, picture->mapToGlobal(at), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(picture, &move);
}

void tick(QTimer* timer)
{
    // The timer's own signal, which only the timer may raise from code.
    QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection);
}

} // namespace skylore::testing
