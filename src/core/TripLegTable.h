// The legs of a TravelTrip as a table, a column for each thing a leg shows: from, to, miles,
// change of clock and estimated flying time. It holds nothing of its own: rows come and go,
// and change, as the trip's do.
#pragma once

#include <QIdentityProxyModel>

namespace skylore {

class TravelTrip;

class TripLegTable : public QIdentityProxyModel {
    Q_OBJECT
public:
    enum Column { From, To, Miles, Clock, Estimated, ColumnCount };
    // "From", "To", "Miles", "Clock", "Estimated": the columns' headings wherever legs are
    // shown, on screen, on paper and in copied text.
    static QString heading(int column);
    // "Trip Total:", the caption of the sum of the legs' miles.
    static QString totalCaption();

    explicit TripLegTable(TravelTrip* trip, QObject* parent = nullptr);

    int columnCount(const QModelIndex& parent = {}) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = {}) const override;
    QModelIndex parent(const QModelIndex& child) const override;
    QModelIndex sibling(int row, int column, const QModelIndex& index) const override;
    QModelIndex mapToSource(const QModelIndex& proxy) const override;
    QModelIndex mapFromSource(const QModelIndex& source) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
};

} // namespace skylore
