#include "TripMap.h"

#include "BaseMap.h"
#include "controls/Fonts.h"
#include "controls/Palette.h"
#include "core/TravelTrip.h"
#include "TripProjection.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace skylore {

namespace {

// The smallest stretch of the plane a map shows, in metres, so that a short hop or a single
// stop still shows the country around it.
constexpr double kLeastSpan = 900000;
// The lower 48 from coast to coast, for a map without legs.
constexpr double kLower48Span = 4800000;

const QColor kStateLine(0x70, 0x70, 0x70);
const QColor kNeighbourLine(0xa8, 0xa8, 0xa8);
const QColor kArc = kMaroon; // the maroon of the trip total
const QColor kWater(0xf4, 0xf8, 0xfc);

// Adds the projected points as lines, broken wherever a point fell off the map.
void addLines(QPainterPath& path, const QList<QPointF>& points)
{
    bool drawing = false;
    for (const QPointF& p : points) {
        if (std::isnan(p.x())) {
            drawing = false;
        } else if (drawing) {
            path.lineTo(p);
        } else {
            path.moveTo(p);
            drawing = true;
        }
    }
}

// The path's lines cut to the rectangle (Liang-Barsky, segment by segment). The painter's own
// clip would do on screen and paper, but an SVG drawing keeps no clip, and outlines far off the
// map would spill over the sheet.
QPainterPath clipped(const QPainterPath& path, const QRectF& rect)
{
    QPainterPath out;
    QPointF last;
    bool open = false; // the last point added ends a line of `out`
    for (int i = 0; i < path.elementCount(); ++i) {
        const QPainterPath::Element e = path.elementAt(i);
        const QPointF p(e.x, e.y);
        if (e.isMoveTo()) {
            last = p;
            open = false;
            continue;
        }
        double t0 = 0, t1 = 1;
        const double dx = p.x() - last.x(), dy = p.y() - last.y();
        const double edges[4][2] = {{-dx, last.x() - rect.left()},
                                    {dx, rect.right() - last.x()},
                                    {-dy, last.y() - rect.top()},
                                    {dy, rect.bottom() - last.y()}};
        bool inside = true;
        for (const auto& [q, r] : edges) {
            if (q == 0) {
                inside = inside && r >= 0;
            } else if (q < 0) {
                t0 = std::max(t0, r / q);
            } else {
                t1 = std::min(t1, r / q);
            }
        }
        if (inside && t0 <= t1) {
            const QPointF a = last + t0 * (p - last);
            const QPointF b = last + t1 * (p - last);
            if (!open || t0 > 0)
                out.moveTo(a);
            out.lineTo(b);
            open = t1 >= 1;
        } else {
            open = false;
        }
        last = p;
    }
    return out;
}

QRectF around(QPointF centre, double width, double height)
{
    return {centre.x() - width / 2, centre.y() - height / 2, width, height};
}

} // namespace

TripMap::TripMap(const TravelTrip& trip)
{
    QList<QPointF> places;
    for (const Stop& stop : trip.stops())
        places.append({stop.longitude, stop.latitude});
    const TripProjection projection(places);

    for (const BaseMap::Line& line : BaseMap::outlines().lines) {
        QList<QPointF> points = line.points;
        projection.project(points);
        addLines(line.kind == BaseMap::State ? states_ : neighbours_, points);
    }

    for (int i = 0; i + 1 < places.size(); ++i) {
        QList<QPointF> arc = greatCircle(places[i], places[i + 1]);
        projection.project(arc);
        addLines(arcs_, arc);
    }
    // Every point the map must show: the arcs and the stops (a trip of one stop has no arc).
    QPolygonF reached;
    if (!arcs_.isEmpty())
        reached << arcs_.boundingRect().topLeft() << arcs_.boundingRect().bottomRight();
    QList<QPointF> projected = places;
    if (!projected.isEmpty())
        projection.project(projected);
    for (int i = 0; i < projected.size(); ++i) {
        // A round trip comes back to its first stop: one dot, one label.
        const QString& code = trip.stops()[i].code;
        if (codes_.contains(code) || std::isnan(projected[i].x()))
            continue;
        stops_.append(projected[i]);
        codes_.append(code);
        reached << projected[i];
    }

    if (reached.isEmpty()) {
        frame_ = around({0, 0}, kLower48Span, kLower48Span * 0.6);
    } else {
        const QRectF reach = reached.boundingRect();
        const double width = std::max(reach.width() * 1.3, kLeastSpan);
        const double height = std::max(reach.height() * 1.3, kLeastSpan * 0.6);
        frame_ = around(reach.center(), width, height);
    }

    for (int i = 0; i < trip.size(); ++i)
        description_ += (i ? QStringLiteral("\n") : QString()) + trip.legDescription(i);
}

void TripMap::paint(QPainter& painter, const QRectF& target) const
{
    painter.save();
    painter.setClipRect(target);
    painter.fillRect(target, kWater);
    painter.setRenderHint(QPainter::Antialiasing);

    // Metres to the target, y turned to run down, the frame as large as it fits.
    const double scale =
        std::min(target.width() / frame_.width(), target.height() / frame_.height());
    QTransform toTarget;
    toTarget.translate(target.center().x(), target.center().y());
    toTarget.scale(scale, -scale);
    toTarget.translate(-frame_.center().x(), -frame_.center().y());

    // Line widths follow the target: a page of paper is larger than a window.
    const double unit = std::max(1.0, std::min(target.width(), target.height()) / 400);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(kNeighbourLine, 0.8 * unit));
    painter.drawPath(clipped(toTarget.map(neighbours_), target));
    painter.setPen(QPen(kStateLine, 0.8 * unit));
    painter.drawPath(clipped(toTarget.map(states_), target));
    painter.setPen(QPen(kArc, 2 * unit, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(clipped(toTarget.map(arcs_), target));

    QFont font = defaultFont();
    font.setBold(true);
    font.setPixelSize(int(std::round(11 * unit)));
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    const double radius = 3 * unit;
    QList<QRectF> taken;
    for (int i = 0; i < stops_.size(); ++i) {
        const QPointF at = toTarget.map(stops_[i]);
        painter.setPen(QPen(Qt::white, unit));
        painter.setBrush(Qt::black);
        painter.drawEllipse(at, radius, radius);
        taken.append(QRectF(at - QPointF(radius, radius), QSizeF(2 * radius, 2 * radius)));
    }
    for (int i = 0; i < stops_.size(); ++i) {
        // Beside the dot where no other label or dot is: right, left, above, below.
        const QPointF at = toTarget.map(stops_[i]);
        const QSizeF size(metrics.horizontalAdvance(codes_[i]) + 2 * unit, metrics.height());
        const double gap = radius + unit;
        const QRectF places[] = {
            {QPointF(at.x() + gap, at.y() - size.height() / 2), size},
            {QPointF(at.x() - gap - size.width(), at.y() - size.height() / 2), size},
            {QPointF(at.x() - size.width() / 2, at.y() - gap - size.height()), size},
            {QPointF(at.x() - size.width() / 2, at.y() + gap), size},
        };
        QRectF box = places[0];
        for (const QRectF& place : places) {
            const bool free = std::none_of(taken.begin(), taken.end(),
                                           [&](const QRectF& t) { return t.intersects(place); });
            if (free && target.contains(place)) {
                box = place;
                break;
            }
        }
        taken.append(box);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(255, 255, 255, 210));
        painter.drawRoundedRect(box, 2 * unit, 2 * unit);
        painter.setPen(Qt::black);
        painter.drawText(box, Qt::AlignCenter, codes_[i]);
    }
    painter.restore();
}

} // namespace skylore
