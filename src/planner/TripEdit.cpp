#include "TripEdit.h"

#include "core/TravelTrip.h"

namespace skylore {

TripState TripState::of(const TravelTrip& trip)
{
    return {trip.stops(), trip.date(), trip.name()};
}

TripEdit::TripEdit(TravelTrip* trip, const QString& text, TripState after)
    : trip_(trip), before_(TripState::of(*trip)), after_(std::move(after))
{
    setText(text);
}

void TripEdit::undo()
{
    apply(before_);
}

void TripEdit::redo()
{
    apply(after_);
}

void TripEdit::apply(const TripState& state)
{
    trip_->setDate(state.date);
    trip_->setName(state.name);
    trip_->setStops(state.stops);
}

} // namespace skylore
