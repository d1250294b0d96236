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
