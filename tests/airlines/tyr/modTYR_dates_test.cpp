#include "airlines/tyr/modTYR.h"
#include "platform/basic/Basic.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::airlines::tyr;

namespace {

// The dates a walk of day numbers gives, as yyyy-mm-dd, with the month state
// after each.
QStringList walk(QDate start, QDate end, const std::vector<int>& days)
{
    MonthState state = MonthState::Start;
    basic::Date previous;
    QStringList out;
    for (int d : days) {
        const basic::Date date =
            MonthRuleDate(d, basic::ToDate(start), basic::ToDate(end), state, previous);
        previous = date;
        out << basic::ToQDate(date).toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('/') + QString::number(int(state));
    }
    return out;
}

} // namespace

TEST(MonthRule, OneMonthStaysInIt)
{
    EXPECT_EQ(walk({2008, 3, 1}, {2008, 3, 31}, {1, 2, 30, 31}),
              (QStringList{"2008-03-01/0", "2008-03-02/0", "2008-03-30/0", "2008-03-31/0"}));
}

TEST(MonthRule, AStartLateInTheMonthTurnsOnceForGood)
{
    // Days from the start day on fall in the start month; the first smaller
    // day number switches to the end month, also for later days that reach the
    // start day again.
    EXPECT_EQ(walk({2008, 3, 20}, {2008, 4, 22}, {20, 31, 1, 2, 20, 22}),
              (QStringList{"2008-03-20/0", "2008-03-31/0", "2008-04-01/2", "2008-04-02/2", "2008-04-20/2",
                           "2008-04-22/2"}));
}

TEST(MonthRule, ThreeMonthsGoThroughTheMiddleMonth)
{
    EXPECT_EQ(walk({2008, 1, 28}, {2008, 3, 2}, {28, 31, 1, 2, 28, 29, 1, 2}),
              (QStringList{"2008-01-28/0", "2008-01-31/0", "2008-02-01/1", "2008-02-02/1", "2008-02-28/1",
                           "2008-02-29/1", "2008-03-01/2", "2008-03-02/2"}));
}

TEST(MonthRule, ThreeMonthsAcrossTheYearEnd)
{
    EXPECT_EQ(walk({2008, 11, 29}, {2009, 1, 3}, {29, 30, 1, 31, 1, 3}),
              (QStringList{"2008-11-29/0", "2008-11-30/0", "2008-12-01/1", "2008-12-31/1", "2009-01-01/2",
                           "2009-01-03/2"}));
}

TEST(MonthRule, ADayBeyondTheMonthRunsIntoTheNext)
{
    EXPECT_EQ(walk({2008, 4, 1}, {2008, 4, 30}, {31}), (QStringList{"2008-05-01/0"}));
}

TEST(MonthRule, AWeekdayLineStaysInTheStartMonthOnlyGoingForward)
{
    MonthState state = MonthState::Start;
    const basic::Date start = basic::ToDate(QDate(2008, 3, 1)), end = basic::ToDate(QDate(2008, 4, 30));
    // The walk stands at 10 Mar: day 5 is no longer March.
    const basic::Date d = MonthRuleDate(5, start, end, state, start, basic::ToDate(QDate(2008, 3, 10)));
    EXPECT_EQ(basic::ToQDate(d), QDate(2008, 4, 5));
    EXPECT_EQ(state, MonthState::End);
}
