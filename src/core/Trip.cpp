/*
 * Holds legs sorted by the text of their line and answers views from them. add() finds a leg's row
 * by binary search, which works only while the list stays in that order, and remove() keeps the
 * order of what is left. The total is summed from the legs when asked for, with a flag to tell a
 * cleared trip from one emptied leg by leg. stops() walks the sorted rows and chains them into a
 * list of stops.
 */
#include "Trip.h"

#include "ListOrder.h"

#include <algorithm>

namespace skylore {

Trip::Trip(QObject* parent) : QAbstractListModel(parent) {}

QString Trip::line(const Leg& leg)
{
    // This text is also the sort key in add(), so changing its form can change the order of the
    // rows.
    return leg.departure + "  -  " + leg.destination + "  =  " + QString::number(leg.miles);
}

int Trip::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant Trip::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const Leg& at = legs_[index.row()];
    switch (role) {
    case Qt::DisplayRole:
        return line(at);
    case DepartureRole:
        return at.departure;
    case DestinationRole:
        return at.destination;
    case MilesRole:
        return int(at.miles);
    case FromCodeRole:
        return at.fromCode;
    case ToCodeRole:
        return at.toCode;
    default:
        return {};
    }
}

QHash<int, QByteArray> Trip::roleNames() const
{
    QHash<int, QByteArray> names = QAbstractListModel::roleNames();
    names.insert(DepartureRole, "departure");
    names.insert(DestinationRole, "destination");
    names.insert(MilesRole, "miles");
    names.insert(FromCodeRole, "fromCode");
    names.insert(ToCodeRole, "toCode");
    return names;
}

qint64 Trip::totalMiles() const
{
    return totalMilesOf(legs_);
}

QString Trip::totalText() const
{
    return cleared_ ? QString() : QString::number(totalMiles());
}

int Trip::add(const Leg& leg)
{
    // A leg's row is its line's place in the list order, so views show the lines sorted.
    const QString text = line(leg);
    const auto at =
        std::upper_bound(legs_.begin(), legs_.end(), text,
                         [](const QString& t, const Leg& l) { return listOrderLess(t, line(l)); });
    // The row is taken before the insertion, which invalidates the iterator, and beginInsertRows()
    // must announce it while the list is still unchanged.
    const int row = int(at - legs_.begin());
    beginInsertRows({}, row, row);
    legs_.insert(row, leg);
    endInsertRows();
    cleared_ = false;
    emit totalChanged();
    return row;
}

void Trip::remove(const QList<int>& positions)
{
    QList<int> rows;
    for (int row : positions)
        if (row >= 0 && row < size())
            rows.append(row);
    std::sort(rows.begin(), rows.end(), std::greater<>());
    // Sorting has put duplicates side by side; a position left in twice would take out a second
    // leg. With five rows, 1, 3, 3, 9 comes down to 3, 1.
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    if (rows.isEmpty())
        return;
    // From the last up, so that the positions still to go stay where they were.
    for (int row : rows) {
        beginRemoveRows({}, row, row);
        legs_.removeAt(row);
        endRemoveRows();
    }
    cleared_ = false;
    emit totalChanged();
}

void Trip::clear()
{
    beginResetModel();
    legs_.clear();
    endResetModel();
    cleared_ = true;
    emit totalChanged();
}

QList<Stop> Trip::stops(QStringList* left) const
{
    // The end's airport decides where the leg goes; its name is the stop's only where it names
    // that airport's stop, so a trip line's spelling never stands for another place.
    const auto stopOf = [left](const QString& name, const QString& airport) -> std::optional<Stop> {
        // Both lookups write here, so when the airport is tried too, its message replaces the one
        // for the name.
        QString why;
        std::optional<Stop> byName = findStop(name, &why);
        if (byName && (airport.isEmpty() || byName->code == airport))
            return byName;
        if (!airport.isEmpty())
            if (std::optional<Stop> byCode = findStop(airport, &why))
                return byCode;
        if (left)
            left->append(why);
        return std::nullopt;
    };
    QList<Stop> stops;
    for (const Leg& leg : legs_) {
        const std::optional<Stop> from = stopOf(leg.departure, leg.fromCode);
        const std::optional<Stop> to = stopOf(leg.destination, leg.toCode);
        // SEA to DEN followed by DEN to ORD gives SEA, DEN, ORD: the second departure is dropped
        // because its airport already ends the list.
        if (from && (stops.isEmpty() || stops.last().code != from->code))
            stops.append(*from);
        if (to)
            stops.append(*to);
    }
    return stops;
}

} // namespace skylore
