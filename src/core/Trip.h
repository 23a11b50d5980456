// The Mileage page's trip as a list model: it alone owns the legs, their order and the total,
// and views only show it. Each row is one leg, added as a city pair and kept sorted by its line
// as the trip list shows it; the display text of a row is that line,
// "Aberdeen SD  -  Minneapolis MN  =  257". The planner's trip, kept in the order of travel, is
// TravelTrip.
#pragma once

#include "TripStop.h"

#include <QAbstractListModel>
#include <QList>
#include <QString>

namespace skylore {

class Trip : public QAbstractListModel {
    Q_OBJECT
public:
    using Leg = skylore::Leg;

    // What a view may ask of a row besides its line (Qt::DisplayRole).
    enum Role {
        DepartureRole = Qt::UserRole + 1, // QString
        DestinationRole,                  // QString
        MilesRole,                        // int
        FromCodeRole,                     // QString: the departure's airport, "SEA" (Leg::fromCode)
        ToCodeRole,                       // QString: the destination's airport (Leg::toCode)
    };

    explicit Trip(QObject* parent = nullptr);

    // The line of a leg in the trip list.
    static QString line(const Leg& leg);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    int size() const { return int(legs_.size()); }
    const Leg& leg(int position) const { return legs_[position]; }
    qint64 totalMiles() const;
    // The total as the trip total shows it: empty for a new or cleared trip, otherwise the
    // plain decimal text of the miles, so removing every leg one by one leaves "0".
    QString totalText() const;

    // Adds a leg where its line sorts in the list order, after any equal line, and returns that
    // position.
    int add(const Leg& leg);
    // Takes out the legs at the given positions (each from 0 to size() - 1, in any order; others
    // are ignored) and their miles from the total.
    void remove(const QList<int>& positions);
    // No legs, and the total empty.
    void clear();

    // The stops of the trip in the order of its lines: a leg that starts where the one before it
    // ended goes on from there, any other starts again from its own departure. Each end is its
    // airport's stop where the leg names one, so that a place as the published tables spell it
    // ("Tuscon AZ") still stands where it is served; a leg whose end no record places is left
    // out, and `left` names it.
    QList<Stop> stops(QStringList* left = nullptr) const;

signals:
    // The total's text has changed, or may have.
    void totalChanged();

private:
    QList<Leg> legs_;
    bool cleared_ = true;
};

} // namespace skylore
