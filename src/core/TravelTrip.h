// The planner's trip: its stops in the order of travel, the leg between each stop and the next,
// the trip's date (on which the stops' clocks are read) and an optional name. It alone owns
// them; the planner's views only show it: the legs are this list model's rows (TripLegTable
// shows them as columns), the stops are the rows of stopsModel(). Every change goes through
// setStops(), which tells views of the rows that changed and of no others, so that a view keeps
// its current row and a screen reader hears only the change.
//
// A leg's miles are the mileage table's where it holds the pair, else the great circle
// (legMiles()); its change of clock and estimated flying time follow the trip's date.
#pragma once

#include "RowChanges.h"
#include "TripStop.h"

#include <QDate>
#include <QList>
#include <QString>

namespace skylore {

class TravelTrip : public RowChangesModel {
    Q_OBJECT
public:
    // What a view may ask of a leg's row besides its line (Qt::DisplayRole,
    // "SEA  -  DEN  =  1022").
    enum Role {
        DepartureRole = Qt::UserRole + 1, // QString: the stop's label, "Seattle WA SEA"
        DestinationRole,                  // QString
        MilesRole,                        // int
        FromCodeRole,                     // QString: "SEA"
        ToCodeRole,                       // QString
        GreatCircleRole,                  // bool: see Leg::greatCircle
        ClockChangeRole,     // int: seconds the clock moves on the trip's date (clockChangeSeconds)
        ClockChangeTextRole, // QString: "+1 h" (clockChangeText)
        FlyingMinutesRole,   // int: the estimated flying time (estimatedFlyingMinutes)
        FlyingTimeTextRole,  // QString: "2 h 33 min" (durationText)
    };

    explicit TravelTrip(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QHash<int, QByteArray> roleNames() const override;

    // The stops as a list model: a row per stop, "Seattle WA SEA (PDT)" with its zone on the
    // trip's date.
    QAbstractItemModel* stopsModel() const;

    int size() const { return int(legs_.size()); }
    const Leg& leg(int position) const { return legs_[position]; }
    const QList<Leg>& legs() const { return legs_; }
    qint64 totalMiles() const;
    // The total as the trip total shows it: empty while the trip has no leg.
    QString totalText() const;
    // "SEA to DEN, 1022 miles, 1 h later": one leg in words, as the map describes it and a
    // screen reader hears it.
    QString legDescription(int position) const;
    int clockChangeSeconds(int position) const;

    // Positions run from 0 to stops().size() - 1; a position out of range changes nothing.
    const QList<Stop>& stops() const { return stops_; }
    // The one change of the stops: views hear of the rows that differ.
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
    void clear();

    // The date on which the stops' clocks are read (today unless set).
    QDate date() const { return date_; }
    void setDate(QDate date);
    QString name() const { return name_; }
    void setName(const QString& name);

    // Why these stops make no trip, in a sentence, or empty where they do: a stop straight after
    // the same airport would be a leg of no miles ("SEA follows SEA: a leg needs two airports.").
    static QString whyNot(const QList<Stop>& stops);

signals:
    // The total's text has changed, or may have.
    void totalChanged();
    // The stops have changed.
    void stopsChanged();
    // The date or the name has changed.
    void detailsChanged();

private:
    class StopsModel;

    QList<Leg> legsOf(const QList<Stop>& stops) const;

    QList<Leg> legs_;
    QList<Stop> stops_;
    QDate date_;
    QString name_;
    StopsModel* stopsModel_;
};

} // namespace skylore
