// How the Lufthansa-group reader dates its day lines: the month line, the
// days of the month before and after, year ends, and the lines that have no
// roster day. Each day line carries an "OFF" code so that it writes a row.
#include "airlines/dlh/DlhHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

QStringList offDays(const QStringList& days)
{
    QStringList lines;
    for (const QString& day : days)
        lines << QStringLiteral("Mo ") + day + QStringLiteral(" OFF");
    return lines;
}

QStringList datesOf(const Rows& rows)
{
    QStringList dates;
    for (const QStringList& row : rows)
        dates << row[0];
    return dates;
}

} // namespace

TEST_F(DlhReaderTest, DaysOfTheMonthBeforeTheRosterMonthAndAfter)
{
    QStringList days{"28", "29"};
    QStringList expected{"2008-02-28", "2008-02-29"};
    for (int d = 1; d <= 31; ++d) {
        days << QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
        expected << QStringLiteral("2008-03-%1").arg(d, 2, 10, QLatin1Char('0'));
    }
    days << "01" << "02";
    expected << "2008-04-01" << "2008-04-02";
    EXPECT_EQ(datesOf(read(QStringList{"UTC Kalender", "Monat", "MAR 2008"} + offDays(days))), expected);
}

TEST_F(DlhReaderTest, MonthLinesAndYearEnds)
{
    const struct {
        const char* what;
        const char* monthLine;
        QStringList days;
        QStringList dates;
    } cases[] = {
        {"December into January", "DEC 2008", {"30", "01", "31", "01"},
         {"2008-11-30", "2008-12-01", "2008-12-31", "2009-01-01"}},
        {"January from December", "JAN 2009", {"31", "01", "31", "01"},
         {"2008-12-31", "2009-01-01", "2009-01-31", "2009-02-01"}},
        {"the year at column 9", "FEB     2008", {"01", "29", "01"}, {"2008-02-01", "2008-02-29", "2008-03-01"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(datesOf(read(QStringList{"UTC Kalender", "Monat", c.monthLine} + offDays(c.days))), c.dates);
    }
}

// Each import starts afresh: the day 31 that opens a roster is dated, even
// when the import before ended in a month of 30 days.
TEST_F(DlhReaderTest, ASecondImportDoesNotTakeThePreviousImportsDate)
{
    EXPECT_EQ(datesOf(read(QStringList{"UTC Kalender", "Monat", "APR 2008"} + offDays({"31", "01", "30"}))),
              (QStringList{"2008-03-31", "2008-04-01", "2008-04-30"}));
    EXPECT_EQ(datesOf(read(QStringList{"UTC Kalender", "Monat", "JUN 2008"} + offDays({"31", "01"}))),
              (QStringList{"2008-05-31", "2008-06-01"}));
}

// No row is ever filed under a day that was not read: not before the month
// line, not under a month name that is none, not after a day line whose day
// cannot be read.
TEST_F(DlhReaderTest, LinesWithoutARosterDayWriteNothing)
{
    EXPECT_TRUE(read(QStringList{"UTC Kalender"} + offDays({"01"}) + QStringList{"Monat"}).empty());
    EXPECT_TRUE(read(QStringList{"UTC Kalender", "Monat", "MRZ 2008"} + offDays({"01", "02"})).empty());
    EXPECT_TRUE(read(QStringList{"UTC Kalender", "Monat", "MAR"} + offDays({"01"})).empty()) << "no year";

    const Rows rows = read(head() + offDays({"01"}) + QStringList{"Mo x2 OFF", "      OFF"} + offDays({"03"}));
    EXPECT_EQ(datesOf(rows), (QStringList{"2008-03-01", "2008-03-03"}));
}
