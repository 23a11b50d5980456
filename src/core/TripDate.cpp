/*
 * Turns a date into text and typed text back into a date. The parser evens out the blanks, then
 * tries four patterns, each matching the whole text and fixing which number is the day, month or
 * year. An invalid QDate is the answer for text that fits none and for a day that does not exist.
 */
#include "TripDate.h"

#include <QLocale>
#include <QRegularExpression>
#include <QStringList>

namespace skylore {

namespace {

// 1 to 12 for an English month's name or its first three letters, else 0.
int monthNumber(const QString& word)
{
    static const QStringList months = {"january",   "february", "march",    "april",
                                       "may",       "june",     "july",     "august",
                                       "september", "october",  "november", "december"};
    const QString lower = word.toLower();
    if (lower.size() < 3)
        return 0;
    // The first three letters tell the months apart, so the first match is the only one. "nov" and
    // "november" give 11, "sept" gives 9, but "nove" gives 0.
    for (int m = 0; m < months.size(); ++m)
        if (months[m].startsWith(lower) &&
            (lower.size() == 3 || lower == months[m] || (m == 8 && lower == QLatin1String("sept"))))
            return m + 1;
    return 0;
}

} // namespace

QString tripDateText(QDate date)
{
    return QLocale::c().toString(date, QStringLiteral("d MMM yyyy"));
}

QDate parseTripDate(const QString& text)
{
    // The patterns allow one blank between parts, so runs of blanks must shrink to one first.
    const QString typed = text.simplified();
    static const QRegularExpression iso(QStringLiteral("^(\\d{4})-(\\d{1,2})-(\\d{1,2})$"));
    static const QRegularExpression us(QStringLiteral("^(\\d{1,2})/(\\d{1,2})/(\\d{4})$"));
    static const QRegularExpression dayFirst(
        QStringLiteral("^(\\d{1,2})[ -]([A-Za-z]+)\\.?,?[ -](\\d{4})$"));
    static const QRegularExpression monthFirst(
        QStringLiteral("^([A-Za-z]+)\\.? (\\d{1,2}),? (\\d{4})$"));
    const auto number = [](const QRegularExpressionMatch& m, int n) {
        return m.captured(n).toInt();
    };
    // A matching form settles the answer: 2027-02-30 returns an invalid date here without trying
    // the others.
    if (const auto m = iso.match(typed); m.hasMatch())
        return QDate(number(m, 1), number(m, 2), number(m, 3));
    if (const auto m = us.match(typed); m.hasMatch())
        return QDate(number(m, 3), number(m, 1), number(m, 2));
    // "7-Nov-2027" is captured as 7, Nov, 2027. An unknown month word gives 0, which QDate never
    // sees, and the text ends as an invalid date below.
    if (const auto m = dayFirst.match(typed); m.hasMatch())
        if (const int month = monthNumber(m.captured(2)))
            return QDate(number(m, 3), month, number(m, 1));
    if (const auto m = monthFirst.match(typed); m.hasMatch())
        if (const int month = monthNumber(m.captured(1)))
            return QDate(number(m, 3), month, number(m, 2));
    return {};
}

} // namespace skylore
