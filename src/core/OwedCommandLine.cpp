/*
 * Turns the words after `--owed` into a question about what a traveller is owed, or into a
 * sentence saying why they cannot be read. The first word picks the situation, then each option is
 * split into name and value and handed to a reader that accepts one strict format and stores the
 * result in the question. An empty error string means success all the way through, and the first
 * problem ends the reading. Values the situation still lacks are looked for last, once the options
 * are in.
 */
#include "OwedCommandLine.h"

#include <QRegularExpression>
#include <QString>

#include <cmath>

namespace skylore {

namespace {

std::string quoted(std::string_view text)
{
    return "'" + std::string(text) + "'";
}

std::string situationNames()
{
    std::string names;
    for (const OwedSituationName& known : owedSituations())
        names += (names.empty() ? "" : ", ") + std::string(known.name);
    return names;
}

// Dollars, with cents or without: "300", "299.99".
std::optional<qint64> readDollars(const QString& value)
{
    // At most seven digits before the point keeps the sum in cents far inside 64 bits. Signs, "$"
    // and thousands commas do not match.
    static const QRegularExpression amount(QStringLiteral("^(\\d{1,7})(?:\\.(\\d{1,2}))?$"));
    const QRegularExpressionMatch match = amount.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    // Padding on the right makes one digit mean tenths: "299.5" gives "50", so 29950 cents. With
    // no decimals the capture is empty and becomes "00".
    const QString cents = match.captured(2).leftJustified(2, QLatin1Char('0'));
    return match.captured(1).toLongLong() * 100 + cents.toInt();
}

// "1:30" as 90 minutes.
std::optional<int> readHoursAndMinutes(const QString& value)
{
    static const QRegularExpression time(QStringLiteral("^(\\d{1,3}):([0-5]\\d)$"));
    const QRegularExpressionMatch match = time.match(value);
    if (!match.hasMatch())
        return std::nullopt;
    return match.captured(1).toInt() * 60 + match.captured(2).toInt();
}

// Hours as a number, "8" or "12.5", as whole minutes.
std::optional<int> readHours(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,2}(?:\\.\\d{1,2})?$"));
    if (!number.match(value).hasMatch())
        return std::nullopt;
    // Rounds because hundredths of an hour are seldom whole minutes: "8.33" is 499.8 and becomes
    // 500.
    return int(std::lround(value.toDouble() * 60));
}

std::optional<int> readDays(const QString& value)
{
    static const QRegularExpression number(QStringLiteral("^\\d{1,4}$"));
    if (!number.match(value).hasMatch())
        return std::nullopt;
    return value.toInt();
}

// Stores a value read, or says what was needed.
template <typename T>
std::string store(std::optional<T> read, std::optional<T>& into, const std::string& refused)
{
    if (!read)
        return refused;
    // Reached only when the value was read, so a refused one leaves the field as it was.
    into = read;
    return {};
}

// An option added here also needs its own branch in `readOwedValue`, or its value would be read as
// `--paid`.
bool takesValue(std::string_view option)
{
    return option == "--fare" || option == "--late" || option == "--flight-hours" ||
           option == "--days-ahead" || option == "--paid";
}

} // namespace

// Returns an empty string on success. `what` is the name the message gives the value. The option
// is not checked: one that matches no branch is treated as `--paid`, so callers must pass a known
// name.
std::string readOwedValue(std::string_view option, const std::string& value, OwedQuestion& q,
                          std::string_view what)
{
    const QString text = QString::fromStdString(value);
    const auto refused = [&](const char* needed) {
        return std::string(what) + " needs " + needed + ", not " + quoted(value);
    };
    if (option == "--fare")
        return store(readDollars(text), q.amountCents,
                     refused("an amount in dollars such as 300 or 299.99"));
    if (option == "--late")
        return store(readHoursAndMinutes(text), q.lateMinutes,
                     refused("a time as H:MM such as 1:30"));
    if (option == "--flight-hours")
        return store(readHours(text), q.flightMinutes,
                     refused("a number of hours such as 8 or 12.5"));
    if (option == "--days-ahead")
        return store(readDays(text), q.daysAhead, refused("a whole number of days such as 10"));
    if (value == "card" || value == "other") {
        q.paid = value == "card" ? OwedPayment::CreditCard : OwedPayment::Other;
        return {};
    }
    return refused("card (a credit card) or other");
}

OwedArguments readOwedArguments(int argc, char* argv[], int first)
{
    OwedArguments read;
    if (first >= argc)
        return {{}, "--owed needs a situation: " + situationNames()};
    const std::optional<OwedSituation> situation = owedSituationNamed(argv[first]);
    if (!situation)
        return {{},
                "--owed: unknown situation " + quoted(argv[first]) + " (one of " +
                    situationNames() + ")"};
    read.question.situation = *situation;
    for (int i = first + 1; i < argc; ++i) {
        const std::string_view arg = argv[i];
        const std::size_t equals = arg.find('=');
        const std::string_view option = arg.substr(0, equals);
        // This is a bare switch; "--international=yes" falls through to the unknown option error.
        if (option == "--international" && equals == std::string_view::npos) {
            read.question.international = true;
            continue;
        }
        if (!takesValue(option))
            return {{}, "--owed: unknown option " + quoted(arg)};
        std::string value;
        // "--fare=300" and "--fare 300" are both taken. In the second form the next word is
        // consumed whatever it is, so "--fare --international" is refused as a bad amount.
        if (equals != std::string_view::npos)
            value = arg.substr(equals + 1);
        else if (i + 1 < argc)
            value = argv[++i];
        else
            return {{}, std::string(option) + " needs a value"};
        read.error = readOwedValue(option, value, read.question, option);
        if (!read.error.empty())
            return read;
    }
    // Options may come in any order, so this waits until the loop ends.
    const QStringList missing = owedMissing(read.question);
    if (!missing.isEmpty())
        read.error = std::string(argv[first]) + " needs " +
                     missing.join(QStringLiteral(" and ")).toStdString();
    return read;
}

} // namespace skylore
