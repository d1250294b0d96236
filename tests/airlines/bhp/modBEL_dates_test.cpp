// The day rows of a BelAir page: the period header's year, the January rule
// and the month names the day headers may use.
#include "airlines/bhp/BhpHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class BhpDayRows : public BhpReaderTest {
protected:
    // The day rows a page of these header cells gives, in page order.
    QStringList days(const QDate& periodStart, const QStringList& cells)
    {
        QStringList lines{ScheduleHeader(periodStart, periodStart.addDays(40), 30)};
        for (const QString& cell : cells)
            lines << QStringLiteral("<DIV class=S3 style=\"left:47px;\">%1</DIV>").arg(cell);
        QStringList out;
        for (const QStringList& r : readWith(lines.join('\n').toUtf8(), std::make_unique<airlines::bhp::BhpReader>()))
            if (r.mid(1).count(QStringLiteral("-")) == r.size() - 1)
                out << r[0];
        return out;
    }
};

} // namespace

TEST_F(BhpDayRows, TheYearFromThePeriodAndTheJanuaryRule)
{
    EXPECT_EQ(days(QDate(2007, 12, 20), {"Dec31", "Jan03", "Feb02", "Mrz05", "Mai06", "Mar07"}),
              (QStringList{"2007-12-31", "2008-01-03", "2007-02-02", "2007-03-05", "2007-03-07"}))
        << "only January moves on; Mai is no month name";
    EXPECT_EQ(days(QDate(2008, 1, 15), {"Jan14", "Jan15"}), (QStringList{"2009-01-14", "2008-01-15"}));
}

TEST(BhpMonthDay, AHeaderWhoseDayDoesNotReadHasNoDate)
{
    const basic::Date start = basic::ToDate(QDate(2008, 1, 1));
    EXPECT_FALSE(airlines::bhp::ParseMonthDay("<DIV>Jan5<</DIV>", 5, 2008, start));
    EXPECT_FALSE(airlines::bhp::ParseMonthDay("<DIV>JAN05</DIV>", 5, 2008, start));
    EXPECT_EQ(airlines::bhp::ParseMonthDay("<DIV>Feb30</DIV>", 5, 2008, start), basic::ToDate(QDate(2008, 3, 1)));
}
