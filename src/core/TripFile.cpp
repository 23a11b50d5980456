#include "TripFile.h"

#include "TravelTrip.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace skylore {

namespace {

constexpr QLatin1StringView kHeaderStop("stop");
constexpr QLatin1StringView kHeaderAirport("airport");

TripFileContents failure(const QString& error)
{
    return {{}, error};
}

TripFileContents failureAt(int line, const QString& error)
{
    return failure(QStringLiteral("Line %1: %2").arg(line).arg(error));
}

// The cells of one line of CSV: comma-separated, a cell in double quotes may hold commas and
// doubled quotes. Nothing when a quote is left open or stray text follows a closing quote.
std::optional<QStringList> cellsOf(QStringView line)
{
    QStringList cells;
    QString cell;
    qsizetype i = 0;
    while (true) {
        cell.clear();
        if (i < line.size() && line[i] == u'"') {
            ++i;
            while (true) {
                if (i >= line.size())
                    return std::nullopt;
                if (line[i] == u'"') {
                    if (i + 1 < line.size() && line[i + 1] == u'"') {
                        cell += u'"';
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                cell += line[i++];
            }
            if (i < line.size() && line[i] != u',')
                return std::nullopt;
        } else {
            while (i < line.size() && line[i] != u',') {
                if (line[i] == u'"')
                    return std::nullopt;
                cell += line[i++];
            }
        }
        cells.append(cell.trimmed());
        if (i >= line.size())
            return cells;
        ++i; // the comma
    }
}

QString quoted(const QString& cell)
{
    if (!cell.contains(u',') && !cell.contains(u'"') && cell.trimmed() == cell)
        return cell;
    return u'"' + QString(cell).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

} // namespace

TripFileContents readTripFile(QIODevice& device)
{
    const QByteArray bytes = device.read(kTripFileMaxBytes + 1);
    if (bytes.size() > kTripFileMaxBytes)
        return failure(QStringLiteral("The file is larger than a trip file can be (%1 MB).")
                           .arg(kTripFileMaxBytes / (1024 * 1024)));
    const QList<QByteArray> lines = bytes.split('\n');
    int columns = 0; // of the header: 1 (stop) or 2 (stop, airport)
    QList<Stop> stops;
    for (int n = 0; n < lines.size(); ++n) {
        const int lineNumber = n + 1;
        QByteArray raw = lines[n];
        if (raw.endsWith('\r'))
            raw.chop(1);
        if (n == 0 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(raw);
        if (decoder.hasError() || raw.contains('\0'))
            return failureAt(lineNumber, QStringLiteral("this is not text."));
        if (text.trimmed().isEmpty())
            continue;
        const auto cells = cellsOf(text);
        if (!cells)
            return failureAt(lineNumber, QStringLiteral("a quotation mark is not closed, or "
                                                        "text follows a closing one."));
        if (columns == 0) {
            const bool stopFirst = cells->value(0).compare(kHeaderStop, Qt::CaseInsensitive) == 0;
            const bool airportNext =
                cells->size() == 2 &&
                cells->value(1).compare(kHeaderAirport, Qt::CaseInsensitive) == 0;
            if (!stopFirst || (cells->size() != 1 && !airportNext))
                return failureAt(lineNumber, QStringLiteral("a trip file starts with the header "
                                                            "\"stop,airport\"."));
            columns = int(cells->size());
            continue;
        }
        if (cells->size() > columns)
            return failureAt(lineNumber, QStringLiteral("%1 cells where the header has %2.")
                                             .arg(cells->size())
                                             .arg(columns));
        if (stops.size() == kTripFileMaxStops)
            return failureAt(lineNumber,
                             QStringLiteral("a trip has at most %1 stops.").arg(kTripFileMaxStops));
        QString why;
        const std::optional<Stop> stop = findStop(cells->value(0), &why);
        if (!stop)
            return failureAt(lineNumber, why);
        const QString airport = cells->value(1);
        if (!airport.isEmpty() && airport.compare(stop->code, Qt::CaseInsensitive) != 0)
            return failureAt(lineNumber, QStringLiteral("%1 stands at %2, not at \"%3\".")
                                             .arg(stop->name, stop->code, airport));
        stops.append(*stop);
    }
    if (columns == 0)
        return failure(QStringLiteral("The file is empty: a trip file starts with the header "
                                      "\"stop,airport\"."));
    if (stops.isEmpty())
        return failure(QStringLiteral("The file has a header but no stops."));
    return {stops, {}};
}

TripFileContents readTripFile(const QString& path)
{
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly))
        return failure(QStringLiteral("%1 cannot be read: %2.")
                           .arg(path, QFileInfo(path).isDir() ? QStringLiteral("it is a folder")
                                                              : file.errorString()));
    return readTripFile(file);
}

namespace {
QString openInto(const TripFileContents& contents, TravelTrip& trip)
{
    if (contents.error.isEmpty())
        trip.setStops(contents.stops);
    return contents.error;
}
} // namespace

QString openTripFile(QIODevice& device, TravelTrip& trip)
{
    return openInto(readTripFile(device), trip);
}

QString openTripFile(const QString& path, TravelTrip& trip)
{
    return openInto(readTripFile(path), trip);
}

QByteArray tripFileText(const QList<Stop>& stops)
{
    QString text = QString(kHeaderStop) + u',' + kHeaderAirport + u'\n';
    for (const Stop& stop : stops)
        text += quoted(stop.name) + u',' + quoted(stop.code) + u'\n';
    return text.toUtf8();
}

bool writeTripFile(const QString& path, const QList<Stop>& stops, QString* error)
{
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly) && file.write(tripFileText(stops)) >= 0 && file.commit())
        return true;
    if (error)
        *error = QStringLiteral("%1 cannot be written: %2.").arg(path, file.errorString());
    return false;
}

} // namespace skylore
