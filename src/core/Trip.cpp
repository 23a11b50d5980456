#include "Trip.h"

#include "ListOrder.h"
#include "TripTimes.h"

#include <algorithm>
#include <numeric>

namespace skylore {

Trip::Trip(QObject* parent) : Trip(Order::List, parent) {}

Trip::Trip(Order order, QObject* parent)
    : QAbstractListModel(parent), order_(order), date_(QDate::currentDate())
{
}

QString Trip::line(const Leg& leg)
{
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
    const int row = index.row();
    const Leg& at = legs_[row];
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
        break;
    }
    // While the rows catch up with a change of the stops, a view may ask of a row that is
    // about to go.
    if (order_ != Order::Travel || row + 1 >= stops_.size())
        return {};
    const Stop& from = stops_[row];
    const Stop& to = stops_[row + 1];
    switch (role) {
    case GreatCircleRole:
        return at.greatCircle;
    case ClockChangeRole:
        return clockChangeSeconds(from, to, date_);
    case ClockChangeTextRole:
        return clockChangeText(clockChangeSeconds(from, to, date_));
    case FlyingMinutesRole:
        return estimatedFlyingMinutes(at.miles);
    case FlyingTimeTextRole:
        return durationText(estimatedFlyingMinutes(at.miles));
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
    names.insert(GreatCircleRole, "greatCircle");
    names.insert(ClockChangeRole, "clockChange");
    names.insert(ClockChangeTextRole, "clockChangeText");
    names.insert(FlyingMinutesRole, "flyingMinutes");
    names.insert(FlyingTimeTextRole, "flyingTimeText");
    return names;
}

qint64 Trip::totalMiles() const
{
    return std::accumulate(legs_.begin(), legs_.end(), qint64(0),
                           [](qint64 sum, const Leg& leg) { return sum + leg.miles; });
}

QString Trip::totalText() const
{
    const bool none = order_ == Order::Travel ? legs_.isEmpty() : cleared_;
    return none ? QString() : QString::number(totalMiles());
}

int Trip::add(const Leg& leg)
{
    Q_ASSERT(order_ == Order::List);
    if (order_ != Order::List)
        return -1;
    // A leg's row is its line's place in the list order, so views show the lines sorted.
    const QString text = line(leg);
    const auto at =
        std::upper_bound(legs_.begin(), legs_.end(), text,
                         [](const QString& t, const Leg& l) { return listOrderLess(t, line(l)); });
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
    Q_ASSERT(order_ == Order::List);
    if (order_ != Order::List)
        return;
    QList<int> rows;
    for (int row : positions)
        if (row >= 0 && row < size())
            rows.append(row);
    std::sort(rows.begin(), rows.end(), std::greater<>());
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
    if (!stops_.isEmpty()) {
        stops_.clear();
        emit stopsChanged();
    }
}

void Trip::setStops(const QList<Stop>& stops)
{
    Q_ASSERT(order_ == Order::Travel);
    if (order_ != Order::Travel || stops == stops_)
        return;
    stops_ = stops;
    travelLegsChanged();
}

void Trip::insertStop(int position, const Stop& stop)
{
    if (order_ != Order::Travel || position < 0 || position > stops_.size())
        return;
    stops_.insert(position, stop);
    travelLegsChanged();
}

void Trip::removeStop(int position)
{
    if (order_ != Order::Travel || position < 0 || position >= stops_.size())
        return;
    stops_.removeAt(position);
    travelLegsChanged();
}

void Trip::moveStop(int from, int to)
{
    const int count = int(stops_.size());
    if (order_ != Order::Travel || from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    stops_.move(from, to);
    travelLegsChanged();
}

bool Trip::canGoBackToStart() const
{
    return order_ == Order::Travel && stops_.size() >= 2 &&
           stops_.last().code != stops_.first().code;
}

bool Trip::backToStart()
{
    if (!canGoBackToStart())
        return false;
    stops_.append(stops_.first());
    travelLegsChanged();
    return true;
}

void Trip::setDate(QDate date)
{
    if (!date.isValid() || date == date_)
        return;
    date_ = date;
    // Only the clocks read on the date change.
    if (!legs_.isEmpty())
        emit dataChanged(index(0), index(size() - 1), {ClockChangeRole, ClockChangeTextRole});
}

void Trip::travelLegsChanged()
{
    QList<Leg> legs;
    for (int i = 0; i + 1 < stops_.size(); ++i) {
        const LegMiles miles = legMiles(stops_[i], stops_[i + 1]);
        legs.append({stops_[i].name, stops_[i + 1].name, qint16(miles.miles), !miles.fromTable,
                     stops_[i].code, stops_[i + 1].code});
    }
    setLegs(legs);
    emit totalChanged();
    emit stopsChanged();
}

// Changes the rows from the legs there are to the legs there should be, telling views only of
// the rows between the unchanged first and last ones: a stop inserted mid-trip changes one leg
// and adds the next, so a view keeps its place and a screen reader hears only the change.
void Trip::setLegs(const QList<Leg>& next)
{
    const int oldSize = size();
    const int newSize = int(next.size());
    int prefix = 0;
    while (prefix < oldSize && prefix < newSize && legs_[prefix] == next[prefix])
        ++prefix;
    int suffix = 0;
    while (suffix < oldSize - prefix && suffix < newSize - prefix &&
           legs_[oldSize - 1 - suffix] == next[newSize - 1 - suffix])
        ++suffix;
    const int oldMiddle = oldSize - prefix - suffix;
    const int newMiddle = newSize - prefix - suffix;
    const int changed = std::min(oldMiddle, newMiddle);
    for (int i = prefix; i < prefix + changed; ++i)
        legs_[i] = next[i];
    if (changed > 0)
        emit dataChanged(index(prefix), index(prefix + changed - 1));
    const int at = prefix + changed;
    if (newMiddle > oldMiddle) {
        beginInsertRows({}, at, prefix + newMiddle - 1);
        for (int i = at; i < prefix + newMiddle; ++i)
            legs_.insert(i, next[i]);
        endInsertRows();
    } else if (oldMiddle > newMiddle) {
        beginRemoveRows({}, at, prefix + oldMiddle - 1);
        legs_.remove(at, oldMiddle - changed);
        endRemoveRows();
    }
}

} // namespace skylore
