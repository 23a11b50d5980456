// What a traveller is owed when a flight goes wrong, from the U.S. rules in force: the amount,
// by when, the rule in plain words, its citation and what it leaves out. Every figure comes
// from the reviewed rules compiled in from tools/owed/rules.csv; none is written here. The
// window, the command line, the copied text and the printed page all show these answers.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>
#include <span>
#include <string_view>

namespace skylore {

enum class OwedSituation {
    Cancelled,
    Bumped,
    BagDelayed,
    BagLost,
    ExtraNotProvided,
    Tarmac,
    TwentyFourHour,
    MobilityAid,
};

struct OwedSituationName {
    OwedSituation situation;
    const char* name;  // on the command line
    const char* title; // in the window
};

// In the order the window lists them.
std::span<const OwedSituationName> owedSituations();
std::optional<OwedSituation> owedSituationNamed(std::string_view name);
const OwedSituationName& owedSituationName(OwedSituation situation);

enum class OwedPayment { NotGiven, CreditCard, Other };

struct OwedQuestion {
    OwedSituation situation = OwedSituation::Cancelled;
    // The one-way fare, or the fee paid for a bag or an extra, in cents.
    std::optional<qint64> amountCents;
    // How late the new arrival is, how long after arrival the bag came, how long the plane has
    // stood on the tarmac, or how far the schedule moved: minutes.
    std::optional<int> lateMinutes;
    bool international = false;
    // The nonstop flight between the United States and abroad, in minutes.
    std::optional<int> flightMinutes;
    OwedPayment paid = OwedPayment::NotGiven;
    // How many days before departure the reservation was made.
    std::optional<int> daysAhead;
};

// What each situation needs of the question before it can answer with a figure.
struct OwedInputs {
    bool amount = false;
    bool late = false;
    bool international = false;
    bool flightHours = false;
    bool paid = false;
    bool daysAhead = false;
};
OwedInputs owedInputs(OwedSituation situation);
// The values the answer cannot do without, by their command-line option ("--fare").
QStringList owedMissing(const OwedQuestion& question);

struct OwedAnswer {
    QString title;                     // the situation
    QString owed;                      // what is owed, in a sentence or two
    std::optional<qint64> amountCents; // the sum due, or the limit where `amountIsLimit`
    bool amountIsLimit = false;
    QString deadline;   // by when, and how
    QString rule;       // the rule in plain words
    QString citation;   // 14 CFR sections and the Federal Register notices
    QString notCovered; // what the rule does not cover
};

OwedAnswer answer(const OwedQuestion& question);

// "$1,200", "$1,199.50".
QString dollars(qint64 cents);
// "1:30".
QString hoursAndMinutes(int minutes);
// "December 18, 2026": the day the rules compiled in were last read.
QString owedRulesAsOf();
// The answer as plain text, with the rules' date and where to complain, ready to paste into a
// claim; the command line prints it as it stands.
QString owedAnswerText(const OwedAnswer& answer);
// Where to complain: DOT's complaint form.
QString owedComplaintForm();

} // namespace skylore
