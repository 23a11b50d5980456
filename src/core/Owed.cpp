#include "Owed.h"

#include "data/generated/owed_rules.h"

#include <algorithm>
#include <array>

namespace skylore {

namespace owed = data::owed;
using owed::Record;

namespace {

const std::array<OwedSituationName, 8> kSituations{{
    {OwedSituation::Cancelled, "cancelled", "Flight cancelled or significantly changed"},
    {OwedSituation::Bumped, "bumped", "Bumped from an oversold flight"},
    {OwedSituation::BagDelayed, "bag-delayed", "Checked bag delayed"},
    {OwedSituation::BagLost, "bag-lost", "Checked bag lost or damaged"},
    {OwedSituation::ExtraNotProvided, "extra-not-provided", "Paid extra not provided"},
    {OwedSituation::Tarmac, "tarmac", "Stuck on the tarmac"},
    {OwedSituation::TwentyFourHour, "24-hour", "Cancelling within 24 hours of booking"},
    {OwedSituation::MobilityAid, "mobility-aid", "Wheelchair or mobility aid damaged or lost"},
}};

const char* const kMonths[] = {"January",   "February", "March",    "April",
                               "May",       "June",     "July",     "August",
                               "September", "October",  "November", "December"};

// "2025-01-22" as "January 22, 2025"; the names are fixed, whatever the desktop's language.
QString inWords(const char* iso)
{
    const QString date = QString::fromLatin1(iso);
    const int month = date.mid(5, 2).toInt();
    return QStringLiteral("%1 %2, %3")
        .arg(QLatin1String(kMonths[month - 1]))
        .arg(date.mid(8, 2).toInt())
        .arg(date.left(4));
}

QString text(const char* latin1)
{
    return QString::fromLatin1(latin1);
}

// A whole number with commas: "1,519".
QString grouped(qint64 number)
{
    QString digits = QString::number(number);
    for (int at = digits.size() - 3; at > 0; at -= 3)
        digits.insert(at, QLatin1Char(','));
    return digits;
}

// The figure as the rules state it: "$1,075", "200%", "2 hours", "7 business days".
QString figure(const Record& record)
{
    const QString unit = text(record.unit);
    if (unit == QLatin1String("USD"))
        return dollars(qint64(record.value) * 100);
    if (unit == QLatin1String("percent"))
        return QString::number(record.value) + QLatin1Char('%');
    if (unit == QLatin1String("minutes") && record.value % 60 == 0)
        return record.value == 60 ? QStringLiteral("1 hour")
                                  : QStringLiteral("%1 hours").arg(record.value / 60);
    return grouped(record.value) + QLatin1Char(' ') + unit;
}

// The rule with the notice that set it and the dates it took effect and was enforced.
QString source(const Record& record)
{
    QString cited = text(record.rule);
    if (*record.notice) {
        cited += QStringLiteral(", ") + text(record.notice);
        if (*record.effective)
            cited += QStringLiteral(", in effect ") + inWords(record.effective);
        if (*record.complyFrom)
            cited += QStringLiteral(", enforced from ") + inWords(record.complyFrom);
    }
    return cited;
}

// Each figure with its record; figures of one rule and notice share it: "7 business days,
// 20 calendar days: 14 CFR 260.2 (prompt refunds), 260.10, 89 FR 32760 ...".
QString cite(std::initializer_list<const Record*> records)
{
    QList<QPair<QStringList, QString>> cited;
    for (const Record* record : records) {
        const QString from = source(*record);
        auto same = std::find_if(cited.begin(), cited.end(),
                                 [&from](const auto& entry) { return entry.second == from; });
        if (same == cited.end())
            same = cited.insert(cited.end(), {QStringList(), from});
        if (record->value >= 0 && !same->first.contains(figure(*record)))
            same->first << figure(*record);
    }
    QStringList lines;
    for (const auto& [figures, from] : cited)
        lines << (figures.isEmpty() ? from : figures.join(QStringLiteral(", ")) + ": " + from);
    return lines.join(QStringLiteral("; "));
}

QString cite(const Record& record)
{
    return cite({&record});
}

qint64 usd(const Record& record)
{
    return qint64(record.value) * 100;
}

// "1 hour", "3 hours".
QString hours(int count)
{
    return count == 1 ? QStringLiteral("1 hour") : QStringLiteral("%1 hours").arg(count);
}

QString limitHours(int minutes)
{
    return hours(minutes / 60);
}

QString refundDeadline(OwedPayment paid, const QString& from)
{
    const QString card = QStringLiteral("Within %1 business days (Monday to Friday, Federal "
                                        "holidays excluded) of %2, when paid by credit card")
                             .arg(owed::kRefundCardBusinessDays.value)
                             .arg(from);
    const QString other = QStringLiteral("within %1 calendar days of %2, when paid any other way "
                                         "(cash, check, debit card, miles)")
                              .arg(owed::kRefundOtherCalendarDays.value)
                              .arg(from);
    switch (paid) {
    case OwedPayment::CreditCard:
        return card + QStringLiteral(".");
    case OwedPayment::Other:
        return other.left(1).toUpper() + other.mid(1) + QStringLiteral(".");
    case OwedPayment::NotGiven:
        break;
    }
    return card + QStringLiteral("; ") + other + QStringLiteral(".");
}

QString originalPayment()
{
    return QStringLiteral(" The money goes back the way you paid, with no processing fee.");
}

QString dashboardNote()
{
    return QStringLiteral(
        "Meals and hotels for a delay or cancellation the airline caused are not a rule but "
        "each large airline's own commitment, listed on DOT's Airline Cancellation and Delay "
        "Dashboard; they are not included here, because no complete copy of the dashboard was "
        "at hand when these rules were read.");
}

OwedAnswer cancelled(const OwedQuestion& q)
{
    OwedAnswer a;
    const Record& threshold = q.international ? owed::kSignificantChangeInternationalHours
                                              : owed::kSignificantChangeDomesticHours;
    const QString itinerary = q.international ? QStringLiteral("an international itinerary")
                                              : QStringLiteral("a domestic itinerary");
    if (q.lateMinutes && *q.lateMinutes < threshold.value * 60) {
        a.owed = QStringLiteral("No refund for the time alone: a schedule moved by %1 is not a "
                                "significant change on %2, which takes %3 or more. Another "
                                "airport, more connections or a lower class still make one.")
                     .arg(hoursAndMinutes(*q.lateMinutes), itinerary, hours(threshold.value));
    } else {
        a.owed = QStringLiteral("A full refund of the fare, with its taxes, fees and any paid "
                                "extras, without asking for it, when you decline the changed "
                                "flight, the rebooking and any voucher or credit.");
        a.amountCents = q.amountCents;
    }
    a.deadline = refundDeadline(q.paid, QStringLiteral("the day you decline, or the changed "
                                                       "flight leaves without you")) +
                 originalPayment();
    a.rule = QStringLiteral(
                 "An airline that cancels a flight to, from or within the United States, or "
                 "changes it significantly, owes a refund even on a nonrefundable ticket to a "
                 "passenger who does not take the changed flight, another flight or a voucher or "
                 "credit. A significant change: departure %1 or more earlier or arrival %1 or "
                 "more later (%2 on an international itinerary), another airport, more "
                 "connections, a lower class of service, or, for a passenger with a disability, "
                 "other connecting airports or an aircraft without a needed accessibility "
                 "feature. Refunds have been automatic since %3.")
                 .arg(hours(owed::kSignificantChangeDomesticHours.value),
                      hours(owed::kSignificantChangeInternationalHours.value),
                      inWords(owed::kRefundCardBusinessDays.complyFrom));
    a.citation =
        cite({&threshold, &owed::kRefundCardBusinessDays, &owed::kRefundOtherCalendarDays});
    a.notCovered =
        QStringLiteral("No money for the delay itself. A voucher or credit you accept replaces "
                       "the refund. A flight only given a new number, flown without a significant "
                       "change, is not enforced as a cancellation (DOT, %1). ")
            .arg(text(owed::kRenumberedFlights.notice)) +
        dashboardNote();
    return a;
}

OwedAnswer bumped(const OwedQuestion& q)
{
    OwedAnswer a;
    const Record& free = owed::kDeniedBoardingFreeMinutes;
    const Record& high = q.international ? owed::kDeniedBoardingInternationalHighMinutes
                                         : owed::kDeniedBoardingDomesticHighMinutes;
    const Record* band = nullptr;
    const Record* cap = nullptr;
    if (q.lateMinutes && *q.lateMinutes <= free.value) {
        a.owed = QStringLiteral("Nothing: the new flight is planned to arrive no more than %1 "
                                "after the original one.")
                     .arg(limitHours(free.value));
        a.amountCents = 0;
    } else if (q.lateMinutes) {
        const bool low = *q.lateMinutes < high.value;
        band = low ? &owed::kDeniedBoardingLowPercent : &owed::kDeniedBoardingHighPercent;
        cap = low ? &owed::kDeniedBoardingLowCapUsd : &owed::kDeniedBoardingHighCapUsd;
        a.owed = QStringLiteral("%1% of the one-way fare, up to %2, as the new flight is "
                                "planned to arrive %3 late.")
                     .arg(band->value)
                     .arg(dollars(usd(*cap)), hoursAndMinutes(*q.lateMinutes));
        if (q.amountCents)
            a.amountCents = std::min(*q.amountCents * band->value / 100, usd(*cap));
    } else {
        a.owed = QStringLiteral("%1% of the one-way fare, up to %2, or %3%, up to %4, by how "
                                "late the new flight is planned to arrive (give how late).")
                     .arg(owed::kDeniedBoardingLowPercent.value)
                     .arg(dollars(usd(owed::kDeniedBoardingLowCapUsd)))
                     .arg(owed::kDeniedBoardingHighPercent.value)
                     .arg(dollars(usd(owed::kDeniedBoardingHighCapUsd)));
    }
    a.deadline = QStringLiteral("On the day and at the place you are bumped, in cash or by "
                                "check, with a written statement of your rights. A travel "
                                "voucher may be offered instead; you may refuse it and take the "
                                "money. Unused paid extras are refunded too.");
    a.rule = QStringLiteral(
                 "When an oversold flight leaves you behind against your will, holding a "
                 "confirmed seat and checked in on time, the airline pays %1% of the one-way "
                 "fare to your destination or first stopover, up to %2, if the flight it offers "
                 "is planned to arrive more than %3 but less than %4 late (%5 on an international "
                 "flight from the United States), and %6%, up to %7, if later or if it offers "
                 "none. Within %3, nothing. The airline may pay more than these limits.")
                 .arg(owed::kDeniedBoardingLowPercent.value)
                 .arg(dollars(usd(owed::kDeniedBoardingLowCapUsd)),
                      limitHours(owed::kDeniedBoardingFreeMinutes.value),
                      limitHours(owed::kDeniedBoardingDomesticHighMinutes.value),
                      limitHours(owed::kDeniedBoardingInternationalHighMinutes.value))
                 .arg(owed::kDeniedBoardingHighPercent.value)
                 .arg(dollars(usd(owed::kDeniedBoardingHighCapUsd)));
    a.citation = cap ? cite({cap, band, &free, &high, &owed::kDeniedBoardingPayment})
                     : cite({&owed::kDeniedBoardingLowCapUsd, &owed::kDeniedBoardingHighCapUsd,
                             &owed::kDeniedBoardingLowPercent, &owed::kDeniedBoardingHighPercent,
                             &free, &high, &owed::kDeniedBoardingPayment});
    a.notCovered =
        QStringLiteral("Giving up a seat as a volunteer, for what you agree with the airline. No "
                       "compensation if you missed the check-in or ticketing rules, if a smaller "
                       "aircraft was substituted for operational or safety reasons, or if you "
                       "were seated elsewhere at no extra charge (a lower class earns the "
                       "difference back). Flights on aircraft with fewer than %1 seats, and "
                       "flights to the United States from abroad, are outside the rule.")
            .arg(owed::kDeniedBoardingMinSeats.value);
    return a;
}

QString expensesNote(bool international)
{
    return international
               ? QStringLiteral(" Reasonable expenses while you wait may be claimed within the "
                                "Montreal Convention's limit of %1 SDR per passenger.")
                     .arg(grouped(owed::kMontrealBaggageSdr.value))
               : QStringLiteral(" Reasonable expenses while you wait may be claimed within the "
                                "airline's baggage liability limit, no lower than %1 per "
                                "passenger.")
                     .arg(dollars(usd(owed::kBagLiabilityDomesticUsd)));
}

OwedAnswer bagDelayed(const OwedQuestion& q)
{
    OwedAnswer a;
    // The hours a bag may take before its fee is owed back; 0 where the flight's length,
    // unknown, decides between two.
    int limit = owed::kBagDelayDomesticHours.value;
    const Record* threshold = &owed::kBagDelayDomesticHours;
    if (q.international) {
        limit = 0;
        if (q.flightMinutes) {
            const bool longFlight = *q.flightMinutes > owed::kBagLongFlightHours.value * 60;
            threshold = longFlight ? &owed::kBagDelayInternationalLongHours
                                   : &owed::kBagDelayInternationalShortHours;
            limit = threshold->value;
        }
    }
    const int shortLimit = owed::kBagDelayInternationalShortHours.value;
    const int longLimit = owed::kBagDelayInternationalLongHours.value;
    const QString fee =
        q.amountCents ? QStringLiteral(" (%1)").arg(dollars(*q.amountCents)) : QString();
    std::optional<bool> significant;
    if (q.lateMinutes) {
        const int late = *q.lateMinutes;
        if (limit)
            significant = late > limit * 60;
        else if (late > longLimit * 60)
            significant = true;
        else if (late <= shortLimit * 60)
            significant = false;
    }
    if (significant == true) {
        a.owed = QStringLiteral("A refund of the fee you paid to check the bag%1: it came %2 "
                                "after you could leave the plane, more than the %3 that make it "
                                "significantly delayed.")
                     .arg(fee, hoursAndMinutes(*q.lateMinutes), hours(limit ? limit : longLimit));
        a.amountCents = q.amountCents;
    } else if (significant == false) {
        a.owed = QStringLiteral("No refund of the bag fee: a bag delivered %1 after you could "
                                "leave the plane is within the %2 the rule allows.")
                     .arg(hoursAndMinutes(*q.lateMinutes), hours(limit ? limit : shortLimit));
    } else if (q.lateMinutes) {
        a.owed = QStringLiteral("A refund of the bag fee%1 if the nonstop flight to or from the "
                                "United States lasted %2 or less (the bag came after %3 hours); "
                                "none if it lasted longer (%4 hours allowed). Give the flight's "
                                "length.")
                     .arg(fee, hours(owed::kBagLongFlightHours.value))
                     .arg(shortLimit)
                     .arg(longLimit);
    } else {
        a.owed = QStringLiteral("A refund of the fee you paid to check the bag%1 once it is "
                                "significantly delayed (give how late it came).")
                     .arg(fee);
    }
    a.owed += expensesNote(q.international);
    a.deadline = QStringLiteral("Promptly, once you have filed a mishandled baggage report with "
                                "the airline that flew the last flight.") +
                 originalPayment();
    a.rule = QStringLiteral(
                 "A checked bag is significantly delayed when it is not delivered within %1 of "
                 "the chance to leave the plane at your destination on a domestic itinerary; "
                 "within %2 on an international itinerary whose nonstop flight to or from the "
                 "United States lasts %3 or less, and within %4 when it lasts longer. The "
                 "airline then refunds the fee for that bag.")
                 .arg(hours(owed::kBagDelayDomesticHours.value), hours(shortLimit),
                      hours(owed::kBagLongFlightHours.value), hours(longLimit));
    const Record* liability =
        q.international ? &owed::kMontrealBaggageSdr : &owed::kBagLiabilityDomesticUsd;
    a.citation =
        q.international && !limit
            ? cite({&owed::kBagDelayInternationalShortHours, &owed::kBagDelayInternationalLongHours,
                    &owed::kBagLongFlightHours, liability})
            : cite({threshold, liability});
    a.notCovered = QStringLiteral(
        "No refund of the fee when the delay came from not collecting and rechecking the bag at "
        "the first U.S. airport for customs, from not collecting a bag that arrived on time, or "
        "from agreeing to travel without it. What expenses are reasonable is the airline's to "
        "judge: keep the receipts.");
    return a;
}

OwedAnswer bagLost(const OwedQuestion& q)
{
    OwedAnswer a;
    const QString fee =
        q.amountCents ? QStringLiteral("The fee you paid for the bag (%1) is refunded as well.")
                            .arg(dollars(*q.amountCents))
                      : QStringLiteral("The fee you paid for a lost bag is refunded as well.");
    if (q.international) {
        a.owed = QStringLiteral("The airline pays for the bag and its contents up to the "
                                "Montreal Convention's limit of %1 SDR per passenger (Special "
                                "Drawing Rights of the International Monetary Fund, whose dollar "
                                "value changes daily). ")
                     .arg(grouped(owed::kMontrealBaggageSdr.value)) +
                 fee;
        a.citation = cite({&owed::kMontrealBaggageSdr, &owed::kLostBagFee});
    } else {
        a.owed = QStringLiteral("The airline pays your provable damages for the bag and what "
                                "was in it, up to its liability limit, which may be no lower "
                                "than %1 per passenger. ")
                     .arg(dollars(usd(owed::kBagLiabilityDomesticUsd))) +
                 fee;
        a.amountCents = usd(owed::kBagLiabilityDomesticUsd);
        a.amountIsLimit = true;
        a.citation = cite({&owed::kBagLiabilityDomesticUsd, &owed::kLostBagFee});
    }
    a.deadline = QStringLiteral("Report the loss or damage to the airline at once and claim "
                                "under its contract of carriage, which sets the deadlines.");
    a.rule = QStringLiteral("On a domestic trip an airline may limit what it pays for lost, "
                            "damaged or delayed baggage, but not below %1 per passenger; "
                            "abroad, the Montreal Convention limits it to %2 SDR per passenger. "
                            "A limit is the most that is paid, not a sum owed: you are paid "
                            "what you can show you lost.")
                 .arg(dollars(usd(owed::kBagLiabilityDomesticUsd)),
                      grouped(owed::kMontrealBaggageSdr.value));
    a.notCovered = QStringLiteral("Wheelchairs and other assistive devices, which have a rule "
                                  "of their own. Items the airline's contract excludes on a "
                                  "domestic trip.");
    return a;
}

OwedAnswer extraNotProvided(const OwedQuestion& q)
{
    OwedAnswer a;
    a.owed =
        QStringLiteral("A refund of the fee for the extra you paid for and did not get%1.")
            .arg(q.amountCents ? QStringLiteral(" (%1)").arg(dollars(*q.amountCents)) : QString());
    a.amountCents = q.amountCents;
    a.deadline = QStringLiteral("Promptly, without asking.") + originalPayment();
    a.rule = QStringLiteral("An airline refunds the fee for an optional service it did not "
                            "provide: a seat chosen in advance, Wi-Fi, entertainment, a meal, "
                            "lounge access or an upgrade.");
    a.citation = cite(owed::kExtraNotProvided);
    a.notCovered = QStringLiteral("A service that was provided but disappointed, or one you "
                                  "chose not to use.");
    return a;
}

OwedAnswer tarmac(const OwedQuestion& q)
{
    OwedAnswer a;
    const Record& limit =
        q.international ? owed::kTarmacInternationalHours : owed::kTarmacDomesticHours;
    const int food = owed::kTarmacFoodWaterHours.value * 60;
    const int deplane = limit.value * 60;
    QStringList owedNow;
    if (q.lateMinutes) {
        const int late = *q.lateMinutes;
        owedNow << QStringLiteral("After %1 on the tarmac:").arg(hoursAndMinutes(late));
        owedNow << (late >= food
                        ? QStringLiteral("food and drinking water are due now (from %1 on);")
                              .arg(hoursAndMinutes(food))
                        : QStringLiteral("food and drinking water are due by %1;")
                              .arg(hoursAndMinutes(food)));
        owedNow << (late < deplane
                        ? QStringLiteral("the chance to leave the plane is due before %1;")
                              .arg(hoursAndMinutes(deplane))
                    : late == deplane
                        ? QStringLiteral("the chance to leave the plane is due now;")
                        : QStringLiteral("the chance to leave the plane is overdue since %1, "
                                         "unless an exception applies;")
                              .arg(hoursAndMinutes(deplane)));
        owedNow << QStringLiteral("a working lavatory and medical care if needed, throughout.");
    } else {
        owedNow << QStringLiteral("Food and drinking water within %1, the chance to leave the "
                                  "plane before the delay passes %2, a working lavatory and "
                                  "medical care if needed throughout, and news of the delay "
                                  "once it passes %3 minutes.")
                       .arg(hours(owed::kTarmacFoodWaterHours.value), hours(limit.value))
                       .arg(owed::kTarmacStatusMinutes.value);
    }
    a.owed = owedNow.join(QLatin1Char(' '));
    a.deadline = QStringLiteral("On board, while the plane waits at a U.S. airport.");
    a.rule = QStringLiteral("During a tarmac delay at a U.S. airport the airline gives "
                            "adequate food and drinking water no later than %1 after it began, "
                            "tells passengers the status once it passes %2 minutes, and offers "
                            "the chance to leave the plane before it passes %3 on a domestic "
                            "flight or %4 on an international one.")
                 .arg(hours(owed::kTarmacFoodWaterHours.value))
                 .arg(owed::kTarmacStatusMinutes.value)
                 .arg(hours(owed::kTarmacDomesticHours.value),
                      hours(owed::kTarmacInternationalHours.value));
    a.citation = cite({&limit, &owed::kTarmacFoodWaterHours, &owed::kTarmacStatusMinutes});
    a.notCovered = QStringLiteral(
        "No money is owed for a tarmac delay by this rule. Exceptions to leaving the plane: "
        "the pilot finds a safety or security reason, air traffic control advises that going "
        "back would significantly disrupt the airport, or a departing plane has begun to "
        "return to the gate in time. Food and water may be withheld for safety or security.");
    return a;
}

OwedAnswer twentyFourHour(const OwedQuestion& q)
{
    OwedAnswer a;
    const int days = owed::kHoldOrCancelDaysAhead.value;
    const int window = owed::kHoldOrCancelHours.value;
    if (q.daysAhead && *q.daysAhead < days) {
        a.owed = QStringLiteral("Nothing by this rule: the reservation was made %1 days before "
                                "departure, less than the %2 days it needs. The fare's own rules "
                                "apply.")
                     .arg(*q.daysAhead)
                     .arg(days);
    } else {
        a.owed = QStringLiteral("Cancelling without penalty, your money back, within %1 hours "
                                "of booking; or, where the airline has chosen to hold "
                                "reservations instead, a %1-hour hold at the quoted fare without "
                                "payment.")
                     .arg(window);
        a.amountCents = q.amountCents;
    }
    a.deadline = QStringLiteral("Within %1 hours after the reservation is made.").arg(window);
    a.rule = QStringLiteral("For a reservation made %1 days or more before the flight leaves, "
                            "an airline either holds it at the quoted fare without payment or "
                            "lets it be cancelled without penalty, for at least %2 hours after "
                            "it is made. Each airline chooses which of the two it offers.")
                 .arg(days)
                 .arg(window);
    a.citation = cite({&owed::kHoldOrCancelHours, &owed::kHoldOrCancelDaysAhead});
    a.notCovered = QStringLiteral("A reservation made less than %1 days before departure. An "
                                  "airline that offers the hold need not refund a ticket paid "
                                  "for at once.")
                       .arg(days);
    return a;
}

OwedAnswer mobilityAid(const OwedQuestion& q)
{
    OwedAnswer a;
    a.owed = QStringLiteral("Payment for the lost, damaged or destroyed wheelchair or other "
                            "assistive device on the basis of its original purchase price, "
                            "with no baggage limit.");
    if (q.international)
        a.owed = QStringLiteral("This rule covers domestic trips; on an international trip the "
                                "Montreal Convention's rules on baggage apply. ") +
                 a.owed + QStringLiteral(" (domestic trips)");
    a.deadline = QStringLiteral("Report it to the airline at once and claim under its contract "
                                "of carriage.");
    a.rule = QStringLiteral("On a domestic trip the baggage liability limits do not apply to "
                            "wheelchairs and other assistive devices: compensation for one "
                            "lost, damaged or destroyed is based on its original purchase "
                            "price.");
    a.citation = cite(owed::kMobilityAid);
    a.notCovered = QStringLiteral("How the device is carried and returned is covered by other "
                                  "sections of 14 CFR part 382, not by this guide.");
    return a;
}

} // namespace

std::span<const OwedSituationName> owedSituations()
{
    return kSituations;
}

std::optional<OwedSituation> owedSituationNamed(std::string_view name)
{
    for (const OwedSituationName& known : kSituations) {
        if (name == known.name)
            return known.situation;
    }
    return std::nullopt;
}

const OwedSituationName& owedSituationName(OwedSituation situation)
{
    return *std::find_if(kSituations.begin(), kSituations.end(),
                         [situation](const auto& known) { return known.situation == situation; });
}

OwedInputs owedInputs(OwedSituation situation)
{
    switch (situation) {
    case OwedSituation::Cancelled:
        return {.amount = true, .late = true, .international = true, .paid = true};
    case OwedSituation::Bumped:
        return {.amount = true, .late = true, .international = true};
    case OwedSituation::BagDelayed:
        return {.amount = true, .late = true, .international = true, .flightHours = true};
    case OwedSituation::BagLost:
    case OwedSituation::ExtraNotProvided:
        return {.amount = true, .international = situation == OwedSituation::BagLost};
    case OwedSituation::Tarmac:
        return {.late = true, .international = true};
    case OwedSituation::TwentyFourHour:
        return {.amount = true, .daysAhead = true};
    case OwedSituation::MobilityAid:
        return {.international = true};
    }
    return {};
}

QStringList owedMissing(const OwedQuestion& q)
{
    QStringList missing;
    const bool needsLate = q.situation == OwedSituation::Bumped ||
                           q.situation == OwedSituation::BagDelayed ||
                           q.situation == OwedSituation::Tarmac;
    if (q.situation == OwedSituation::Bumped && !q.amountCents)
        missing << QStringLiteral("--fare");
    if (needsLate && !q.lateMinutes)
        missing << QStringLiteral("--late");
    return missing;
}

OwedAnswer answer(const OwedQuestion& question)
{
    OwedAnswer a;
    switch (question.situation) {
    case OwedSituation::Cancelled:
        a = cancelled(question);
        break;
    case OwedSituation::Bumped:
        a = bumped(question);
        break;
    case OwedSituation::BagDelayed:
        a = bagDelayed(question);
        break;
    case OwedSituation::BagLost:
        a = bagLost(question);
        break;
    case OwedSituation::ExtraNotProvided:
        a = extraNotProvided(question);
        break;
    case OwedSituation::Tarmac:
        a = tarmac(question);
        break;
    case OwedSituation::TwentyFourHour:
        a = twentyFourHour(question);
        break;
    case OwedSituation::MobilityAid:
        a = mobilityAid(question);
        break;
    }
    a.title = text(owedSituationName(question.situation).title);
    return a;
}

QString dollars(qint64 cents)
{
    const QString whole = grouped(cents / 100);
    const qint64 rest = cents % 100;
    return QLatin1Char('$') + whole +
           (rest ? QStringLiteral(".%1").arg(rest, 2, 10, QLatin1Char('0')) : QString());
}

QString hoursAndMinutes(int minutes)
{
    return QStringLiteral("%1:%2").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString owedRulesAsOf()
{
    return inWords(owed::kRulesAsOf);
}

QString owedComplaintForm()
{
    const QString sources = text(owed::kComplaintForm.sources);
    return sources.left(sources.indexOf(QStringLiteral(" ;")));
}

QString owedAnswerText(const OwedAnswer& a)
{
    QStringList lines;
    lines << QStringLiteral("What Am I Owed? %1").arg(a.title);
    lines << QStringLiteral("Owed: ") + a.owed;
    if (a.amountCents)
        lines << (a.amountIsLimit ? QStringLiteral("Limit: %1 per passenger")
                                  : QStringLiteral("Amount: %1"))
                     .arg(dollars(*a.amountCents));
    lines << QStringLiteral("By when: ") + a.deadline;
    lines << QStringLiteral("The rule: ") + a.rule;
    lines << QStringLiteral("Citation: ") + a.citation;
    lines << QStringLiteral("Not covered: ") + a.notCovered;
    lines << QStringLiteral("Rules as of %1. A guide to the rules, not legal advice. To "
                            "complain: DOT's air travel complaint form, %2")
                 .arg(owedRulesAsOf(), owedComplaintForm());
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

} // namespace skylore
