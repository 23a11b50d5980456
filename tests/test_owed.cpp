// What a traveller is owed: the answer of every situation at the boundaries its rule draws,
// each expected figure worked from the rule's own words; the --owed command line; and the
// compiled rules against their reviewed CSV, every figure with its record.
#include "CommandLineArguments.h"
#include "DataFiles.h"

#include "core/CommandLine.h"
#include "core/Owed.h"
#include "data/generated/owed_rules.h"

#include <QRegularExpression>
#include <QTest>

using namespace skylore;

namespace {
constexpr qint64 kNone = -1;

std::optional<qint64> given(qint64 value)
{
    return value == kNone ? std::nullopt : std::optional<qint64>(value);
}

std::optional<int> givenInt(int value)
{
    return value == kNone ? std::nullopt : std::optional<int>(value);
}
} // namespace

class TestOwed : public QObject {
    Q_OBJECT

private slots:
    void amount_data()
    {
        QTest::addColumn<int>("situation");
        QTest::addColumn<qint64>("paidCents");
        QTest::addColumn<int>("lateMinutes");
        QTest::addColumn<bool>("international");
        QTest::addColumn<int>("flightMinutes");
        QTest::addColumn<int>("daysAhead");
        QTest::addColumn<qint64>("expectedCents"); // kNone: the answer gives no sum
        const int bumped = int(OwedSituation::Bumped);
        // 250.5(a)(1): nothing if the new flight is planned to arrive "not later than one
        // hour after" the original: exactly 1:00 earns $0.
        QTest::newRow("bumped, exactly 1:00")
            << bumped << 30000LL << 60 << false << -1 << -1 << 0LL;
        // 250.5(a)(2): "more than one hour but less than two hours": 200% of $300 = $600,
        // under the $1,075 cap.
        QTest::newRow("bumped, 1:01") << bumped << 30000LL << 61 << false << -1 << -1 << 60000LL;
        QTest::newRow("bumped, 1:30") << bumped << 30000LL << 90 << false << -1 << -1 << 60000LL;
        // 200% of $537.50 = $1,075.00, exactly the cap.
        QTest::newRow("bumped, 200% meets the cap")
            << bumped << 53750LL << 90 << false << -1 << -1 << 107500LL;
        // 200% of $600 = $1,200, capped at $1,075 (89 FR 84815).
        QTest::newRow("bumped, 1:59, over the 200% cap")
            << bumped << 60000LL << 119 << false << -1 << -1 << 107500LL;
        // 250.5(a)(3): no arrival "less than two hours" late: exactly 2:00 is 400%, $300 x 4 =
        // $1,200, under the $2,150 cap.
        QTest::newRow("bumped, exactly 2:00")
            << bumped << 30000LL << 120 << false << -1 << -1 << 120000LL;
        // 400% of $299.99 = $1,199.96, cents kept.
        QTest::newRow("bumped, cents") << bumped << 29999LL << 150 << false << -1 << -1 << 119996LL;
        // 400% of $600 = $2,400, capped at $2,150.
        QTest::newRow("bumped, over the 400% cap")
            << bumped << 60000LL << 180 << false << -1 << -1 << 215000LL;
        // 250.5(b)(2): abroad, 200% runs to "less than four hours": 2:00 is still 200%, $600.
        QTest::newRow("bumped abroad, 2:00")
            << bumped << 30000LL << 120 << true << -1 << -1 << 60000LL;
        QTest::newRow("bumped abroad, 3:59")
            << bumped << 30000LL << 239 << true << -1 << -1 << 60000LL;
        // 250.5(b)(3): exactly 4:00 abroad is 400%: $1,200.
        QTest::newRow("bumped abroad, exactly 4:00")
            << bumped << 30000LL << 240 << true << -1 << -1 << 120000LL;
        QTest::newRow("bumped, no fare given")
            << bumped << kNone << 90 << false << -1 << -1 << kNone;

        const int cancelled = int(OwedSituation::Cancelled);
        // 260.6(a)(1): "a full ... refund of the airfare": the whole fare paid.
        QTest::newRow("cancelled") << cancelled << 42000LL << -1 << false << -1 << -1 << 42000LL;
        // 260.2: "three hours or more" later on a domestic itinerary: 2:59 is no significant
        // change by time, 3:00 is.
        QTest::newRow("changed 2:59") << cancelled << 42000LL << 179 << false << -1 << -1 << kNone;
        QTest::newRow("changed exactly 3:00")
            << cancelled << 42000LL << 180 << false << -1 << -1 << 42000LL;
        // "six hours or more" on an international itinerary.
        QTest::newRow("changed abroad 5:59")
            << cancelled << 42000LL << 359 << true << -1 << -1 << kNone;
        QTest::newRow("changed abroad exactly 6:00")
            << cancelled << 42000LL << 360 << true << -1 << -1 << 42000LL;

        const int bag = int(OwedSituation::BagDelayed);
        // 260.2: a bag "not delivered ... within 12 hours": delivered at exactly 12:00 is
        // within; at 12:01 the $35 fee is owed back.
        QTest::newRow("bag, exactly 12:00") << bag << 3500LL << 720 << false << -1 << -1 << kNone;
        QTest::newRow("bag, 12:01") << bag << 3500LL << 721 << false << -1 << -1 << 3500LL;
        // A nonstop flight abroad of "12 hours or less": within 15 hours.
        QTest::newRow("bag abroad, 12-hour flight, exactly 15:00")
            << bag << 3500LL << 900 << true << 720 << -1 << kNone;
        QTest::newRow("bag abroad, 12-hour flight, 15:01")
            << bag << 3500LL << 901 << true << 720 << -1 << 3500LL;
        // "more than 12 hours": within 30 hours.
        QTest::newRow("bag abroad, 12:30 flight, 15:01")
            << bag << 3500LL << 901 << true << 750 << -1 << kNone;
        QTest::newRow("bag abroad, 12:30 flight, 30:01")
            << bag << 3500LL << 1801 << true << 750 << -1 << 3500LL;
        // Without the flight's length only a bag later than 30 hours is surely owed for.
        QTest::newRow("bag abroad, flight unknown, 20:00")
            << bag << 3500LL << 1200 << true << -1 << -1 << kNone;
        QTest::newRow("bag abroad, flight unknown, 30:01")
            << bag << 3500LL << 1801 << true << -1 << -1 << 3500LL;

        // 254.4: an airline may not limit its liability "to an amount less than $4,700": the
        // limit shown, not a sum owed.
        QTest::newRow("bag lost") << int(OwedSituation::BagLost) << kNone << -1 << false << -1 << -1
                                  << 470000LL;
        // Abroad the limit is in SDR, with no dollar figure.
        QTest::newRow("bag lost abroad")
            << int(OwedSituation::BagLost) << kNone << -1 << true << -1 << -1 << kNone;
        // 260.4: the fee for a service not provided, $25 of Wi-Fi, is refunded.
        QTest::newRow("extra") << int(OwedSituation::ExtraNotProvided) << 2500LL << -1 << false
                               << -1 << -1 << 2500LL;
        // 259.5(b)(4): a reservation made "one week or more prior to a flight's departure":
        // 7 days is covered, 6 are not.
        const int hold = int(OwedSituation::TwentyFourHour);
        QTest::newRow("24-hour, 7 days ahead")
            << hold << 25000LL << -1 << false << -1 << 7 << 25000LL;
        QTest::newRow("24-hour, 6 days ahead")
            << hold << 25000LL << -1 << false << -1 << 6 << kNone;
        QTest::newRow("tarmac") << int(OwedSituation::Tarmac) << kNone << 200 << false << -1 << -1
                                << kNone;
        QTest::newRow("mobility aid")
            << int(OwedSituation::MobilityAid) << kNone << -1 << false << -1 << -1 << kNone;
    }

    void amount()
    {
        QFETCH(int, situation);
        QFETCH(qint64, paidCents);
        QFETCH(int, lateMinutes);
        QFETCH(bool, international);
        QFETCH(int, flightMinutes);
        QFETCH(int, daysAhead);
        QFETCH(qint64, expectedCents);
        OwedQuestion question;
        question.situation = OwedSituation(situation);
        question.amountCents = given(paidCents);
        question.lateMinutes = givenInt(lateMinutes);
        question.international = international;
        question.flightMinutes = givenInt(flightMinutes);
        question.daysAhead = givenInt(daysAhead);
        const OwedAnswer a = answer(question);
        QCOMPARE(a.amountCents, given(expectedCents));
        // Every answer says what, by when, under which rule and what it leaves out.
        for (const QString& part : {a.title, a.owed, a.deadline, a.rule, a.citation, a.notCovered})
            QVERIFY2(!part.isEmpty(), qPrintable(owedAnswerText(a)));
        QVERIFY2(a.citation.contains("14 CFR") || a.citation.contains("Montreal"),
                 qPrintable(a.citation));
    }

    void wording_data()
    {
        QTest::addColumn<int>("situation");
        QTest::addColumn<int>("lateMinutes");
        QTest::addColumn<bool>("international");
        QTest::addColumn<int>("paid");
        QTest::addColumn<QString>("says");
        QTest::addColumn<QString>("neverSays");
        const int cancelled = int(OwedSituation::Cancelled);
        // 260.2: prompt refunds are "within 7 business days" for credit card purchases and
        // "within 20 calendar days" for cash, check, debit card or other forms.
        QTest::newRow("paid by card")
            << cancelled << -1 << false << int(OwedPayment::CreditCard) << "Within 7 business days"
            << "20 calendar days";
        QTest::newRow("paid otherwise")
            << cancelled << -1 << false << int(OwedPayment::Other) << "Within 20 calendar days"
            << "7 business days";
        QTest::newRow("payment not given")
            << cancelled << -1 << false << int(OwedPayment::NotGiven) << "7 business days"
            << "";
        QTest::newRow("the 2024 rule's date")
            << cancelled << -1 << false << int(OwedPayment::NotGiven) << "October 28, 2024"
            << "";
        const int tarmac = int(OwedSituation::Tarmac);
        // 259.4(c)(4): food and water "no later than two hours after the start".
        QTest::newRow("tarmac 1:59") << tarmac << 119 << false << 0 << "water are due by 2:00"
                                     << "due now;";
        QTest::newRow("tarmac 2:00") << tarmac << 120 << false << 0 << "water are due now"
                                     << "overdue";
        // 259.4(c)(1): the chance to deplane before the delay "exceeds three hours".
        QTest::newRow("tarmac exactly 3:00")
            << tarmac << 180 << false << 0 << "leave the plane is due now"
            << "overdue";
        QTest::newRow("tarmac 3:01") << tarmac << 181 << false << 0 << "overdue since 3:00"
                                     << "";
        // 259.4(c)(2): four hours on an international flight.
        QTest::newRow("tarmac abroad 3:01") << tarmac << 181 << true << 0 << "due before 4:00"
                                            << "overdue";
        QTest::newRow("bumped names the cash")
            << int(OwedSituation::Bumped) << 90 << false << 0 << "in cash or by check"
            << "";
        QTest::newRow("no airline's commitments")
            << cancelled << -1 << false << 0 << "not included here"
            << "";
    }

    void wording()
    {
        QFETCH(int, situation);
        QFETCH(int, lateMinutes);
        QFETCH(bool, international);
        QFETCH(int, paid);
        QFETCH(QString, says);
        QFETCH(QString, neverSays);
        OwedQuestion question;
        question.situation = OwedSituation(situation);
        question.lateMinutes = givenInt(lateMinutes);
        question.international = international;
        question.paid = OwedPayment(paid);
        question.amountCents = 30000;
        const OwedAnswer a = answer(question);
        const QString text = owedAnswerText(a);
        QVERIFY2(text.contains(says), qPrintable(text));
        // What is owed and by when, apart from the citation, which names every figure.
        if (!neverSays.isEmpty())
            QVERIFY2(!(a.owed + a.deadline).contains(neverSays), qPrintable(text));
    }

    void money()
    {
        QCOMPARE(dollars(0), "$0");
        QCOMPARE(dollars(107500), "$1,075");
        QCOMPARE(dollars(119996), "$1,199.96");
        QCOMPARE(dollars(123456789), "$1,234,567.89");
        QCOMPARE(hoursAndMinutes(90), "1:30");
        QCOMPARE(hoursAndMinutes(1801), "30:01");
    }

    void commandLine_data()
    {
        QTest::addColumn<QStringList>("arguments");
        QTest::addColumn<QString>("refused"); // empty: answered
        QTest::newRow("bumped") << QStringList{"--owed", "bumped", "--fare",
                                               "300",    "--late", "1:30"}
                                << "";
        QTest::newRow("values after =")
            << QStringList{"--owed", "bumped", "--fare=300", "--late=1:30", "--international"}
            << "";
        QTest::newRow("cancelled alone") << QStringList{"--owed", "cancelled"} << "";
        QTest::newRow("paid") << QStringList{"--owed", "cancelled", "--paid", "other"} << "";
        QTest::newRow("no situation")
            << QStringList{"--owed"} << "skylore: --owed needs a situation: cancelled, bumped";
        QTest::newRow("unknown situation")
            << QStringList{"--owed", "delayed"} << "unknown situation 'delayed'";
        QTest::newRow("negative fare")
            << QStringList{"--owed", "bumped", "--fare", "-5", "--late", "1:30"}
            << "skylore: --fare needs an amount in dollars such as 300 or 299.99, not '-5' "
               "(try 'skylore --help')\n";
        QTest::newRow("2h") << QStringList{"--owed", "bumped", "--fare", "300", "--late", "2h"}
                            << "--late needs a time as H:MM such as 1:30, not '2h'";
        QTest::newRow("minutes past 59")
            << QStringList{"--owed", "tarmac", "--late", "1:75"} << "not '1:75'";
        QTest::newRow("fare missing")
            << QStringList{"--owed", "bumped", "--late", "1:30"} << "bumped needs --fare";
        QTest::newRow("late missing")
            << QStringList{"--owed", "bag-delayed"} << "bag-delayed needs --late";
        QTest::newRow("value missing")
            << QStringList{"--owed", "bumped", "--fare"} << "--fare needs a value";
        QTest::newRow("bad payment") << QStringList{"--owed", "cancelled", "--paid", "cash"}
                                     << "--paid needs card (a credit card) or other";
        QTest::newRow("bad flight hours")
            << QStringList{"--owed", "bag-delayed", "--late", "16:00", "--flight-hours", "long"}
            << "--flight-hours needs a number of hours";
        QTest::newRow("unknown option")
            << QStringList{"--owed", "tarmac", "--late", "1:00", "--pdf", "x.pdf"}
            << "--owed: unknown option '--pdf'";
    }

    void commandLine()
    {
        QFETCH(QStringList, arguments);
        QFETCH(QString, refused);
        CommandLineArguments line(arguments);
        const CommandLine command = readCommandLine(line.argc(), line.argv());
        if (refused.isEmpty()) {
            QCOMPARE(int(command.action), int(CommandLine::AnswerOwed));
            QCOMPARE(owedSituationName(command.owed.situation).name, arguments.at(1));
        } else {
            QCOMPARE(int(command.action), int(CommandLine::Refuse));
            QVERIFY2(QString::fromStdString(command.text).contains(refused), command.text.c_str());
            QVERIFY(command.text.ends_with("\n") &&
                    std::count(command.text.begin(), command.text.end(), '\n') == 1);
        }
    }

    // The values of the command line reach the answer: $300 bumped for 1:30 is $600.
    void commandLineAnswer()
    {
        CommandLineArguments line({"--owed", "bumped", "--fare", "300", "--late", "1:30"});
        const CommandLine command = readCommandLine(line.argc(), line.argv());
        const QString text = owedAnswerText(answer(command.owed));
        QVERIFY2(text.contains("\nAmount: $600\n"), qPrintable(text));
        QVERIFY(text.contains("Rules as of December 18, 2026."));
        QVERIFY(text.contains("https://secure.dot.gov/air-travel-complaint"));
    }

    // Every figure compiled in is the one of the reviewed CSV, with a rule, a notice, an
    // effective date, a source and the day it was read; no CSV row is left out.
    void rulesAgainstTheirRecords()
    {
        const testing::Csv csv = testing::readCsv("tools/owed/rules.csv");
        QHash<QString, const data::owed::Record*> compiled;
        for (const data::owed::Record* record : data::owed::kRecords)
            compiled.insert(QString::fromLatin1(record->key), record);
        QCOMPARE(compiled.size(), csv.rows.size());
        static const QRegularExpression isoDate("^\\d{4}-\\d{2}-\\d{2}$");
        QString latestRead;
        for (const auto& row : csv.records()) {
            const data::owed::Record* record = compiled.value(row["key"]);
            QVERIFY2(record, qPrintable(row["key"]));
            QCOMPARE(record->value, row["value"].isEmpty() ? -1 : row["value"].toInt());
            QCOMPARE(QString::fromLatin1(record->rule), row["rule"]);
            QCOMPARE(QString::fromLatin1(record->notice), row["notice"]);
            QCOMPARE(QString::fromLatin1(record->sources), row["source_url"]);
            QVERIFY2(row["source_url"].startsWith("http"), qPrintable(row["key"]));
            QVERIFY2(isoDate.match(row["read"]).hasMatch(), qPrintable(row["key"]));
            if (record->value >= 0) {
                QVERIFY2(!row["notice"].isEmpty() && isoDate.match(row["effective"]).hasMatch(),
                         qPrintable(row["key"] + ": a figure without its notice or date"));
            }
            latestRead = std::max(latestRead, row["read"]);
        }
        QCOMPARE(QString::fromLatin1(data::owed::kRulesAsOf), latestRead);
    }
};

QTEST_GUILESS_MAIN(TestOwed)
#include "test_owed.moc"
