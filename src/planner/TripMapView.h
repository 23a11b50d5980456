// The planner's map on screen: draws the trip's map, and tells a screen reader the legs it
// shows as its description. It takes the keyboard focus, so that a screen reader user meets it
// in the tab order.
#pragma once

#include "TripMap.h"

#include <QWidget>

#include <memory>

namespace skylore {

class TravelTrip;

class TripMapView : public QWidget {
    Q_OBJECT
public:
    explicit TripMapView(QWidget* parent = nullptr);

    void showTrip(const TravelTrip& trip);
    const TripMap& map() const { return *map_; }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::unique_ptr<TripMap> map_;
};

} // namespace skylore
