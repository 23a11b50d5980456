// A list model whose rows are a list it replaces whole, telling its views of the rows that
// differ alone: the rows alike at both ends stay, a row changed in place is changed data, and
// the rest are rows inserted or removed. A view keeps its current row, and a screen reader hears
// only the change.
#pragma once

#include <QAbstractListModel>
#include <QList>

#include <algorithm>

namespace skylore {

class RowChangesModel : public QAbstractListModel {
public:
    using QAbstractListModel::QAbstractListModel;

protected:
    template <typename T> void replaceRows(QList<T>& rows, const QList<T>& next)
    {
        const int oldSize = int(rows.size());
        const int newSize = int(next.size());
        int first = 0;
        while (first < oldSize && first < newSize && rows[first] == next[first])
            ++first;
        int same = 0;
        while (same < oldSize - first && same < newSize - first &&
               rows[oldSize - 1 - same] == next[newSize - 1 - same])
            ++same;
        const int removed = oldSize - first - same;
        const int inserted = newSize - first - same;
        const int changed = std::min(removed, inserted);
        for (int i = first; i < first + changed; ++i)
            rows[i] = next[i];
        if (changed > 0)
            emit dataChanged(index(first), index(first + changed - 1));
        const int at = first + changed;
        if (inserted > removed) {
            beginInsertRows({}, at, first + inserted - 1);
            for (int i = at; i < first + inserted; ++i)
                rows.insert(i, next[i]);
            endInsertRows();
        } else if (removed > inserted) {
            beginRemoveRows({}, at, first + removed - 1);
            rows.remove(at, removed - changed);
            endRemoveRows();
        }
    }
};

} // namespace skylore
