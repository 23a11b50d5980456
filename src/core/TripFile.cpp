#include "TripFile.h"

#include "CheckedFile.h"

#include <QIODevice>
#include <QStringDecoder>

namespace skylore {

namespace {

constexpr QLatin1StringView kHeaderStop("stop");
constexpr QLatin1StringView kHeaderAirport("airport");
constexpr QLatin1StringView kDateKey("date");
constexpr QLatin1StringView kNameKey("name");

// No stop is named by more characters than this; a longer cell is not looked up.
constexpr qsizetype kLongestStop = 100;
// A bad cell is quoted in a message up to this many characters.
constexpr qsizetype kLongestQuote = 40;

TripFileContents failure(const QString& error)
{
    return {{}, {}, {}, error};
}

TripFileContents failureAt(int line, const QString& error)
{
    return failure(QStringLiteral("Line %1: %2").arg(line).arg(error));
}

// A cell as a message quotes it: a cell of a megabyte makes a message of a line.
QString quotedCell(const QString& cell)
{
    return u'"' + (cell.size() > kLongestQuote ? cell.left(kLongestQuote) + u'…' : cell) + u'"';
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

// The lines of the file, whichever line ends it uses.
QList<QByteArray> linesOf(QByteArray bytes)
{
    if (bytes.contains('\r'))
        bytes.replace("\r\n", "\n").replace('\r', '\n');
    return bytes.split('\n');
}

// Reads a trip file line by line: first the date and name lines, then the header, then the
// stops.
class TripFileReader {
public:
    TripFileContents read(const QByteArray& bytes);

private:
    // Each returns an error, empty when the line is taken.
    QString readBeforeHeader(const QStringList& cells);
    QString readStop(const QStringList& cells);

    int columns_ = 0; // of the header, once read: 1 (stop) or 2 (stop, airport)
    std::optional<QDate> date_;
    std::optional<QString> name_;
    QList<Stop> stops_;
};

TripFileContents TripFileReader::read(const QByteArray& bytes)
{
    if (bytes.size() > kTripFileMaxBytes)
        return failure(QStringLiteral("The file is larger than a trip file can be (%1 MB).")
                           .arg(kTripFileMaxBytes / (1024 * 1024)));
    const QList<QByteArray> lines = linesOf(bytes);
    for (int n = 0; n < lines.size(); ++n) {
        QByteArray raw = lines[n];
        if (n == 0 && raw.startsWith("\xEF\xBB\xBF"))
            raw.remove(0, 3);
        QStringDecoder decoder(QStringDecoder::Utf8);
        const QString text = decoder(raw);
        if (decoder.hasError() || raw.contains('\0'))
            return failureAt(n + 1, QStringLiteral("this is not text."));
        if (text.trimmed().isEmpty())
            continue;
        const auto cells = cellsOf(text);
        if (!cells)
            return failureAt(n + 1, QStringLiteral("a quotation mark is not closed, or text "
                                                   "follows a closing one."));
        const QString error = columns_ == 0 ? readBeforeHeader(*cells) : readStop(*cells);
        if (!error.isEmpty())
            return failureAt(n + 1, error);
    }
    if (columns_ == 0)
        return failure(QStringLiteral("The file is empty: a trip file starts with the header "
                                      "\"stop,airport\"."));
    if (stops_.isEmpty())
        return failure(QStringLiteral("The file has a header but no stops."));
    return {stops_, date_.value_or(QDate::currentDate()), name_.value_or(QString()), {}};
}

QString TripFileReader::readBeforeHeader(const QStringList& cells)
{
    const QString& key = cells.first();
    const bool isDate = key.compare(kDateKey, Qt::CaseInsensitive) == 0;
    if (isDate || key.compare(kNameKey, Qt::CaseInsensitive) == 0) {
        if (isDate ? date_.has_value() : name_.has_value())
            return QStringLiteral("the trip's %1 is given twice.").arg(isDate ? "date" : "name");
        if (cells.size() != 2)
            return QStringLiteral("a %1 line has two cells: \"%1\" and the trip's %1.")
                .arg(isDate ? "date" : "name");
        if (isDate) {
            date_ = tripDate(cells[1]);
            if (!date_)
                return QStringLiteral("%1 is no date: a trip file gives its date as "
                                      "YYYY-MM-DD, such as 2027-11-07.")
                    .arg(quotedCell(cells[1]));
            return {};
        }
        name_ = cells[1];
        return tripNameProblem(*name_);
    }
    const bool airportNext =
        cells.size() == 2 && cells[1].compare(kHeaderAirport, Qt::CaseInsensitive) == 0;
    if (key.compare(kHeaderStop, Qt::CaseInsensitive) != 0 || (cells.size() != 1 && !airportNext))
        return QStringLiteral("a trip file starts with the header \"stop,airport\".");
    columns_ = int(cells.size());
    return {};
}

QString TripFileReader::readStop(const QStringList& cells)
{
    if (cells.size() > columns_)
        return QStringLiteral("%1 cells where the header has %2.").arg(cells.size()).arg(columns_);
    if (stops_.size() == kTripFileMaxStops)
        return QStringLiteral("a trip has at most %1 stops.").arg(kTripFileMaxStops);
    const QString& typed = cells.first();
    if (typed.size() > kLongestStop)
        return QStringLiteral("%1 is not a departure city, a town of the Airport Finder or an "
                              "airport.")
            .arg(quotedCell(typed));
    QString why;
    const std::optional<Stop> stop = findStop(typed, &why);
    if (!stop)
        return why;
    const QString airport = cells.value(1);
    if (!airport.isEmpty() && airport.compare(stop->code, Qt::CaseInsensitive) != 0)
        return QStringLiteral("%1 stands at %2, not at %3.")
            .arg(stop->name, stop->code, quotedCell(airport));
    stops_.append(*stop);
    return {};
}

TripFileContents fromFile(const FileRead& file)
{
    if (!file.error.isEmpty())
        return failure(file.error);
    return TripFileReader().read(file.bytes);
}

} // namespace

TripFileContents readTripFile(QIODevice& device)
{
    // QIODevice::read() sets aside all it is allowed before reading: a megabyte for a file of
    // a few lines, where the device knows its size.
    qint64 most = kTripFileMaxBytes + 1;
    if (!device.isSequential())
        most = qBound<qint64>(0, device.size() - device.pos(), most);
    return TripFileReader().read(device.read(most));
}

TripFileContents readTripFile(const QString& path)
{
    return fromFile(readFile(path, kTripFileMaxBytes));
}

TripFileContents readTripFile(const QByteArray& path)
{
    return fromFile(readFile(path, kTripFileMaxBytes));
}

std::optional<QDate> tripDate(QStringView text)
{
    // QDate alone would take "2027-11-7" and signs; the form is kept exact.
    if (text.size() != 10)
        return std::nullopt;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const bool dash = i == 4 || i == 7;
        if (dash ? text[i] != u'-' : !(text[i] >= u'0' && text[i] <= u'9'))
            return std::nullopt;
    }
    const QDate date = QDate::fromString(text, Qt::ISODate);
    return date.isValid() ? std::optional(date) : std::nullopt;
}

QString tripNameProblem(const QString& name)
{
    if (name.size() > kTripNameMaxLength)
        return QStringLiteral("a trip's name has at most %1 characters.").arg(kTripNameMaxLength);
    for (const QChar c : name) {
        if (c.category() == QChar::Other_Control)
            return QStringLiteral("a trip's name is one line of text.");
    }
    // A spreadsheet that opens the file would run such a cell as a formula.
    if (!name.isEmpty() && QStringView(u"=+-@").contains(name.front()))
        return QStringLiteral("a trip's name cannot start with =, +, - or @, which a spreadsheet "
                              "would take for a formula.");
    return {};
}

QByteArray tripFileText(const QList<Stop>& stops, const QDate& date, const QString& name)
{
    QString text = kDateKey + u',' + date.toString(Qt::ISODate) + u'\n';
    if (!name.isEmpty())
        text += kNameKey + u',' + quoted(name) + u'\n';
    text += QString(kHeaderStop) + u',' + kHeaderAirport + u'\n';
    for (const Stop& stop : stops)
        text += quoted(stop.name) + u',' + quoted(stop.code) + u'\n';
    return text.toUtf8();
}

bool writeTripFile(const QString& path, const QList<Stop>& stops, const QDate& date,
                   const QString& name, QString* error)
{
    QString problem = tripNameProblem(name);
    if (!problem.isEmpty())
        problem[0] = problem[0].toUpper();
    else
        problem = saveFile(path, tripFileText(stops, date, name));
    if (error)
        *error = problem;
    return problem.isEmpty();
}

} // namespace skylore
