// The period header and the day-header dates of the Air Berlin page.
#include "airlines/ber/BerHarness.h"

using namespace quillfare;
using namespace quillfare::airlines::ber;

namespace {

QString date(std::optional<basic::Date> d)
{
    return d ? basic::ToQDate(*d).toString("dd.MM.yyyy") : QStringLiteral("none");
}

} // namespace

TEST(BerDayHeaders, TheMonthFromTheLettersTheYearFromThePeriod)
{
    struct Case {
        const char* cell; // the cell text after the ">"
        QDate periodStart;
        const char* date;
    } cases[] = {
        {"Jan05", {2012, 12, 20}, "05.01.2013"}, // January before the start: the next year
        {"Dec31", {2012, 12, 20}, "31.12.2012"},
        {"Mrz07", {2012, 12, 20}, "07.03.2012"}, // only January moves
        {"Mar07", {2012, 12, 20}, "07.03.2012"},
        {"Jan01", {2013, 1, 1}, "01.01.2013"}, // equal to the start: no move
        {"Jan14", {2013, 1, 15}, "14.01.2014"},
        {"Feb30", {2013, 1, 1}, "02.03.2013"}, // past the month's end
        {"Jan00", {2012, 12, 20}, "31.12.2012"},
        {"Jan 5", {2013, 1, 1}, "05.01.2013"},
        {"Jan5 ", {2013, 1, 1}, "05.01.2013"},
        {"Jan 05", {2013, 1, 1}, "31.12.2013"}, // the blank and the 0: day 0 of January
        {"JAN05", {2013, 1, 1}, "none"},
        {"Mai05", {2013, 1, 1}, "none"},
        {"Jan5<", {2013, 1, 1}, "none"},
        {"Jan", {2013, 1, 1}, "none"},
    };
    for (const Case& c : cases) {
        const QString line = QStringLiteral("<DIV class=S3>%1</DIV>").arg(QLatin1String(c.cell));
        const QDate start = c.periodStart;
        EXPECT_EQ(date(ParseMonthDay(line, 14, start.year(), basic::ToDate(start))), c.date) << c.cell;
    }
}

TEST(BerPeriodHeader, FromTheScheduleLine)
{
    struct Case {
        const char* line;
        const char* start; // "none": no header; "-": a header whose date does not read
    } cases[] = {
        {"<DIV style=\"top:15px;\">SCHEDULE&nbsp;from&nbsp;20.12.2012&nbsp;to&nbsp;&nbsp;19.01.2013</DIV>", "20.12.2012"},
        {"  <div style=\"TOP:30PX;\">schedule from 01.03.2013 to  31.03.2013</div>", "01.03.2013"},
        {"<DIV style=\"top:45px;\">SCHEDULE from 01.03.2013 to  31.03.2013</DIV>", "none"},
        {"<DIV style=\"top:15px;\">SCHEDULE from xx.03.2013 to  31.03.2013</DIV>", "-"},
    };
    for (const Case& c : cases) {
        const std::optional<PeriodHeader> h = ReadPeriodHeader(c.line);
        const QString got = !h ? "none" : h->periodStart ? date(h->periodStart) : "-";
        EXPECT_EQ(got, c.start) << c.line;
    }
    const std::optional<PeriodHeader> h =
        ReadPeriodHeader("<DIV style=\"top:15px;\">SCHEDULE from xx.03.2013 to  31.03.2013</DIV>");
    ASSERT_TRUE(h);
    EXPECT_EQ(h->startYear, 2013) << "a field that reads is kept";
}

class BerDayRows : public quillfare::test::BerReaderTest {};

// Pass 2 on a whole page: the day rows in page order; a later header wins;
// a line with cells of two months gives two rows; a marker without a date
// none.
TEST_F(BerDayRows, OneRowPerDayHeaderCell)
{
    using quillfare::test::ScheduleHeader;
    const QStringList lines{
        ScheduleHeader(QDate(2011, 12, 1), QDate(2011, 12, 31)),
        ScheduleHeader(QDate(2012, 12, 20), QDate(2013, 1, 19), 30),
        "<DIV class=S3>Dec20</DIV>",
        "<DIV class=S3>Jan01</DIV><DIV class=S3>Feb01</DIV><DIV class=S3>Jan02</DIV>",
        "<DIV class=S3>JAN05</DIV>",
        "<DIV class=S3>Dec20</DIV>",
    };
    quillfare::test::Rows rows = readWith(lines.join('\n').toUtf8(), std::make_unique<BerReader>());
    QStringList days;
    for (const auto& r : rows)
        days << r[0];
    EXPECT_EQ(days, (QStringList{"2012-12-20", "2013-01-01", "2012-02-01", "2012-12-20"}));
}
