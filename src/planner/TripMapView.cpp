#include "TripMapView.h"

#include "core/TravelTrip.h"

#include <QPainter>

namespace skylore {

TripMapView::TripMapView(QWidget* parent) : QWidget(parent)
{
    setObjectName("mapTrip");
    setAccessibleName(QStringLiteral("Map of the trip"));
    setFocusPolicy(Qt::StrongFocus);
    // Small enough for the window to fit a small screen; the map grows with the window.
    setMinimumSize(240, 150);
    map_ = std::make_unique<TripMap>(TravelTrip());
}

void TripMapView::showTrip(const TravelTrip& trip)
{
    map_ = std::make_unique<TripMap>(trip);
    setAccessibleDescription(map_->description().isEmpty() ? QStringLiteral("No legs yet")
                                                           : map_->description());
    update();
}

void TripMapView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    map_->paint(painter, QRectF(rect()));
    if (hasFocus()) {
        painter.setPen(QPen(palette().highlight(), 2));
        painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
    }
}

} // namespace skylore
