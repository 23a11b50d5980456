// The trip on paper and in files: the title, the date, the legs, the total and the map, on as
// many pages as the legs need (printed, saved as PDF) or as one tall drawing (SVG); and the trip
// as text, for the clipboard and the command line.
#pragma once

#include <QList>
#include <QRectF>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace skylore {

class TravelTrip;
class TripMap;

// "Seattle WA SEA  -  Denver CO DEN  =  1022", one line per leg in travel order, then
// "Trip Total: 4646"; each line ends with a line break.
QString tripText(const TravelTrip& trip);

// The whole table as tab-separated lines, for a spreadsheet: the trip's name where it has one,
// its date, the columns' headings, a line per leg, and the total.
QString tripTable(const TravelTrip& trip);

// The sheet laid out on pages of one size: the parts follow each other down a page and go on
// to the next where a page is full, the headings of the legs repeated; the map takes what is
// left of the last page, or a page of its own where too little is left.
class TripSheet {
public:
    // Pages `page` in size, in the painter's units; a page of infinite height gives one page as
    // tall as the sheet needs (height()).
    TripSheet(const TravelTrip& trip, const TripMap& map, QSizeF page);

    int pageCount() const { return pages_; }
    // The height the parts take on one page of infinite height.
    double height() const { return height_; }
    // Paints one page with its top-left corner at `origin`.
    void paintPage(QPainter& painter, int page, QPointF origin) const;

private:
    enum class Kind { Title, Details, Headings, Leg, Total, Note, Map };
    struct Part {
        Kind kind;
        int page;
        QRectF box; // on its page, from the page's top-left corner
        int leg = -1;
        QString text;
    };

    void place(Kind kind, double height, int leg = -1, const QString& text = {});
    void paintPart(QPainter& painter, const Part& part) const;

    const TravelTrip& trip_;
    const TripMap& map_;
    QSizeF page_;
    double em_;
    QList<Part> parts_;
    int pages_ = 1;
    double y_ = 0;
    double height_ = 0;
};

// Every page of the sheet onto a printer or a PDF writer.
void printSheet(QPagedPaintDevice& device, const TravelTrip& trip, const TripMap& map);

// The sheet as a PDF document, and as an SVG document (empty, with `error` set, where the
// module that writes SVG cannot be loaded).
QByteArray pdfDocument(const TravelTrip& trip, const TripMap& map);
QByteArray svgDocument(const TravelTrip& trip, const TripMap& map, QString* error);

// Each writes the file whole through the checked save (core/CheckedFile.h), or leaves any
// file already there as it was, sets `error` to a sentence and returns false.
bool writePdf(const QString& path, const TravelTrip& trip, const TripMap& map, QString* error);
bool writeSvg(const QString& path, const TravelTrip& trip, const TripMap& map, QString* error);

} // namespace skylore
