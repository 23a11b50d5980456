#include "ListBox.h"

#include "Announcer.h"
#include "ListBoxItems.h"

#include <QFocusEvent>
#include <QListView>
#include <QSignalBlocker>

namespace skylore {

namespace {
class ListBoxView : public QListView {
public:
    using QListView::QListView;
    bool highlightFocused = false;

protected:
    void focusInEvent(QFocusEvent* event) override
    {
        // Qt gives the focus to a line without highlighting it; a click highlights its own.
        QListView::focusInEvent(event);
        if (highlightFocused && event->reason() != Qt::MouseFocusReason &&
            currentIndex().isValid() && !selectionModel()->hasSelection())
            selectionModel()->select(currentIndex(), QItemSelectionModel::ClearAndSelect);
    }

    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index,
                                                         const QEvent*) const override
    {
        // A list box never loses its highlight to a click: Ctrl+click and a click on the
        // empty area below the items leave the selection as it is.
        return index.isValid() ? QItemSelectionModel::ClearAndSelect
                               : QItemSelectionModel::NoUpdate;
    }
};
} // namespace

ListBox::ListBox(QWidget* parent, const char* name, bool sorted)
    : QObject(parent), items_(new ListBoxItems(sorted)), model_(items_),
      view_(new ListBoxView(parent))
{
    setObjectName(name);
    items_->setParent(view_);
    watchModel();
}

ListBox::ListBox(QWidget* parent, const char* name, QAbstractItemModel* shown)
    : QObject(parent), model_(shown), view_(new ListBoxView(parent))
{
    setObjectName(name);
    watchModel();
    // Items the model takes out leave nothing highlighted and raise no Click, as RemoveItem
    // does; Qt would otherwise move the focus to a neighbour.
    const auto forget = [this] {
        const QSignalBlocker blocker(this);
        view_->selectionModel()->clear();
    };
    connect(model_, &QAbstractItemModel::rowsRemoved, this, forget);
    connect(model_, &QAbstractItemModel::modelReset, this, forget);
}

void ListBox::watchModel()
{
    view_->setObjectName(objectName());
    view_->setModel(model_);
    view_->setSelectionMode(QAbstractItemView::SingleSelection);
    view_->setUniformItemSizes(true);
    connect(view_->selectionModel(), &QItemSelectionModel::selectionChanged, this, &ListBox::Click);
    sayCurrentItemOnEntry(view_);
}

ListBox::~ListBox()
{
    // A list without a parent window owns its control; otherwise the window does.
    if (view_ && !view_->parentWidget())
        delete view_;
}

int ListBox::AddItem(const QString& text)
{
    Q_ASSERT(items_);
    return items_ ? items_->add(text) : -1;
}

void ListBox::RemoveItem(int position)
{
    Q_ASSERT(items_);
    if (!items_ || position < 0 || position >= ListCount())
        return;
    // Removing the highlighted item leaves nothing highlighted and raises no Click, as a
    // list box does; Qt would otherwise move the selection to a neighbour.
    const QSignalBlocker blocker(this);
    items_->remove(position);
    view_->selectionModel()->clear();
}

void ListBox::Clear()
{
    Q_ASSERT(items_);
    if (!items_)
        return;
    const QSignalBlocker blocker(this);
    items_->clear();
}

int ListBox::ListCount() const
{
    return model_->rowCount();
}

int ListBox::ListIndex() const
{
    const QModelIndexList selected = view_->selectionModel()->selectedIndexes();
    return selected.size() == 1 ? selected.first().row() : -1;
}

void ListBox::HighlightAll()
{
    if (ListCount() == 0)
        return;
    view_->selectionModel()->select(
        QItemSelection(model_->index(0, 0), model_->index(ListCount() - 1, 0)),
        QItemSelectionModel::ClearAndSelect);
}

QStringList ListBox::HighlightedItems() const
{
    QStringList texts;
    for (int row : HighlightedPositions())
        texts.append(List(row));
    return texts;
}

QList<int> ListBox::HighlightedPositions() const
{
    QList<int> rows;
    for (int row = 0; row < ListCount(); ++row)
        if (view_->selectionModel()->isRowSelected(row))
            rows.append(row);
    return rows;
}

void ListBox::highlightFocusedItem()
{
    static_cast<ListBoxView*>(view_.data())->highlightFocused = true;
}

void ListBox::setListIndex(int position)
{
    if (position < 0)
        view_->clearSelection();
    else
        view_->selectionModel()->setCurrentIndex(model_->index(position, 0),
                                                 QItemSelectionModel::ClearAndSelect);
}

void ListBox::showListIndex()
{
    view_->scrollTo(view_->currentIndex());
}

QString ListBox::List(int position) const
{
    if (position < 0 || position >= ListCount())
        return {};
    return model_->index(position, 0).data().toString();
}

QWidget* ListBox::widget() const
{
    return view_;
}

} // namespace skylore
