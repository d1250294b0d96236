#include "platform/basic/Date.h"
#include "readers/common/MonthWalk.h"

#include <gtest/gtest.h>

#include <vector>

using namespace quillfare;
using namespace quillfare::readers::grid;

namespace {

struct Walk {
    const char* name;
    QDate start, end;
    std::vector<int> days;
    QStringList dates; // yyyy-MM-dd/state after each header
};

// Every header of one walk, each dated after the one before it, as the
// readers walk their date lines.
QStringList walk(MonthWalk& w, QDate start, QDate end, const std::vector<int>& days)
{
    basic::Date previous;
    QStringList out;
    for (int d : days) {
        previous = w.Next(d, basic::ToDate(start), basic::ToDate(end), previous);
        out << basic::ToQDate(previous).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') +
                   QString::number(int(w.State()));
    }
    return out;
}

} // namespace

TEST(MonthWalk, AHeaderIsNeverDatedBeforeThePreviousOneOfItsWalk)
{
    const Walk walks[] = {
        // From the 1st into the next month: every day number is at least the
        // start day, yet the 1st after the 31st is the next month's.
        {"from the 1st", {2031, 7, 1}, {2031, 8, 3}, {30, 31, 1, 2, 3},
         {"2031-07-30/0", "2031-07-31/0", "2031-08-01/2", "2031-08-02/2", "2031-08-03/2"}},
        {"from the 1st, the walk beginning in the start month", {2031, 7, 1}, {2031, 8, 3}, {1, 2, 31, 1, 3},
         {"2031-07-01/0", "2031-07-02/0", "2031-07-31/0", "2031-08-01/2", "2031-08-03/2"}},
        {"from the 1st over three months", {2031, 1, 1}, {2031, 3, 2}, {30, 31, 1, 28, 1, 2},
         {"2031-01-30/0", "2031-01-31/0", "2031-02-01/1", "2031-02-28/1", "2031-03-01/2", "2031-03-02/2"}},
        {"from the 1st over the year end", {2031, 12, 1}, {2032, 1, 3}, {31, 1, 3},
         {"2031-12-31/0", "2032-01-01/2", "2032-01-03/2"}},
        {"from the 1st over three months and the year end", {2031, 11, 1}, {2032, 1, 2}, {30, 1, 31, 1, 2},
         {"2031-11-30/0", "2031-12-01/1", "2031-12-31/1", "2032-01-01/2", "2032-01-02/2"}},
        // The walks the month rule always dated right stay as they were.
        {"one month", {2008, 3, 1}, {2008, 3, 31}, {1, 2, 30, 31},
         {"2008-03-01/0", "2008-03-02/0", "2008-03-30/0", "2008-03-31/0"}},
        {"late in the month", {2008, 3, 20}, {2008, 4, 22}, {20, 31, 1, 20, 22},
         {"2008-03-20/0", "2008-03-31/0", "2008-04-01/2", "2008-04-20/2", "2008-04-22/2"}},
        {"three months", {2008, 1, 28}, {2008, 3, 2}, {28, 31, 1, 28, 29, 1, 2},
         {"2008-01-28/0", "2008-01-31/0", "2008-02-01/1", "2008-02-28/1", "2008-02-29/1", "2008-03-01/2",
          "2008-03-02/2"}},
        {"three months over the year end", {2008, 11, 29}, {2009, 1, 3}, {29, 30, 1, 31, 1, 3},
         {"2008-11-29/0", "2008-11-30/0", "2008-12-01/1", "2008-12-31/1", "2009-01-01/2", "2009-01-03/2"}},
        // The end month has no month after it: the rule's date stands.
        {"going back in the end month", {2008, 3, 20}, {2008, 4, 22}, {31, 5, 3},
         {"2008-03-31/0", "2008-04-05/2", "2008-04-03/2"}},
    };
    for (const Walk& w : walks) {
        MonthWalk months;
        EXPECT_EQ(walk(months, w.start, w.end, w.days), w.dates) << w.name;
    }
}

TEST(MonthWalk, ARestartedWalkBeginsAgainInTheStartMonth)
{
    MonthWalk months;
    const QDate start(2031, 7, 1), end(2031, 8, 3);
    walk(months, start, end, {30, 31, 1, 3});
    months.Restart();
    EXPECT_EQ(months.State(), MonthState::Start);
    EXPECT_EQ(walk(months, start, end, {30, 1}), (QStringList{"2031-07-30/0", "2031-08-01/2"}));
}

TEST(MonthWalk, AListLineKeepsTheStartMonthOnlyGoingForward)
{
    // A list line's walk stands at 10 March: day 5 is no longer March, even
    // as the first header of the walk.
    MonthWalk months;
    const basic::Date d = months.Next(5, basic::ToDate(QDate(2008, 3, 1)), basic::ToDate(QDate(2008, 4, 30)),
                                      basic::Date(), basic::ToDate(QDate(2008, 3, 10)));
    EXPECT_EQ(basic::ToQDate(d), QDate(2008, 4, 5));
    EXPECT_EQ(months.State(), MonthState::End);
}

TEST(MonthWalk, AListInTheListFormReachesTheEndMonthKeepingTheMiddleState)
{
    const basic::Date start = basic::ToDate(QDate(2008, 1, 28)), end = basic::ToDate(QDate(2008, 3, 3));
    auto list = [&](MonthWalk& w, const std::vector<int>& days) {
        basic::Date current = start;
        QStringList out;
        for (int d : days) {
            current = w.NextInList(d, start, end, current, current);
            out << basic::ToQDate(current).toString(QStringLiteral("MM-dd")) + QLatin1Char('/') +
                       QString::number(int(w.State())) + (w.EndMonthReached() ? QStringLiteral("e") : QString());
        }
        return out;
    };
    MonthWalk months;
    EXPECT_EQ(list(months, {28, 31, 1, 28, 1, 3}),
              (QStringList{"01-28/0", "01-31/0", "02-01/1", "02-28/1", "03-01/1e", "03-03/1e"}));
    // A later "date H" lists the middle month again.
    months.Restart();
    EXPECT_EQ(list(months, {31, 1, 2}), (QStringList{"01-31/0", "02-01/1", "02-02/1"}));
}

TEST(PeriodLine, ReadsMonthsDaysAndYearsOfTheBlankFreeLine)
{
    struct Case {
        const char* line;
        int startMonth, endMonth; // before the call: 7 and 8
        QDate start, end;         // before the call: 1 Jul 2031 and 31 Aug 2031
    };
    const QDate keptStart(2031, 7, 1), keptEnd(2031, 8, 31);
    const Case cases[] = {
        {"Period: 01Mar08 - 30Apr08", 3, 4, {2008, 3, 1}, {2008, 4, 30}},
        {"Period : 2 6 Feb 08 - 25 Mar 08", 2, 3, {2008, 2, 26}, {2008, 3, 25}}, // blanks anywhere
        {"Period: 01MAR08 - 30APR08", 7, 8, {2008, 7, 1}, {2008, 8, 30}},       // capitals match no month
        {"Period: 01Mär08 - 30Dec08", 7, 12, {2008, 7, 1}, {2008, 12, 30}},     // one side only
        {"Period: 31Dec99 - 02Jan00", 12, 1, {2099, 12, 31}, {2000, 1, 2}},     // every year 20yy
        {"Period: xxDec08 - 02Jan0y", 12, 1, keptStart, keptEnd},               // no number: the date stays
        {"Period 1 Jan", 7, 8, keptStart, keptEnd},                             // shorter than the fields
        {"", 7, 8, keptStart, keptEnd},
        {"Period:\t01Jan08-31Jan08", 7, 8, keptStart, keptEnd},                 // a tab is no blank
    };
    for (const Case& c : cases) {
        RosterPeriod period{7, 8, basic::ToDate(keptStart), basic::ToDate(keptEnd)};
        const QString line = QString::fromUtf8(c.line);
        ReadPeriodLine(line, period);
        EXPECT_EQ(line, QString::fromUtf8(c.line)) << "the line stays as printed";
        EXPECT_EQ(period.StartMonth, c.startMonth) << c.line;
        EXPECT_EQ(period.EndMonth, c.endMonth) << c.line;
        EXPECT_EQ(basic::ToQDate(period.RosterPeriodStart), c.start) << c.line;
        EXPECT_EQ(basic::ToQDate(period.RosterPeriodEnd), c.end) << c.line;
    }
}

TEST(PeriodLine, FieldsCountedOnTheLineAsPrinted)
{
    // Days at 9 and 19, months at 11 and 21, years at 14 and 24, blanks included.
    const PeriodLayout asPrinted{false, 9, 11, 14, 19, 21, 24};
    struct Case {
        const char* line;
        int startMonth, endMonth; // before the call: 7 and 8
        QDate start, end;         // before the call: 1 Jul 2031 and 31 Aug 2031
    };
    const QDate keptStart(2031, 7, 1), keptEnd(2031, 8, 31);
    const Case cases[] = {
        {"Period: 28Feb07 - 01Apr07", 2, 4, {2007, 2, 28}, {2007, 4, 1}},
        {"Period:  28Feb07 - 01Apr07", 7, 8, keptStart, keptEnd}, // one column late: no month, no year
        {"Period:28Feb07-01Apr07", 7, 8, keptStart, keptEnd},              // the blank-free form is not read
    };
    for (const Case& c : cases) {
        RosterPeriod period{7, 8, basic::ToDate(keptStart), basic::ToDate(keptEnd)};
        ReadPeriodLine(QString::fromUtf8(c.line), period, asPrinted);
        EXPECT_EQ(period.StartMonth, c.startMonth) << c.line;
        EXPECT_EQ(period.EndMonth, c.endMonth) << c.line;
        EXPECT_EQ(basic::ToQDate(period.RosterPeriodStart), c.start) << c.line;
        EXPECT_EQ(basic::ToQDate(period.RosterPeriodEnd), c.end) << c.line;
    }
}

TEST(PeriodLine, MrzIsMarchInEitherDateWhereTheLayoutSaysSo)
{
    struct Case {
        const char* line;
        bool mrz;
        int startMonth, endMonth; // before the call: 7 and 8
    };
    const Case cases[] = {
        {"Period: 01Mrz07 - 31Mrz07", true, 3, 3},
        {"Period: 25Feb07 - 24Mrz07", true, 2, 3},
        {"Period: 01Mrz07 - 31Mrz07", false, 7, 8},
        {"Period: 01MRZ07 - 31mrz07", true, 7, 8}, // exact case
    };
    for (const Case& c : cases) {
        std::int16_t start = 7, end = 8;
        PeriodLayout layout{false, 9, 11, 14, 19, 21, 24};
        layout.mrz = c.mrz;
        ParsePeriodMonths(QString::fromUtf8(c.line), start, end, layout);
        EXPECT_EQ(start, c.startMonth) << c.line;
        EXPECT_EQ(end, c.endMonth) << c.line;
    }
}
