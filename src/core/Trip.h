// A trip as a list model: it alone owns the legs, their order and the total, and views only
// show it. Each row is one leg; the display text of a row is the leg's trip line,
// "Aberdeen SD  -  Minneapolis MN  =  257".
//
// A trip keeps one of two orders, fixed when it is made:
// - List order (the Mileage page): legs are added as city pairs and kept sorted by their lines,
//   as the trip list shows them; add(), remove() and clear().
// - Travel order (the trip planner): the trip is its stops in the order of travel, and leg i
//   runs from stop i to stop i + 1; insertStop(), removeStop(), moveStop(), backToStart(),
//   setStops() and clear(). A leg's miles are the mileage table's where it holds the pair,
//   else the great circle (legMiles()); its change of clock and estimated flying time follow
//   the trip's date.
#pragma once

#include "TripStop.h"

#include <QAbstractListModel>
#include <QDate>
#include <QList>
#include <QString>

namespace skylore {

class Trip : public QAbstractListModel {
    Q_OBJECT
public:
    enum class Order { List, Travel };

    struct Leg {
        QString departure;
        QString destination;
        qint16 miles = 0;
        // Travel order only: the miles are the great circle, the table holding no such pair.
        bool greatCircle = false;
        // The airports of the two ends ("SEA"); in list order, where whoever adds the leg gives
        // them (the Mileage page does: cityAirport() and partnerAirport()).
        QString fromCode;
        QString toCode;

        bool operator==(const Leg&) const = default;
    };

    // What a view may ask of a row besides its line (Qt::DisplayRole).
    enum Role {
        DepartureRole = Qt::UserRole + 1, // QString
        DestinationRole,                  // QString
        MilesRole,                        // int
        FromCodeRole,                     // QString: the departure's airport, "SEA" (Leg::fromCode)
        ToCodeRole,                       // QString: the destination's airport (Leg::toCode)
        // Travel order only:
        GreatCircleRole,     // bool: see Leg::greatCircle
        ClockChangeRole,     // int: seconds the clock moves on the trip's date (clockChangeSeconds)
        ClockChangeTextRole, // QString: "+1 h" (clockChangeText)
        FlyingMinutesRole,   // int: the estimated flying time (estimatedFlyingMinutes)
        FlyingTimeTextRole,  // QString: "2 h 33 min" (durationText)
    };

    // A trip in list order.
    explicit Trip(QObject* parent = nullptr);
    Trip(Order order, QObject* parent = nullptr);

    // The line of a leg in the trip list.
    static QString line(const Leg& leg);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    Order order() const { return order_; }
    int size() const { return int(legs_.size()); }
    const Leg& leg(int position) const { return legs_[position]; }
    qint64 totalMiles() const;
    // The total as the trip total shows it: empty for a new or cleared trip, otherwise the
    // plain decimal text of the miles, so removing every leg one by one leaves "0". In travel
    // order, empty while the trip has no leg.
    QString totalText() const;

    // List order. Adds a leg where its line sorts in the list order, after any equal line, and
    // returns that position.
    int add(const Leg& leg);
    // List order. Takes out the legs at the given positions (each from 0 to size() - 1, in any
    // order; others are ignored) and their miles from the total.
    void remove(const QList<int>& positions);
    // Either order: no legs, no stops, and the total empty.
    void clear();

    // Travel order. Positions run from 0 to stops().size() - 1; a position out of range changes
    // nothing.
    const QList<Stop>& stops() const { return stops_; }
    void setStops(const QList<Stop>& stops);
    // At a position from 0 to stops().size(): 0 puts it first, stops().size() last.
    void insertStop(int position, const Stop& stop);
    void removeStop(int position);
    // Moves a stop to another position (position - 1 is up, position + 1 down).
    void moveStop(int from, int to);
    // True where a round trip can be closed: two stops or more, the last not the first's airport.
    bool canGoBackToStart() const;
    // Closes the round trip with the first stop again; false, changing nothing, where it cannot.
    bool backToStart();

    // Travel order: the date on which the stops' clocks are read (today unless set).
    QDate date() const { return date_; }
    void setDate(QDate date);

signals:
    // The total's text has changed, or may have.
    void totalChanged();
    // Travel order: the stops have changed.
    void stopsChanged();

private:
    void setLegs(const QList<Leg>& legs);
    void travelLegsChanged();

    Order order_;
    QList<Leg> legs_;
    QList<Stop> stops_;
    QDate date_;
    bool cleared_ = true;
};

} // namespace skylore
