/*
 * Shows a trip, a model with one column, as a table of five by giving each cell a role to read.
 * mapToSource() turns a cell into the leg of the same row at column 0, and data() then asks that
 * leg for the role its column stands for. Since the trip knows nothing of the further columns,
 * index(), sibling(), flags() and the change signal are worked out here instead of being passed
 * through.
 */
#include "TripLegTable.h"

#include "TravelTrip.h"

namespace skylore {

namespace {

// The trip's role that each column shows.
constexpr int kColumnRoles[] = {TravelTrip::DepartureRole, TravelTrip::DestinationRole,
                                TravelTrip::MilesRole, TravelTrip::ClockChangeTextRole,
                                TravelTrip::FlyingTimeTextRole};

} // namespace

QString TripLegTable::heading(int column)
{
    static const char* const headings[] = {"From", "To", "Miles", "Clock", "Estimated"};
    return column >= 0 && column < ColumnCount ? QString::fromLatin1(headings[column]) : QString();
}

QString TripLegTable::totalCaption()
{
    return QStringLiteral("Trip Total:");
}

TripLegTable::TripLegTable(TravelTrip* trip, QObject* parent) : QIdentityProxyModel(parent)
{
    setSourceModel(trip);
    // The trip tells of a changed leg by its one column; every column of the row shows it.
    connect(trip, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& top, const QModelIndex& bottom) {
                // No roles are named, which tells views that anything may have changed: the text
                // shown under DisplayRole comes from other roles of the trip.
                emit dataChanged(index(top.row(), 0), index(bottom.row(), ColumnCount - 1));
            });
}

int TripLegTable::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : ColumnCount;
}

QModelIndex TripLegTable::index(int row, int column, const QModelIndex& parent) const
{
    // The column bound matters beyond this method: data() uses the column as a subscript of
    // kColumnRoles without testing it again.
    if (parent.isValid() || row < 0 || row >= rowCount() || column < 0 || column >= ColumnCount)
        return {};
    return createIndex(row, column);
}

QModelIndex TripLegTable::parent(const QModelIndex&) const
{
    return {};
}

QModelIndex TripLegTable::sibling(int row, int column, const QModelIndex&) const
{
    return index(row, column);
}

QModelIndex TripLegTable::mapToSource(const QModelIndex& proxy) const
{
    return proxy.isValid() && sourceModel() ? sourceModel()->index(proxy.row(), 0) : QModelIndex();
}

QModelIndex TripLegTable::mapFromSource(const QModelIndex& source) const
{
    // The column is lost on the way to the trip, so cell (3, 2) maps to leg (3, 0) and comes back
    // as (3, 0).
    return source.isValid() ? createIndex(source.row(), 0) : QModelIndex();
}

QVariant TripLegTable::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    const QModelIndex leg = mapToSource(index);
    const int column = index.column();
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return leg.data(kColumnRoles[column]).toString();
    case Qt::TextAlignmentRole:
        return column < Miles ? int(Qt::AlignLeft | Qt::AlignVCenter)
                              : int(Qt::AlignRight | Qt::AlignVCenter);
    default:
        return leg.data(role);
    }
}

QVariant TripLegTable::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return heading(section);
    return QIdentityProxyModel::headerData(section, orientation, role);
}

Qt::ItemFlags TripLegTable::flags(const QModelIndex& index) const
{
    return index.isValid() ? Qt::ItemIsEnabled | Qt::ItemIsSelectable : Qt::NoItemFlags;
}

} // namespace skylore
