#include "ListBox.h"

#include "Announcer.h"
#include "ListBoxItems.h"

#include <QListView>
#include <QSignalBlocker>

namespace skylore {

namespace {
class ListBoxView : public QListView {
public:
    using QListView::QListView;

protected:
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
    : QObject(parent), items_(new ListBoxItems(sorted)), view_(new ListBoxView(parent))
{
    setObjectName(name);
    view_->setObjectName(name);
    items_->setParent(view_);
    view_->setModel(items_);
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

void ListBox::AddItem(const QString& text)
{
    items_->add(text);
}

void ListBox::RemoveItem(int position)
{
    if (position < 0 || position >= ListCount())
        return;
    // Removing the highlighted item leaves nothing highlighted and raises no Click, as a
    // list box does; Qt would otherwise move the selection to a neighbour.
    const QSignalBlocker blocker(this);
    items_->remove(position);
    view_->selectionModel()->clear();
}

void ListBox::Clear()
{
    const QSignalBlocker blocker(this);
    items_->clear();
}

int ListBox::ListCount() const
{
    return items_->count();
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
        QItemSelection(items_->index(0), items_->index(ListCount() - 1)),
        QItemSelectionModel::ClearAndSelect);
}

QStringList ListBox::HighlightedItems() const
{
    QStringList texts;
    for (int row = 0; row < ListCount(); ++row)
        if (view_->selectionModel()->isRowSelected(row))
            texts.append(items_->text(row));
    return texts;
}

void ListBox::setListIndex(int position)
{
    if (position < 0)
        view_->clearSelection();
    else
        view_->selectionModel()->setCurrentIndex(items_->index(position),
                                                 QItemSelectionModel::ClearAndSelect);
}

void ListBox::showListIndex()
{
    view_->scrollTo(view_->currentIndex());
}

QString ListBox::List(int position) const
{
    return items_->text(position);
}

QWidget* ListBox::widget() const
{
    return view_;
}

} // namespace skylore
