// The period header of the portals that print only their period's years:
// the two years of the "SCHEDULE" line and the dates of the day headers.
#include "platform/basic/DateTime.h"
#include "readers/common/PortalYears.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::readers;

namespace {

// Builds a period header line: the word, then the start and end years, each after a run of blanks,
// inside a DIV styled left:10px; the word defaults to "SCHEDULE" so a caller can vary its case.
QString header(int startYear, int endYear, const char* word = "SCHEDULE")
{
    return QStringLiteral("<DIV class=S2 style=\"left:10px;\">%1 period start         %2 period end         %3</DIV>")
        .arg(word)
        .arg(startYear)
        .arg(endYear);
}

// Turns an optional date into "yyyy-MM-dd" or "none", so the table below can compare plain strings
// and a missing date prints readably when a case fails.
QString dateText(std::optional<basic::Date> d)
{
    return d ? basic::ToQDate(*d).toString("yyyy-MM-dd") : QString("none");
}

} // namespace

TEST(PortalYears, TheScheduleLineGivesTwoYears)
{
    // Blanks around the line and the mixed-case "Schedule" still give a header.
    const auto years = ReadScheduleYears("   " + header(2007, 2008, "Schedule") + "  ");
    ASSERT_TRUE(years);
    EXPECT_EQ(years->start, 2007);
    EXPECT_EQ(years->end, 2008);
    // A line without the SCHEDULE mark gives no header at all, while a marked line whose year is
    // unreadable gives a header with both years empty.
    EXPECT_FALSE(ReadScheduleYears("<DIV>PERIOD 2007 2008</DIV>"));
    const auto unreadable = ReadScheduleYears("SCHEDULE period start         20x7");
    ASSERT_TRUE(unreadable);
    EXPECT_FALSE(unreadable->start);
    EXPECT_FALSE(unreadable->end);
}

TEST(PortalYears, APortalsOwnPlacesHeightsAndBlanks)
{
    // This form reads "&nbsp;" as blanks (the true flag) and takes only lines carrying the style
    // "top:15px;"; the same line at top:16px is no header.
    const ScheduleYearsForm form{20, 34, true, {QStringLiteral("top:15px;")}};
    const QString nbsp = QStringLiteral(
        "<DIV style=\"top:15px;\">SCHEDULE&nbsp;period&nbsp;of&nbsp;&nbsp;2007&nbsp;until&nbsp;&nbsp;&nbsp;&nbsp;2008</DIV>");
    const auto years = ReadScheduleYears(nbsp, form);
    ASSERT_TRUE(years);
    EXPECT_EQ(years->start, 2007);
    EXPECT_EQ(years->end, 2008);
    // At another height the line is no header; without the blanks the years are elsewhere.
    EXPECT_FALSE(ReadScheduleYears(QString(nbsp).replace("top:15px;", "top:16px;"), form));
    // With "&nbsp;" left as written the line is still a header, but no start year is read from it.
    const auto asWritten = ReadScheduleYears(nbsp, ScheduleYearsForm{20, 34, false, {}});
    ASSERT_TRUE(asWritten);
    EXPECT_FALSE(asWritten->start);
}

TEST(PortalYears, DayHeadersTakeTheYearOfTheirMonth)
{
    // In each case, previous is the date of the header before, null when there is none, and "none"
    // means no date. December takes the start year and January the end year; February takes the
    // end year only after a January of that year. Feb30 in 2008 runs on to 2008-03-01.
    const struct {
        const char* what;
        const char* header; // the cell text after ">"
        int startYear, endYear;
        const char* previous;
        const char* date;
    } cases[] = {
        {"December of a period into January", "Dec28", 2007, 2008, nullptr, "2007-12-28"},
        {"its January: the second year", "Jan03", 2007, 2008, "2007-12-31", "2008-01-03"},
        {"equal years: January too", "Jan05", 2008, 2008, nullptr, "2008-01-05"},
        {"February after that January: the second year", "Feb01", 2007, 2008, "2008-01-31", "2008-02-01"},
        {"February with no header before it: the first year", "Feb01", 2008, 2009, nullptr, "2008-02-01"},
        {"a one-digit day after a blank", "Jan 5", 2008, 2008, nullptr, "2008-01-05"},
        {"a day past the month's end runs on", "Feb30", 2008, 2008, nullptr, "2008-03-01"},
        {"the month in capitals is no month", "JAN05", 2008, 2008, nullptr, "none"},
        {"a day that is no number", "JanXX", 2008, 2008, nullptr, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString line = QStringLiteral("<DIV class=S3>") + c.header + QStringLiteral("</DIV>");
        std::optional<basic::Date> previous;
        if (c.previous)
            previous = basic::ToDate(QDate::fromString(c.previous, "yyyy-MM-dd"));
        // The cell text starts one past the first '>', which is where the reading begins.
        EXPECT_EQ(dateText(YearsMonthDay(line, int(line.indexOf('>')) + 1, c.startYear, c.endYear, previous)),
                  c.date);
    }
}

TEST(PortalYears, TheLastScheduleLineCountsAndAPageWithoutOneHasNoPeriod)
{
    ScheduleYearsHeader reader;
    EXPECT_FALSE(reader.HasPeriod());
    // The second SCHEDULE line replaces the first, so Jan02 is dated in its end year 2008, not in
    // 2006.
    reader.HeaderLine(header(2006, 2006));
    reader.HeaderLine(header(2007, 2008));
    ASSERT_TRUE(reader.HasPeriod());
    EXPECT_EQ(dateText(reader.HeaderDate(">Jan02", 1)), "2008-01-02");
    EXPECT_EQ(reader.DayMarkers().size(), 12);
}

