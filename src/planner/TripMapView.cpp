#include "TripMapView.h"

#include <QPainter>

namespace skylore {

TripMapView::TripMapView(QWidget* parent) : QWidget(parent)
{
    setObjectName("mapTrip");
    setAccessibleName(QStringLiteral("Map of the trip"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 220);
    showTrip({});
}

void TripMapView::showTrip(const PlannedTrip& trip)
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
