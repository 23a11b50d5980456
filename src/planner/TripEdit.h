// A change of the planner's trip that Undo takes back: the trip's stops, date and name as they
// were and as the change leaves them. Every change of the trip in the planner is one.
#pragma once

#include "core/TripStop.h"

#include <QDate>
#include <QList>
#include <QUndoCommand>

namespace skylore {

class TravelTrip;

struct TripState {
    QList<Stop> stops;
    QDate date;
    QString name;

    static TripState of(const TravelTrip& trip);
    bool operator==(const TripState&) const = default;
};

class TripEdit : public QUndoCommand {
public:
    // `text` names the change as the Edit menu shows it after "Undo": "Add SEA".
    TripEdit(TravelTrip* trip, const QString& text, TripState after);

    void undo() override;
    void redo() override;

private:
    void apply(const TripState& state);

    TravelTrip* trip_;
    TripState before_;
    TripState after_;
};

} // namespace skylore
