// The ticket is drawn as a paper passenger ticket coupon of the kind U.S. agencies and airlines
// issued: white fields ruled on a grey ground, captions in the form's maroon ink, entries in
// the printer's black capitals and the validation imprint in violet-blue ink. Its fields lie
// under the tutorial's fourteen markers, which sit on each field's top-left (label) corner;
// nothing a field holds may lie under a marker, and the tool refuses to write a ticket where
// it would.
#include "Ticket.h"

#include "data/ticket.h"
#include "Output.h"
#include "Text.h"

#include <QDir>
#include <QFontMetricsF>
#include <QPainterPath>

#include <algorithm>
#include <cstdio>
#include <stdexcept>
#include <vector>

namespace artwork {

namespace {

const QColor kGround(0xC0, 0xC0, 0xC0);
const QColor kRule(0x00, 0x00, 0x00);
const QColor kFaintRule(0xA0, 0xA0, 0xA0);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kFormInk(0x80, 0x00, 0x00);
const QColor kPrint(0x00, 0x00, 0x00);
const QColor kImprint(0x1A, 0x2A, 0x80);
const QColor kStamp(0xD0, 0x00, 0x00);
const QColor kWatermark(0xF2, 0xDA, 0xDA);
const QColor kPerforation(0x80, 0x80, 0x80);
const QColor kHighlight(0xFF, 0xFF, 0x00); // the tutorial's highlighted marker

// Greys for the rules and the ground, the form ink, the stamp and the imprint ink, each with
// the blends anti-aliased letters need against white.
const Palette kPalette = {
    0xFF000000, 0xFF404040, 0xFF606060, 0xFF808080, 0xFFA0A0A0, 0xFFC0C0C0, 0xFFE0E0E0, 0xFFFFFFFF,
    0xFF800000, 0xFFA85050, 0xFFD8A8A8, 0xFFF2DADA, 0xFFD00000, 0xFF1A2A80, 0xFF7080B8, 0xFFC4CAE4,
};

using skylore::data::kTicketSectionCount;

QRect marker(int i)
{
    const skylore::data::PictureRect m = skylore::data::markerOnPicture(i);
    return {m.left, m.top, m.width, m.height};
}

// The trip on the sample ticket: Jane Doe, Atlanta to Dallas/Fort Worth and back on the
// fictitious Skylore Air, bought through a fictitious Atlanta agency.
const char* const kAirlinePrefix = "389";
const char* const kFormCode = "4401";

QString ticketNumber(const QString& serial, bool spaced = true)
{
    // The check digit is the remainder of form code and serial number divided by seven.
    const qint64 document = (QString::fromLatin1(kFormCode) + serial).toLongLong();
    const QString check = QString::number(document % 7);
    return spaced ? QStringLiteral("%1 %2 %3 %4").arg(kAirlinePrefix, kFormCode, serial, check)
                  : QStringLiteral("%1%2%3 %4").arg(kAirlinePrefix, kFormCode, serial, check);
}

const QString kSerial = QStringLiteral("234567");
const QString kConjunctionFirst = QStringLiteral("234571");
const QString kOriginalSerial = QStringLiteral("198764");

enum class Role {
    Caption,   // the form's own printing
    Preprint,  // the form's statements in bold
    FinePrint, // a statement on a line too short for the bold, a pixel smaller
    Entry,     // what the agent's printer filled in
    Number,    // the ticket number, printed larger
    Imprint,   // the validator plate's imprint
    Coupon,    // the coupon number printed on the form
};

QFont fontFor(Role role)
{
    switch (role) {
    case Role::Caption:
        return sans(7);
    case Role::Preprint:
        return sans(7, true);
    case Role::FinePrint:
        return sans(6, true);
    case Role::Entry:
        return mono(7, true);
    case Role::Number:
        return mono(8, true);
    case Role::Imprint:
        return mono(7, true);
    case Role::Coupon:
        return sans(12, true);
    }
    return sans(7);
}

QColor colourFor(Role role)
{
    switch (role) {
    case Role::Caption:
    case Role::Preprint:
    case Role::FinePrint:
    case Role::Coupon:
        return kFormInk;
    case Role::Imprint:
        return kImprint;
    default:
        return kPrint;
    }
}

struct Text {
    int x;
    int y; // top of the line
    QString text;
    Role role;
};

// Fields no marker names.
constexpr char kStub = '*'; // the stub along the coupon's edge
constexpr char kXO = '/';   // the stopover column beside the cities

struct Field {
    char letter; // the tutorial's letter, or 0 for a field no marker names
    QRect box;   // the ruled outline, both corners inclusive
    std::vector<Text> form;
    std::vector<Text> entries;
};

QRect ruled(int x0, int y0, int x1, int y1)
{
    return QRect(QPoint(x0, y0), QPoint(x1, y1));
}

// Columns of the flight information block, left to right: caption, header line (0 to 2),
// left edge of the column and the sample's two flights.
struct Column {
    const char* caption;
    int line;
    int left;
    int width;
    const char* first;
    const char* second;
};

const Column kFlightColumns[] = {
    {"CARRIER", 0, 189, 8, "SX", "SX"},
    {"FLIGHT", 1, 201, 16, "1402", "1417"},
    {"CLASS", 2, 221, 4, "Q", "Q"},
    {"DATE", 0, 228, 20, "21MAR", "25MAR"},
    {"TIME", 1, 252, 16, "745A", "505P"},
    {"STATUS", 0, 272, 8, "OK", "OK"},
    {"FARE BASIS", 1, 284, 24, "QA14NR", "QA14NR"},
    {"BEFORE", 2, 312, 20, "21MAR", "25MAR"},
    {"AFTER", 2, 340, 20, "21MAR", "25MAR"},
    {"ALLOW", 1, 364, 12, "2PC", "2PC"},
};
constexpr int kNotValidCentre = 336; // "NOT VALID" stands over BEFORE and AFTER
constexpr int kHeaderTop = 78;
constexpr int kHeaderPitch = 7;
constexpr int kRowTop[3] = {99, 107, 115};

std::vector<Field> ticketFields()
{
    std::vector<Field> f;
    // Below marker A the field keeps five rows, too few for a line of the bold with room
    // under it at twice the size; the last statement lines up with the others beside the
    // marker instead, a pixel smaller to fit the width.
    f.push_back({'A',
                 ruled(44, 4, 157, 28),
                 {{69, 6, "ISSUED BY", Role::Caption},
                  {69, 14, "SUBJECT TO", Role::Preprint},
                  {69, 21, "CONDITIONS OF CARRIAGE", Role::FinePrint}},
                 {{110, 6, "SKYLORE AIR", Role::Entry}}});
    f.push_back({'B', ruled(176, 4, 273, 23), {{201, 6, "CONJ. TICKETS", Role::Caption}}, {}});
    f.push_back({'C',
                 ruled(275, 4, 377, 34),
                 {{301, 7, "TICKET NUMBER", Role::Caption}},
                 {{281, 24, ticketNumber(kSerial), Role::Number}}});
    f.push_back({'D',
                 ruled(44, 30, 157, 78),
                 {{69, 32, "NAME OF PASSENGER", Role::Caption},
                  {47, 49, "ENDORSEMENTS/", Role::Caption},
                  {47, 56, "RESTRICTIONS", Role::Caption}},
                 {{69, 40, "DOE/JANE MS", Role::Entry},
                  {47, 64, "NONREF/VALID SX ONLY", Role::Entry},
                  {47, 71, "CHG FEE PLUS FARE DIFF", Role::Entry}}});
    f.push_back({'E',
                 ruled(159, 23, 204, 47),
                 {{186, 25, "CPN", Role::Caption}, {190, 31, "1", Role::Coupon}},
                 {}});
    f.push_back({0,
                 ruled(204, 23, 273, 37),
                 {{206, 24, "BOOKING REF", Role::Caption}},
                 {{244, 30, "KTP4RD", Role::Entry}}});
    f.push_back({'F',
                 ruled(159, 47, 204, 76),
                 {{184, 51, "DATE", Role::Caption}},
                 {{162, 68, "03MAR07", Role::Entry}}});
    f.push_back({'G',
                 ruled(204, 37, 273, 76),
                 {{230, 40, "ORIGIN/", Role::Caption}, {230, 47, "DEST.", Role::Caption}},
                 {{210, 62, "ATLATL", Role::Number}}});
    f.push_back({'H',
                 ruled(275, 36, 377, 76),
                 {{300, 39, "VALIDATION", Role::Caption}},
                 {{300, 47, "SKYLORE AIR 389", Role::Imprint},
                  {279, 55, "ACME TRAVEL INC", Role::Imprint},
                  {279, 62, "ATLANTA GA   03MAR07", Role::Imprint},
                  {279, 69, "10-5 4321 2", Role::Imprint}}});
    f.push_back({kStub, ruled(13, 4, 42, 78), {}, {}});
    f.push_back({kXO, ruled(13, 80, 35, 123), {{18, 82, "X/O", Role::Caption}}, {}});
    f.push_back({'I',
                 ruled(35, 80, 157, 123),
                 {{60, 82, "NOT GOOD FOR PASSAGE", Role::Caption},
                  {38, kRowTop[0], "FROM", Role::Caption},
                  {38, kRowTop[1], "TO", Role::Caption},
                  {38, kRowTop[2], "TO", Role::Caption}},
                 {{60, kRowTop[0], "ATLANTA", Role::Entry},
                  {60, kRowTop[1], "DALLAS FT WORTH", Role::Entry},
                  {60, kRowTop[2], "ATLANTA", Role::Entry}}});
    Field flights{'J', ruled(163, 76, 377, 115), {}, {}};
    const QFont caption = fontFor(Role::Caption);
    for (const Column& c : kFlightColumns) {
        const int centre = c.left + c.width / 2;
        const int width = qRound(textWidth(caption, c.caption));
        const int x = std::clamp(centre - width / 2, 188, 376 - width);
        flights.form.push_back({x, kHeaderTop + c.line * kHeaderPitch, c.caption, Role::Caption});
        flights.entries.push_back({c.left, kRowTop[0], c.first, Role::Entry});
        flights.entries.push_back({c.left, kRowTop[1], c.second, Role::Entry});
    }
    flights.form.push_back({kNotValidCentre - qRound(textWidth(caption, "NOT VALID")) / 2,
                            kHeaderTop, "NOT VALID", Role::Caption});
    f.push_back(flights);
    f.push_back({'K',
                 ruled(13, 125, 114, 162),
                 {{38, 127, "FARE", Role::Caption},
                  {38, 135, "EQUIV. FARE PD.", Role::Caption},
                  {15, 145, "TAX", Role::Caption},
                  {15, 154, "TOTAL", Role::Caption}},
                 {{62, 127, "USD278.14", Role::Entry},
                  {34, 145, "20.86US", Role::Entry},
                  {66, 145, "20.80XT", Role::Entry},
                  {62, 154, "USD319.80", Role::Entry}}});
    f.push_back({0, ruled(114, 125, 158, 140), {{116, 127, "TOUR CODE", Role::Caption}}, {}});
    f.push_back({'L',
                 ruled(158, 115, 377, 140),
                 {{183, 117, "FARE CALCULATION", Role::Caption}},
                 {{183, 125, "ATL SX DFW 139.07 SX ATL 139.07 USD278.14END", Role::Entry},
                  {183, 133, "ZPATLDFW XFATL4.5DFW4.5", Role::Entry}}});
    f.push_back({'M',
                 ruled(114, 140, 251, 162),
                 {{140, 142, "FORM OF PAYMENT", Role::Caption}},
                 {{140, 150, "VIXXXXXXXXXXXX1111", Role::Entry}}});
    f.push_back({'N',
                 ruled(251, 140, 377, 162),
                 {{276, 142, "ORIGINAL ISSUE", Role::Caption},
                  {276, 155, "ISSUED IN EXCHANGE FOR", Role::Caption}},
                 {}});
    return f;
}

void drawText(QPainter& p, const Text& t)
{
    drawLine(p, t.x, t.y, t.text, fontFor(t.role), colourFor(t.role));
}

constexpr QSize kTicketSize(381, 165);
constexpr QSize kSectionSize(388, 96);

// Where a text's ink lands on the ticket drawn at `scale`, in 1x pixels. It is measured on the
// drawn pixels, faintest included: hinting places the letters differently at each scale, a
// fraction of a pixel from where the font's metrics put them, and that fraction is enough to
// sink a line into its rule.
QRectF inkOf(const Text& t, int scale)
{
    QImage canvas(kTicketSize * scale, QImage::Format_ARGB32_Premultiplied);
    canvas.fill(Qt::transparent);
    {
        QPainter p(&canvas);
        p.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
        p.scale(scale, scale);
        drawText(p, t);
    }
    QRect ink;
    for (int y = 0; y < canvas.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(canvas.constScanLine(y));
        for (int x = 0; x < canvas.width(); ++x)
            if (qAlpha(row[x]) > 0)
                ink |= QRect(x, y, 1, 1);
    }
    return QRectF(QPointF(ink.topLeft()) / scale, QSizeF(ink.size()) / scale);
}

void fillBox(QPainter& p, const QRect& box)
{
    p.fillRect(QRectF(box.x() + 1, box.y() + 1, box.width() - 2, box.height() - 2), kPaper);
}

// Rules are one pixel wide on the ticket; an enlargement asks for thinner ones so that they
// do not grow heavy with the scale.
void ruleBox(QPainter& p, const QRect& box, qreal width = 1)
{
    const QRectF b(box);
    const qreal w = b.width() - 1 + width;
    const qreal h = b.height() - 1 + width;
    p.fillRect(QRectF(b.left(), b.top(), w, width), kRule);
    p.fillRect(QRectF(b.left(), b.top() + h - width, w, width), kRule);
    p.fillRect(QRectF(b.left(), b.top(), width, h), kRule);
    p.fillRect(QRectF(b.left() + w - width, b.top(), width, h), kRule);
}

void drawStub(QPainter& p, const QRect& box)
{
    // Reads upwards along the stub, as on the paper coupons.
    const QFont font = fontFor(Role::Preprint);
    const QStringList lines = {"PASSENGER TICKET", "AND BAGGAGE", "CHECK"};
    p.save();
    p.translate(box.left() + 4, box.bottom() - 3);
    p.rotate(-90);
    const qreal length = box.height() - 6;
    for (int i = 0; i < lines.size(); ++i)
        drawCentred(p, length / 2, i * 8, lines[i], font, kFormInk);
    p.restore();
}

// The faint rules inside a field: between the flight columns, and between the X/O rows.
void drawInnerRules(QPainter& p, const Field& f, qreal width)
{
    if (f.letter == 'J')
        for (size_t i = 1; i < std::size(kFlightColumns); ++i)
            p.fillRect(QRectF(kFlightColumns[i].left - 2, 98, width, 17), kFaintRule);
    if (f.letter == kXO)
        for (int y : {kRowTop[1] - 1, kRowTop[2] - 1})
            p.fillRect(QRectF(f.box.left() + 1, y, f.box.width() - 2, width), kFaintRule);
}

void drawWriting(QPainter& p, const Field& f, bool filled)
{
    if (f.letter == kStub)
        drawStub(p, f.box);
    for (const Text& t : f.form)
        drawText(p, t);
    if (filled)
        for (const Text& t : f.entries)
            drawText(p, t);
}

struct Sheet {
    bool filled = false;
    bool sample = false; // the facsimile's marking and watermark
    std::vector<Field> fields = ticketFields();
};

void drawSheet(QPainter& p, const Sheet& sheet)
{
    p.fillRect(QRectF(0, 0, 381, 165), kGround);
    // The perforated edge the coupon was torn along.
    for (int y = 1; y < 165; y += 3)
        p.fillRect(QRectF(9, y, 1, 1), kPerforation);
    for (const Field& f : sheet.fields)
        fillBox(p, f.box);
    if (sheet.sample) {
        p.save();
        QPainterPath paper;
        for (const Field& f : sheet.fields)
            paper.addRect(QRectF(f.box).adjusted(1, 1, -1, -1));
        p.setClipPath(paper);
        p.translate(200, 96);
        p.rotate(-12);
        drawCentred(p, 0, -40, "SAMPLE", sans(72, true), kWatermark);
        p.restore();
    }
    for (const Field& f : sheet.fields)
        drawInnerRules(p, f, 1);
    for (const Field& f : sheet.fields)
        ruleBox(p, f.box);
    for (const Field& f : sheet.fields)
        drawWriting(p, f, sheet.filled);
    if (sheet.sample) {
        p.save();
        p.translate(2, 160);
        p.rotate(-90);
        drawLine(p, 0, 0, QString::fromUtf8("SAMPLE \u2014 NOT VALID FOR TRAVEL"), sans(8, true),
                 kStamp);
        p.restore();
    }
}

// Every caption and entry stays clear of every marker and inside its own field, on the
// picture and on its twin.
void checkLayout(const std::vector<Field>& fields)
{
    QStringList problems;
    for (int scale : {1, 2}) {
        const QString at = scale == 1 ? QString() : QStringLiteral(" at %1x").arg(scale);
        std::vector<std::pair<QRectF, QString>> inks;
        for (const Field& f : fields) {
            const QRectF inside = QRectF(f.box).adjusted(1, 1, -1, -1);
            for (const auto* list : {&f.form, &f.entries})
                for (const Text& t : *list) {
                    if (t.text.isEmpty())
                        continue;
                    const QRectF ink = inkOf(t, scale);
                    inks.emplace_back(ink, t.text);
                    if (!inside.contains(ink))
                        problems << QStringLiteral("\"%1\" (%2..%3, %4..%5) leaves its field%6")
                                        .arg(t.text)
                                        .arg(ink.left())
                                        .arg(ink.right())
                                        .arg(ink.top())
                                        .arg(ink.bottom())
                                        .arg(at);
                    for (int i = 0; i < kTicketSectionCount; ++i)
                        if (ink.intersects(QRectF(marker(i))))
                            problems << QStringLiteral("\"%1\" lies under marker %2%3")
                                            .arg(t.text)
                                            .arg(QChar('A' + i))
                                            .arg(at);
                }
        }
        for (size_t i = 0; i < inks.size(); ++i)
            for (size_t j = i + 1; j < inks.size(); ++j)
                if (inks[i].first.adjusted(-1, 0, 1, 0).intersects(inks[j].first))
                    problems << QStringLiteral("\"%1\" runs into \"%2\"%3")
                                    .arg(inks[i].second, inks[j].second, at);
    }
    for (int i = 0; i < kTicketSectionCount; ++i) {
        const Field* own = nullptr;
        for (const Field& f : fields)
            if (f.letter == 'A' + i)
                own = &f;
        const QRect m = marker(i);
        if (!own || !QRect(own->box).adjusted(1, 1, -1, -1).contains(m) ||
            m.left() - own->box.left() > 3 || m.top() - own->box.top() > 3)
            problems
                << QStringLiteral("marker %1 is not on its field's corner").arg(QChar('A' + i));
    }
    if (!problems.isEmpty())
        throw std::runtime_error(qPrintable("ticket layout: " + problems.join("; ")));
}

void drawBadge(QPainter& p, const QRectF& badge, char letter, qreal line, qreal letterPx)
{
    p.fillRect(badge, kHighlight);
    p.setPen(QPen(kPrint, line));
    p.setBrush(Qt::NoBrush);
    p.drawRect(badge);
    p.setFont(sans(letterPx));
    p.drawText(badge, Qt::AlignCenter, QString(QChar(letter)));
}

// A section as printed, enlarged: its fields scaled up on the grey ground, with the letter
// of its marker, highlighted as on the tutorial page, on the field's corner.
void drawEnlarged(QPainter& p, const std::vector<const Field*>& fields, char letter,
                  int bottomRoom = 0)
{
    const QSize room(kSectionSize.width(), kSectionSize.height() - bottomRoom);
    QRectF crop;
    for (const Field* f : fields)
        crop |= QRectF(f->box).adjusted(0, 0, 1, 1);
    crop.adjust(-3, -3, 3, 3);
    const qreal scale = std::min({room.width() / crop.width(), room.height() / crop.height(), 4.0});
    const qreal line = 2 / scale; // two pixels of the section picture
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kSectionSize)), kGround);
    p.save();
    p.translate(std::round((room.width() - crop.width() * scale) / 2),
                std::round((room.height() - crop.height() * scale) / 2));
    p.scale(scale, scale);
    p.translate(-crop.topLeft());
    for (const Field* f : fields)
        fillBox(p, f->box);
    for (const Field* f : fields)
        drawInnerRules(p, *f, line);
    for (const Field* f : fields)
        ruleBox(p, f->box, line);
    for (const Field* f : fields)
        drawWriting(p, *f, true);
    drawBadge(p, QRectF(marker(letter - 'A')).adjusted(0, 0, -line / 2, -line / 2), letter,
              line / 2, 10);
    p.restore();
}

// The words a section picture shows, for the program to read to those who cannot see it: the
// fields' captions and entries line by line, top to bottom, each line left to right.
QStringList wordsOf(const std::vector<const Field*>& fields)
{
    std::vector<Text> all;
    for (const Field* f : fields) {
        all.insert(all.end(), f->form.begin(), f->form.end());
        all.insert(all.end(), f->entries.begin(), f->entries.end());
    }
    std::stable_sort(all.begin(), all.end(), [](const Text& a, const Text& b) {
        return a.y != b.y ? a.y < b.y : a.x < b.x;
    });
    QStringList lines;
    int y = -1;
    for (const Text& t : all) {
        if (t.text.isEmpty())
            continue;
        if (t.y == y && !lines.isEmpty())
            lines.last() += ' ' + t.text;
        else
            lines << t.text;
        y = t.y;
    }
    return lines;
}

void drawNote(QPainter& p, qreal top, const QString& text)
{
    setParagraph(&p, QRectF(8, top, kSectionSize.width() - 16, 30), text, sans(11), kPrint, 13,
                 Align::Centre);
}

const QStringList kNumberParts = {"Airline code", "Form code", "Serial number", "Check digit"};

QStringList ticketNumberWords()
{
    QStringList lines = {"TICKET NUMBER", ticketNumber(kSerial)};
    const QStringList groups = ticketNumber(kSerial).split(' ');
    for (int i = 0; i < groups.size(); ++i)
        lines << groups[i] + ": " + kNumberParts[i];
    return lines;
}

// The ticket number with its four parts named beneath it.
void drawTicketNumberSection(QPainter& p)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kSectionSize)), kGround);
    const QRect box(6, 4, 376, 50);
    fillBox(p, box);
    ruleBox(p, box);
    drawBadge(p, QRectF(9.5, 7.5, 26, 20), 'C', 1, 13);
    drawLine(p, 42, 7, "TICKET NUMBER", sans(11), kFormInk);
    const QFont digits = mono(24, true);
    const QString number = ticketNumber(kSerial);
    const QStringList groups = number.split(' ');
    const QStringList& names = kNumberParts;
    const qreal gap = 26;
    qreal total = gap * (groups.size() - 1);
    for (const QString& g : groups)
        total += textWidth(digits, g);
    qreal x = qRound((kSectionSize.width() - total) / 2);
    const QFont label = sans(11);
    for (int i = 0; i < groups.size(); ++i) {
        const qreal w = textWidth(digits, groups[i]);
        drawLine(p, x, 22, groups[i], digits, kPrint);
        // A bracket under the group, and its name below.
        p.fillRect(QRectF(x, 60, w, 1), kPrint);
        p.fillRect(QRectF(x, 57, 1, 4), kPrint);
        p.fillRect(QRectF(x + w - 1, 57, 1, 4), kPrint);
        p.fillRect(QRectF(qRound(x + w / 2), 61, 1, 4), kPrint);
        drawCentred(p, x + w / 2, 67, names[i], label, kPrint);
        x += w + gap;
    }
}

// How the reissue box reads on a ticket issued in exchange for the sample's first ticket.
QStringList reissueWords()
{
    const QString original = ticketNumber(kOriginalSerial);
    return {"ORIGINAL ISSUE", original + "  ATL 14FEB07  10-5 4321 2", "ISSUED IN EXCHANGE FOR",
            original + "  1 2",
            "As printed on a reissued ticket: the first ticket, where, when and by whom it was "
            "issued, and its coupons 1 and 2 given in exchange."};
}

void drawReissueSection(QPainter& p)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kSectionSize)), kGround);
    const QRect box(6, 4, 376, 58);
    fillBox(p, box);
    ruleBox(p, box);
    const QFont caption = sans(11);
    const QFont entry = mono(12, true);
    const QStringList words = reissueWords();
    drawBadge(p, QRectF(9.5, 7.5, 26, 20), 'N', 1, 13);
    drawLine(p, 42, 8, words[0], caption, kFormInk);
    drawLine(p, 42, 20, words[1], entry, kPrint);
    drawLine(p, 42, 33, words[2], caption, kFormInk);
    drawLine(p, 42, 45, words[3], entry, kPrint);
    drawNote(p, 66, words[4]);
}

struct PointsText {
    QString heading;
    QStringList points;
};

PointsText readPoints(const QString& textDir)
{
    PointsText out;
    const QStringList lines = readTextFile(QDir(textDir).filePath("points.txt")).split('\n');
    for (const QString& raw : lines) {
        const QString line = raw.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line.startsWith("- "))
            out.points << line.mid(2);
        else
            out.heading = line;
    }
    return out;
}

void drawPoints(QPainter& p, const PointsText& text)
{
    p.fillRect(QRectF(QPointF(0, 0), QSizeF(kSectionSize)), kPaper);
    p.fillRect(QRectF(0, 0, kSectionSize.width(), 17), kFormInk);
    drawCentred(p, kSectionSize.width() / 2.0, 2, text.heading, sans(11, true), kPaper);
    const QFont body = sans(10);
    qreal y = 21;
    for (const QString& point : text.points) {
        p.fillRect(QRectF(7, y + 4, 4, 4), kFormInk);
        y += setParagraph(&p, QRectF(16, y, kSectionSize.width() - 20, 40), point, body, kPrint, 12,
                          Align::Left) +
             3;
    }
    if (y > kSectionSize.height() + 1)
        throw std::runtime_error("points.txt: the points do not fit the picture");
}

Picture ticketPicture(const QString& path, Sheet sheet)
{
    return {path,     kTicketSize, Depth::Sixteen,
            kPalette, false,       [sheet](QPainter& p) { drawSheet(p, sheet); }};
}

Picture sectionPicture(const QString& path, std::function<void(QPainter&)> draw)
{
    return {path, kSectionSize, Depth::TwoFiftySix, {}, false, std::move(draw)};
}

Sheet blankSheet()
{
    return Sheet{};
}

Sheet sampleSheet()
{
    Sheet s;
    s.filled = true;
    s.sample = true;
    return s;
}

} // namespace

void writeTicketPictures(Output& out, const QString& textDir)
{
    checkLayout(ticketFields());
    out.write(ticketPicture("resources/ticket/blank.png", blankSheet()));
    out.write(ticketPicture("resources/ticket/sample.png", sampleSheet()));

    const std::vector<Field> fields = ticketFields();
    const auto find = [&fields](char letter) {
        for (const Field& f : fields)
            if (f.letter == letter)
                return f;
        throw std::logic_error("no such field");
    };
    QString words = QStringLiteral(
        "# The words each enlarged section picture shows, one block per section; written by\n"
        "# skylore-artwork with the pictures (tools/artwork/Ticket.cpp): do not edit.\n");
    for (int i = 0; i < kTicketSectionCount; ++i) {
        const char letter = char('A' + i);
        const QString path =
            QStringLiteral("resources/ticket/section_%1.png").arg(i, 2, 10, QChar('0'));
        std::function<void(QPainter&)> draw;
        QStringList said;
        if (letter == 'B') {
            Field b = find('B');
            b.entries.push_back({201, 14,
                                 ticketNumber(kConjunctionFirst, false).section(' ', 0, 0) + "/72",
                                 Role::Entry});
            const QString note =
                QString::fromUtf8("The first of two conjunction tickets issued together for one "
                                  "fare: 389\u00A04401\u00A0234571 and 234572.");
            said = wordsOf({&b}) << note;
            draw = [b, note](QPainter& p) {
                drawEnlarged(p, {&b}, 'B', 28);
                drawNote(p, 68, note);
            };
        } else if (letter == 'C') {
            said = ticketNumberWords();
            draw = drawTicketNumberSection;
        } else if (letter == 'N') {
            said = reissueWords();
            draw = drawReissueSection;
        } else if (letter == 'I') {
            const Field xo = find(kXO);
            const Field cities = find('I');
            said = wordsOf({&xo, &cities});
            draw = [xo, cities](QPainter& p) { drawEnlarged(p, {&xo, &cities}, 'I'); };
        } else {
            const Field f = find(letter);
            said = wordsOf({&f});
            draw = [f, letter](QPainter& p) { drawEnlarged(p, {&f}, letter); };
        }
        out.write(sectionPicture(path, draw));
        words += QStringLiteral("@section %1\n%2\n").arg(QChar(letter)).arg(said.join('\n'));
    }
    out.writeText("resources/ticket/sections.txt", words.toUtf8());
    const PointsText points = readPoints(textDir);
    out.write(sectionPicture("resources/ticket/points.png",
                             [points](QPainter& p) { drawPoints(p, points); }));
}

void writeTicketCheck(Output& out, const QString& directory)
{
    QDir().mkpath(directory);
    for (const auto& [name, sheet] :
         {std::pair{"blank", blankSheet()}, {"sample", sampleSheet()}}) {
        Picture picture = ticketPicture(name, sheet);
        for (int scale : {1, 2}) {
            QImage image = out.render(picture, scale).convertToFormat(QImage::Format_RGB32);
            QPainter p(&image);
            p.scale(scale, scale);
            for (int i = 0; i < kTicketSectionCount; ++i) {
                const QRect m = marker(i);
                p.fillRect(m, QColor(0x80, 0x80, 0x80));
                p.setPen(Qt::black);
                p.drawRect(QRectF(m).adjusted(0, 0, -1.0 / scale, -1.0 / scale));
                p.setPen(QColor(0xC0, 0xC0, 0xC0));
                p.setFont(sans(9));
                p.drawText(m, Qt::AlignCenter, QString(QChar('A' + i)));
            }
            p.end();
            const QString file = QDir(directory).filePath(
                QStringLiteral("%1%2.png").arg(name, scale == 2 ? "@2x" : ""));
            image.save(file);
            std::printf("check picture %s\n", qPrintable(file));
        }
    }
}

} // namespace artwork
