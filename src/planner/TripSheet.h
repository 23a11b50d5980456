// The trip on paper and in files: one sheet with the legs, the total and the map, printed,
// saved as PDF or as SVG; and the trip as plain text, for the clipboard and the command line.
#pragma once

#include "PlannedTrip.h"

#include <QRectF>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace skylore {

class TripMap;

// "Seattle WA SEA  -  Denver CO DEN  =  1022", one line per leg in travel order, then
// "Trip Total: 4646"; each line ends with a line break.
QString tripText(const PlannedTrip& trip);

// The sheet within the rectangle: a title, the legs table, the total, and the map below.
void paintSheet(QPainter& painter, const QRectF& page, const PlannedTrip& trip, const TripMap& map);

// One sheet onto a printer or a PDF writer, on its page.
void printSheet(QPagedPaintDevice& device, const PlannedTrip& trip, const TripMap& map);

// The sheet as a PDF document, and as an SVG document (empty, with `error` set, where the
// module that writes SVG cannot be loaded).
QByteArray pdfDocument(const PlannedTrip& trip, const TripMap& map);
QByteArray svgDocument(const PlannedTrip& trip, const TripMap& map, QString* error);

// Each writes the file whole through the checked save (core/CheckedFile.h), or leaves any
// file already there as it was, sets `error` to a sentence and returns false.
bool writePdf(const QString& path, const PlannedTrip& trip, const TripMap& map, QString* error);
bool writeSvg(const QString& path, const PlannedTrip& trip, const TripMap& map, QString* error);

} // namespace skylore
