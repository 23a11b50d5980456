#include "TripSheet.h"

#include "controls/Fonts.h"
#include "core/CheckedFile.h"
#include "core/TravelTrip.h"
#include "core/TripDate.h"
#include "core/TripLegTable.h"
#include "core/TripTimes.h"
#include "data/product.h"
#include "SheetOutput.h"
#include "TripMap.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

#include <limits>

namespace skylore {

namespace {

// The sheet's width in SVG user units: a letter page at 96 dots per inch, less its margins.
constexpr double kSvgWidth = 816;
constexpr double kSvgMargin = 48;

// The left edges of the legs' columns as parts of the width: from, to, miles, clock and
// estimated flying time.
constexpr double kColumns[] = {0, 0.32, 0.64, 0.74, 0.84, 1.0};

QString titleOf(const TravelTrip& trip)
{
    return trip.name().isEmpty() ? QStringLiteral("Trip") : trip.name();
}

QFont sheetFont(double pixels, bool bold = false)
{
    // The program's own font, sized for the page rather than the screen.
    QFont font = defaultFont();
    font.setPixelSize(std::max(1, int(pixels)));
    font.setBold(bold);
    return font;
}

} // namespace

QString tripText(const TravelTrip& trip)
{
    QString text;
    for (int i = 0; i < trip.size(); ++i)
        text += QStringLiteral("%1  -  %2  =  %3\n")
                    .arg(stopWithAirport(trip.stops()[i]), stopWithAirport(trip.stops()[i + 1]))
                    .arg(trip.leg(i).miles);
    return text + TripLegTable::totalCaption() + ' ' + QString::number(trip.totalMiles()) + '\n';
}

QString tripTable(const TravelTrip& trip)
{
    // A cell holds no tab or line break of its own, and none is the first character a
    // spreadsheet would read as a formula: every text here is the program's own.
    QStringList lines;
    if (!trip.name().isEmpty())
        lines << QStringLiteral("Trip\t") + trip.name();
    lines << QStringLiteral("Date\t") + trip.date().toString(Qt::ISODate);
    QStringList headings;
    for (int c = 0; c < TripLegTable::ColumnCount; ++c)
        headings << TripLegTable::heading(c);
    lines << headings.join('\t');
    for (int i = 0; i < trip.size(); ++i) {
        const QModelIndex leg = trip.index(i);
        lines << QStringList{leg.data(TravelTrip::DepartureRole).toString(),
                             leg.data(TravelTrip::DestinationRole).toString(),
                             QString::number(trip.leg(i).miles),
                             leg.data(TravelTrip::ClockChangeTextRole).toString(),
                             leg.data(TravelTrip::FlyingTimeTextRole).toString()}
                     .join('\t');
    }
    lines << TripLegTable::totalCaption() + QStringLiteral("\t\t") +
                 QString::number(trip.totalMiles());
    return lines.join('\n') + '\n';
}

TripSheet::TripSheet(const TravelTrip& trip, const TripMap& map, QSizeF page)
    : trip_(trip), map_(map), page_(page), em_(page.width() / 48)
{
    const double line = QFontMetricsF(sheetFont(em_)).height() * 1.25;
    place(Kind::Title, QFontMetricsF(sheetFont(em_ * 1.6, true)).height() * 1.4);
    place(Kind::Details, line * 1.5);
    place(Kind::Headings, line);
    for (int i = 0; i < trip.size(); ++i)
        place(Kind::Leg, line, i);
    place(Kind::Total, line * 1.5);
    QStringList notes{estimateExplained()};
    notes << clockChangesOn(trip.stops(), trip.date());
    const QFontMetricsF body(sheetFont(em_));
    for (const QString& note : notes) {
        const QRectF wrapped =
            body.boundingRect(QRectF(0, 0, page.width(), 1e6), Qt::TextWordWrap, note);
        place(Kind::Note, wrapped.height() + line * 0.25, -1, note);
    }

    // The map takes the rest of the page where that is a fair part of it, else a page of its
    // own; on a drawing of no set height, a frame two thirds as tall as it is wide.
    const bool tall = page.height() == std::numeric_limits<double>::infinity();
    y_ += line * 0.5;
    double mapHeight = page.width() * 2 / 3;
    if (!tall) {
        if (page.height() - y_ < page.height() / 3) {
            ++pages_;
            y_ = 0;
        }
        mapHeight = page.height() - y_;
    }
    parts_.append({Kind::Map, pages_ - 1, QRectF(0, y_, page.width(), mapHeight), -1, {}});
    height_ = y_ + mapHeight;
}

void TripSheet::place(Kind kind, double height, int leg, const QString& text)
{
    if (y_ + height > page_.height() && y_ > 0) {
        ++pages_;
        y_ = 0;
        // A table that goes on to another page shows its headings there again.
        if (kind == Kind::Leg || kind == Kind::Total)
            place(Kind::Headings, QFontMetricsF(sheetFont(em_)).height() * 1.25);
    }
    parts_.append({kind, pages_ - 1, QRectF(0, y_, page_.width(), height), leg, text});
    y_ += height;
}

void TripSheet::paintPage(QPainter& painter, int page, QPointF origin) const
{
    painter.save();
    painter.translate(origin);
    painter.setPen(Qt::black);
    for (const Part& part : parts_)
        if (part.page == page)
            paintPart(painter, part);
    painter.restore();
}

void TripSheet::paintPart(QPainter& painter, const Part& part) const
{
    const QRectF& box = part.box;
    const double line = QFontMetricsF(sheetFont(em_)).height() * 1.25;
    const auto cell = [&](int column, const QString& text, Qt::Alignment align) {
        const double left = kColumns[column] * box.width();
        const double right = kColumns[column + 1] * box.width() - em_ / 2;
        painter.drawText(QRectF(left, box.top(), right - left, line), align | Qt::AlignVCenter,
                         text);
    };
    const auto alignment = [](int column) {
        return column < TripLegTable::Miles ? Qt::AlignLeft : Qt::AlignRight;
    };
    switch (part.kind) {
    case Kind::Title:
        painter.setFont(sheetFont(em_ * 1.6, true));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop, titleOf(trip_));
        break;
    case Kind::Details:
        painter.setFont(sheetFont(em_));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop,
                         QStringLiteral("Date of the trip: ") + tripDateText(trip_.date()));
        break;
    case Kind::Headings:
        painter.setFont(sheetFont(em_, true));
        for (int c = 0; c < TripLegTable::ColumnCount; ++c)
            cell(c, TripLegTable::heading(c), alignment(c));
        painter.drawLine(box.bottomLeft(), box.bottomRight());
        break;
    case Kind::Leg: {
        painter.setFont(sheetFont(em_));
        const QModelIndex leg = trip_.index(part.leg);
        cell(0, leg.data(TravelTrip::DepartureRole).toString(), alignment(0));
        cell(1, leg.data(TravelTrip::DestinationRole).toString(), alignment(1));
        cell(2, QString::number(trip_.leg(part.leg).miles), alignment(2));
        cell(3, leg.data(TravelTrip::ClockChangeTextRole).toString(), alignment(3));
        cell(4, leg.data(TravelTrip::FlyingTimeTextRole).toString(), alignment(4));
        break;
    }
    case Kind::Total:
        painter.drawLine(box.topLeft(), box.topRight());
        painter.setFont(sheetFont(em_, true));
        cell(0, TripLegTable::totalCaption(), alignment(0));
        cell(2, trip_.totalText(), alignment(2));
        break;
    case Kind::Note:
        painter.setFont(sheetFont(em_));
        painter.drawText(box, Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, part.text);
        break;
    case Kind::Map:
        map_.paint(painter, box);
        painter.setPen(QPen(Qt::gray, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        break;
    }
}

void printSheet(QPagedPaintDevice& device, const TravelTrip& trip, const TripMap& map)
{
    QPainter painter(&device);
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    const TripSheet sheet(trip, map, page.size());
    for (int p = 0; p < sheet.pageCount(); ++p) {
        if (p > 0)
            device.newPage();
        sheet.paintPage(painter, p, QPointF(0, 0));
    }
}

QByteArray pdfDocument(const TravelTrip& trip, const TripMap& map)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(titleOf(trip));
        pdf.setCreator(QString::fromUtf8(data::kProductTitle));
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printSheet(pdf, trip, map);
    }
    return bytes;
}

QByteArray svgDocument(const TravelTrip& trip, const TripMap& map, QString* error)
{
    SheetOutput* output = sheetOutput(error);
    if (!output)
        return {};
    // One drawing as tall as the sheet: an SVG has no pages.
    const double width = kSvgWidth - 2 * kSvgMargin;
    const TripSheet sheet(trip, map, QSizeF(width, std::numeric_limits<double>::infinity()));
    const QSizeF size(kSvgWidth, sheet.height() + 2 * kSvgMargin);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    output->writeSvg(buffer, {titleOf(trip), map.description(), size}, [&](QPainter& painter) {
        sheet.paintPage(painter, 0, QPointF(kSvgMargin, kSvgMargin));
    });
    return bytes;
}

bool writePdf(const QString& path, const TravelTrip& trip, const TripMap& map, QString* error)
{
    *error = saveFile(path, pdfDocument(trip, map));
    return error->isEmpty();
}

bool writeSvg(const QString& path, const TravelTrip& trip, const TripMap& map, QString* error)
{
    const QByteArray svg = svgDocument(trip, map, error);
    if (svg.isEmpty())
        return false;
    *error = saveFile(path, svg);
    return error->isEmpty();
}

} // namespace skylore
