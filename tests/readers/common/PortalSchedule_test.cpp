// The schedule page's day headers are read against the airline's month
// names: a name missing from its list dates nothing.
#include "readers/common/PortalSchedule.h"

#include <QDate>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::readers;

TEST(PortalSchedule, ADayHeaderNamesAMonthOfTheAirlinesList)
{
    const MonthNames& english = EnglishMonths();
    const basic::Date start = basic::ToDate(QDate(2013, 1, 1));
    const QString mrz = QStringLiteral("<DIV>Mrz05</DIV>");
    EXPECT_EQ(ParseMonthDay(mrz, 5, 2013, start, MonthsWithMrz()), basic::ToDate(QDate(2013, 3, 5)));
    EXPECT_FALSE(ParseMonthDay(mrz, 5, 2013, start, english));
    EXPECT_EQ(ParseMonthDay(QStringLiteral("<DIV>Dec24</DIV>"), 5, 2013, start, english),
              basic::ToDate(QDate(2013, 12, 24)));
}

TEST(PortalSchedule, AScheduleLineAloneNamesThePeriodWithItsBlanksAsWritten)
{
    const QString line = QStringLiteral("  <DIV class=S2>SCHEDULE&nbsp;from&nbsp;30.12.2007&nbsp;to&nbsp;02.01.2008</DIV>");
    const std::optional<PeriodHeader> h = ReadSchedulePeriod(line);
    ASSERT_TRUE(h);
    EXPECT_EQ(h->startYear, 2007);
    EXPECT_EQ(h->periodStart, basic::ToDate(QDate(2007, 12, 30)));
    EXPECT_FALSE(ReadSchedulePeriod(QStringLiteral("<DIV>Dec30</DIV>"))) << "no SCHEDULE, no header";
    // Read as one header with "&nbsp;" made blanks, the same line is no date.
    const std::optional<PeriodHeader> blanks =
        ReadSchedulePeriod(QString(line).replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")));
    ASSERT_TRUE(blanks);
    EXPECT_FALSE(blanks->periodStart);
    const std::optional<PeriodHeader> dayZero =
        ReadSchedulePeriod(QStringLiteral("schedule&nbsp;from&nbsp;00.03.2008"));
    ASSERT_TRUE(dayZero) << "the mark is found in any case";
    EXPECT_EQ(dayZero->periodStart, basic::ToDate(QDate(2008, 2, 29))) << "day 0 is the month before's last";
}
