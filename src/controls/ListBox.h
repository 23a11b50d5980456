// A list box as the pages use it: items by position, the selected position (-1 for none)
// and a Click on every change of the selection, by mouse or keyboard. A sorted list keeps
// its items in the list order, and its positions index the built-in tables, so AddItem is
// the only way in. A list box may instead show a list model that another object owns (the
// trip): then that model alone changes the items. The view that shows the items stays
// behind this class.
#pragma once

#include <QObject>
#include <QPointer>

class QAbstractItemModel;
class QListView;
class QWidget;

namespace skylore {

class ListBoxItems;

class ListBox : public QObject {
    Q_OBJECT
public:
    // The list and its control both carry the name, so that either is found by it.
    ListBox(QWidget* parent, const char* name, bool sorted);
    // Shows the display texts of a list model owned elsewhere, which outlives the list box.
    // When the model takes items out, nothing is left highlighted, as after RemoveItem.
    ListBox(QWidget* parent, const char* name, QAbstractItemModel* shown);
    ~ListBox() override;

    // Only for a list box with its own items. A sorted list puts the item at its place in
    // the list order, after any equal items; an unsorted one adds it at the end. Returns the
    // item's position, or -1 for a list box that shows another model.
    int AddItem(const QString& text);
    void RemoveItem(int position);
    void Clear();
    int ListCount() const;
    // The highlighted position; -1 when none, or when several are (after HighlightAll).
    int ListIndex() const;
    void setListIndex(int position);
    // Scrolls the list so that its highlighted item shows.
    void showListIndex();
    // Highlights every item, for copying or removing them all; the next click highlights one
    // again.
    void HighlightAll();
    QStringList HighlightedItems() const;    // in list order
    QList<int> HighlightedPositions() const; // ascending
    // From now on a line that gets the keyboard focus (Tab, an arrow key) is highlighted too,
    // so that what the focus shows is what Remove acts on.
    void highlightFocusedItem();
    QString List(int position) const; // empty for a position without an item

    // The control itself, for what a page does with any control: place it, name it by its
    // heading, watch its keys, give it the focus or a place in the tab order.
    QWidget* widget() const;

signals:
    void Click();

private:
    void watchModel();

    ListBoxItems* items_ = nullptr; // null when the list box shows another model
    QAbstractItemModel* model_;
    QPointer<QListView> view_;
};

} // namespace skylore
