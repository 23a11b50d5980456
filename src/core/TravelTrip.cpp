/*
 * Keeps one trip as a list of stops and derives the rest from it: row i of the legs runs from stop
 * i to stop i + 1. The edits copy the stops, alter the copy and hand it to setStops(), which
 * updates the stops, the nested stops model and the legs in that order, and signals last. A new
 * date rebuilds no leg: zones and clock changes are worked out as a view reads them, so setDate()
 * has only to announce them.
 */
#include "TravelTrip.h"

#include "TripTimes.h"

namespace skylore {

// The stops as rows, for the planner's list of stops.
class TravelTrip::StopsModel : public RowChangesModel {
public:
    // The trip is both the QObject parent, which deletes this model, and the source of the date
    // that data() reads.
    explicit StopsModel(TravelTrip* trip) : RowChangesModel(trip), trip_(trip) {}

    int rowCount(const QModelIndex& parent = {}) const override
    {
        return parent.isValid() ? 0 : int(stops_.size());
    }
    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!checkIndex(index, CheckIndexOption::IndexIsValid) || role != Qt::DisplayRole)
            return {};
        const Stop& stop = stops_[index.row()];
        // Worked out at each read, so no stored text goes stale when the date changes.
        const QString zone = zoneAbbreviation(stop, trip_->date());
        return zone.isEmpty() ? stopWithAirport(stop) : stopWithAirport(stop) + " (" + zone + ')';
    }

    // The rows are a copy apart from the trip's own stops, which have already changed by now:
    // replaceRows() needs the old list to compare with the new.
    void setStops(const QList<Stop>& next) { replaceRows(stops_, next); }
    // A new date leaves the stops equal, so replaceRows() would find nothing to tell; yet the zone
    // is part of each row's text.
    void zonesChanged()
    {
        if (!stops_.isEmpty())
            emit dataChanged(index(0), index(int(stops_.size()) - 1));
    }

private:
    TravelTrip* trip_;
    QList<Stop> stops_;
};

TravelTrip::TravelTrip(QObject* parent)
    : RowChangesModel(parent), date_(QDate::currentDate()), stopsModel_(new StopsModel(this))
{
}

QAbstractItemModel* TravelTrip::stopsModel() const
{
    return stopsModel_;
}

int TravelTrip::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : size();
}

QVariant TravelTrip::data(const QModelIndex& index, int role) const
{
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid))
        return {};
    const int row = index.row();
    const Leg& at = legs_[row];
    switch (role) {
    case Qt::DisplayRole:
        return at.departure + "  -  " + at.destination + "  =  " + QString::number(at.miles);
    case DepartureRole:
        return stopWithAirport(stops_[row]);
    case DestinationRole:
        return stopWithAirport(stops_[row + 1]);
    case MilesRole:
        return int(at.miles);
    case FromCodeRole:
        return at.fromCode;
    case ToCodeRole:
        return at.toCode;
    case GreatCircleRole:
        return at.greatCircle;
    case ClockChangeRole:
        return clockChangeSeconds(row);
    case ClockChangeTextRole:
        return clockChangeText(clockChangeSeconds(row));
    case FlyingMinutesRole:
        return estimatedFlyingMinutes(at.miles);
    case FlyingTimeTextRole:
        return durationText(estimatedFlyingMinutes(at.miles));
    default:
        return {};
    }
}

QHash<int, QByteArray> TravelTrip::roleNames() const
{
    QHash<int, QByteArray> names = RowChangesModel::roleNames();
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

qint64 TravelTrip::totalMiles() const
{
    return totalMilesOf(legs_);
}

QString TravelTrip::totalText() const
{
    return legs_.isEmpty() ? QString() : QString::number(totalMiles());
}

// The position must be that of a leg, 0 to size() - 1, and is not checked. The namespace is
// spelled out in the call because this method's name hides the free function.
int TravelTrip::clockChangeSeconds(int position) const
{
    return skylore::clockChangeSeconds(stops_[position], stops_[position + 1], date_);
}

QString TravelTrip::legDescription(int position) const
{
    return QStringLiteral("%1 to %2, %3 miles, %4")
        .arg(stopWithAirport(stops_[position]), stopWithAirport(stops_[position + 1]))
        .arg(legs_[position].miles)
        .arg(clockChangeWords(clockChangeSeconds(position)));
}

QList<Leg> TravelTrip::legsOf(const QList<Stop>& stops) const
{
    QList<Leg> legs;
    // No stop or a single one gives no leg; three stops give two, 0 to 1 and 1 to 2.
    for (int i = 0; i + 1 < stops.size(); ++i) {
        const LegMiles miles = legMiles(stops[i], stops[i + 1]);
        legs.append({stops[i].name, stops[i + 1].name, qint16(miles.miles), !miles.fromTable,
                     stops[i].code, stops[i + 1].code});
    }
    return legs;
}

void TravelTrip::setStops(const QList<Stop>& stops)
{
    // An equal list sends no signal, so clearing an empty trip is silent.
    if (stops == stops_)
        return;
    // The stops first: a leg's row reads the stops at its two ends.
    stops_ = stops;
    stopsModel_->setStops(stops);
    // Putting X between A and B of A, B, C turns the legs AB, BC into AX, XB, BC. BC is alike at
    // the end, so row 0 is changed data and row 1 is inserted, while the stops model hears of one
    // inserted row.
    replaceRows(legs_, legsOf(stops));
    emit totalChanged();
    emit stopsChanged();
}

void TravelTrip::insertStop(int position, const Stop& stop)
{
    if (position < 0 || position > stops_.size())
        return;
    QList<Stop> next = stops_;
    next.insert(position, stop);
    setStops(next);
}

void TravelTrip::removeStop(int position)
{
    if (position < 0 || position >= stops_.size())
        return;
    // The edit is made on a copy, since setStops() compares it with stops_. Taking B from A, B, C
    // joins its neighbours: leg row 0 becomes AC and row 1 is removed.
    QList<Stop> next = stops_;
    next.removeAt(position);
    setStops(next);
}

void TravelTrip::moveStop(int from, int to)
{
    const int count = int(stops_.size());
    if (from < 0 || from >= count || to < 0 || to >= count || from == to)
        return;
    QList<Stop> next = stops_;
    // The target is the stop's position once moved: moving 0 to 2 in A, B, C, D gives B, C, A, D.
    next.move(from, to);
    setStops(next);
}

bool TravelTrip::canGoBackToStart() const
{
    // Airports are compared, not names, so a last stop with another name at the first one's
    // airport counts as back. The size test comes first because first() and last() need a list
    // that is not empty.
    return stops_.size() >= 2 && stops_.last().code != stops_.first().code;
}

bool TravelTrip::backToStart()
{
    if (!canGoBackToStart())
        return false;
    // The argument refers into stops_ itself; it holds because insertStop() copies it into the new
    // list before setStops() replaces stops_.
    insertStop(int(stops_.size()), stops_.first());
    return true;
}

void TravelTrip::clear()
{
    setStops({});
}

void TravelTrip::setDate(QDate date)
{
    if (!date.isValid() || date == date_)
        return;
    date_ = date;
    // Only the clocks read on the date change.
    if (!legs_.isEmpty())
        emit dataChanged(index(0), index(size() - 1), {ClockChangeRole, ClockChangeTextRole});
    // Outside the test for legs, because a trip of one stop has no leg but still shows a zone.
    stopsModel_->zonesChanged();
    emit detailsChanged();
}

void TravelTrip::setName(const QString& name)
{
    if (name == name_)
        return;
    name_ = name;
    emit detailsChanged();
}

QString TravelTrip::whyNot(const QList<Stop>& stops)
{
    // Stops at the first such pair. The list is passed in, so it can be tested before it becomes
    // the trip; setStops() does not run this test.
    for (int i = 0; i + 1 < stops.size(); ++i)
        if (stops[i].code == stops[i + 1].code)
            return QStringLiteral("%1 follows %2: a leg needs two airports.")
                .arg(stopWithAirport(stops[i + 1]), stopWithAirport(stops[i]));
    return {};
}

} // namespace skylore
