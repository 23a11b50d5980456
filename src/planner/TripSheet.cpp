#include "TripSheet.h"

#include "SheetOutput.h"
#include "TripMap.h"

#include "core/CheckedFile.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>

namespace skylore {

namespace {

const QString kTotalCaption = QStringLiteral("Trip Total:");

// The sheet's size in SVG user units: a letter page at 96 dots per inch.
constexpr QSizeF kSvgSheet{816, 1056};

} // namespace

QString tripText(const PlannedTrip& trip)
{
    QString text;
    for (int i = 0; i < trip.legs.size(); ++i)
        text += QStringLiteral("%1  -  %2  =  %3\n")
                    .arg(stopLabel(trip.stops[i]), stopLabel(trip.stops[i + 1]))
                    .arg(trip.legs[i].miles);
    return text + kTotalCaption + ' ' + QString::number(trip.totalMiles()) + '\n';
}

void paintSheet(QPainter& painter, const QRectF& page, const PlannedTrip& trip, const TripMap& map)
{
    painter.save();
    const double em = page.width() / 48; // the body text's size
    QFont title(QStringLiteral("Arial"));
    title.setBold(true);
    title.setPixelSize(int(em * 1.6));
    QFont body(QStringLiteral("Arial"));
    body.setPixelSize(int(em));
    QFont bold = body;
    bold.setBold(true);

    double y = page.top();
    painter.setPen(Qt::black);
    painter.setFont(title);
    const double titleHeight = QFontMetricsF(title).height();
    painter.drawText(QRectF(page.left(), y, page.width(), titleHeight), Qt::AlignLeft,
                     QStringLiteral("Trip"));
    y += titleHeight * 1.4;

    // Columns: from, to, miles, change of clock, estimated flying time.
    const double line = QFontMetricsF(body).height() * 1.25;
    const double columns[] = {0, 0.32, 0.64, 0.74, 0.84, 1.0};
    const auto cell = [&](int column, double top, const QString& text, Qt::Alignment align) {
        const double left = page.left() + columns[column] * page.width();
        const double right = page.left() + columns[column + 1] * page.width() - em / 2;
        painter.drawText(QRectF(left, top, right - left, line), align | Qt::AlignVCenter, text);
    };
    painter.setFont(bold);
    const char* const headings[] = {"From", "To", "Miles", "Clock", "Estimated"};
    for (int c = 0; c < 5; ++c)
        cell(c, y, QString::fromLatin1(headings[c]), c < 2 ? Qt::AlignLeft : Qt::AlignRight);
    y += line;
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    painter.setFont(body);
    for (int i = 0; i < trip.legs.size(); ++i) {
        const PlannedTrip::Leg& leg = trip.legs[i];
        cell(0, y, stopLabel(trip.stops[i]), Qt::AlignLeft);
        cell(1, y, stopLabel(trip.stops[i + 1]), Qt::AlignLeft);
        cell(2, y, QString::number(leg.miles), Qt::AlignRight);
        cell(3, y, leg.clockChange, Qt::AlignRight);
        cell(4, y, leg.estimated, Qt::AlignRight);
        y += line;
    }
    painter.drawLine(QPointF(page.left(), y), QPointF(page.right(), y));
    painter.setFont(bold);
    cell(0, y, kTotalCaption, Qt::AlignLeft);
    cell(2, y, QString::number(trip.totalMiles()), Qt::AlignRight);
    y += line * 1.5;

    const QRectF mapArea(page.left(), y, page.width(), page.bottom() - y);
    if (mapArea.height() > page.height() / 5) {
        map.paint(painter, mapArea);
        painter.setPen(QPen(Qt::gray, 0));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(mapArea);
    }
    painter.restore();
}

void printSheet(QPagedPaintDevice& device, const PlannedTrip& trip, const TripMap& map)
{
    QPainter painter(&device);
    const QRectF page = device.pageLayout().paintRectPixels(device.logicalDpiX());
    paintSheet(painter, QRectF(QPointF(0, 0), page.size()), trip, map);
}

QByteArray pdfDocument(const PlannedTrip& trip, const TripMap& map)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter pdf(&buffer);
        pdf.setTitle(QStringLiteral("Trip"));
        pdf.setCreator(QStringLiteral("Skylore - USA"));
        pdf.setPageSize(QPageSize(QPageSize::Letter));
        pdf.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
        printSheet(pdf, trip, map);
    }
    return bytes;
}

QByteArray svgDocument(const PlannedTrip& trip, const TripMap& map, QString* error)
{
    SheetOutput* output = sheetOutput(error);
    if (!output)
        return {};
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    output->writeSvg(
        buffer, {QStringLiteral("Trip"), map.description(), kSvgSheet}, [&](QPainter& painter) {
            paintSheet(painter, QRectF(QPointF(48, 48), kSvgSheet - QSizeF(96, 96)), trip, map);
        });
    return bytes;
}

bool writePdf(const QString& path, const PlannedTrip& trip, const TripMap& map, QString* error)
{
    *error = saveFile(path, pdfDocument(trip, map));
    return error->isEmpty();
}

bool writeSvg(const QString& path, const PlannedTrip& trip, const TripMap& map, QString* error)
{
    const QByteArray svg = svgDocument(trip, map, error);
    if (svg.isEmpty())
        return false;
    *error = saveFile(path, svg);
    return error->isEmpty();
}

} // namespace skylore
