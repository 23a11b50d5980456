// Builds the main window the way main() does, shown on the offscreen platform, and
// records message boxes and help viewers instead of showing or starting them.
#pragma once

#include "app/frmMain.h"
#include "controls/MessageBox.h"

#include <memory>
#include <QPointF>
#include <QStringList>

class QAbstractItemView;
class QLabel;
class QTimer;

namespace skylore {
class FlexGrid;
class ListBox;
} // namespace skylore

namespace skylore::testing {

struct RecordedMessage {
    QString title;
    QString text;
};

// A help viewer the program asked for: how it was started and every line it was told.
struct RecordedViewer {
    QString program;
    QStringList arguments;
    QStringList commands;
    bool running = true; // false: the user has closed it
};

class MainWindowFixture : public MessageSink {
public:
    MainWindowFixture();
    ~MainWindowFixture() override;

    frmMain& window() { return *window_; }
    // A control or page by its class alone, where the window holds one of its kind.
    template <typename T> T* find() const { return window_->findChild<T*>(); }
    template <typename T> T* find(const char* name) const
    {
        return window_->findChild<T*>(QString::fromLatin1(name));
    }
    QList<RecordedMessage> messages;
    // Questions about unsaved work, and the answers the user gives, first to last; a question
    // with no answer left is answered Cancel.
    QList<RecordedMessage> questions;
    QList<SaveAnswer> answers;
    QList<std::shared_ptr<RecordedViewer>> viewers;
    bool viewersStart = true;

private:
    void show(const QString& title, const QString& text) override;
    SaveAnswer ask(const QString& title, const QString& text) override;

    std::unique_ptr<frmMain> window_;
};

// The view that shows a grid or a list, for what a test does as a user: clicks, keys, scrolling.
QAbstractItemView* itemView(const FlexGrid* grid);
QAbstractItemView* itemView(const ListBox* list);

// Mouse helpers that go through the real widgets.
void clickListItem(ListBox* list, int row);
// Clicks an item and checks that it became the selected one.
void selectListItem(ListBox* list, int row);
void clickCell(QAbstractItemView* view, int viewRow, int col);
void clickCell(FlexGrid* grid, int viewRow, int col);
void clickBelowLastRow(FlexGrid* grid);
QStringList items(const ListBox* list);

// The menu item of the main window by its name, chosen as a click on it chooses it.
void chooseMenuItem(QWidget* window, const char* name);

// The pointer moved over a picture, at a point in the picture's own scale: 0 at the inner
// left and top edges, 1 at the inner right and bottom edges.
void movePointerOver(QLabel* picture, QPointF scale);

// One tick of a window's timer, as its timeout delivers it.
void tick(QTimer* timer);

} // namespace skylore::testing
