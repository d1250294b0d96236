// easyJet's page dated by the two years of its "SCHEDULE" line.
#include "airlines/ezy/EzyHarness.h"

using namespace quillfare;

class EzyDayRows : public test::EzyReaderTest {};

// Four OFF days from 30 December 2007 take 2007 or 2008 from the header's two years. The four day
// rows, with a Null type, come before the four OFF rows.
TEST_F(EzyDayRows, ARosterOverTheNewYearIsDatedByItsTwoYears)
{
    const test::Rows rows = read(test::EzyPage(QDate(2007, 12, 30), {{"OFF"}, {"OFF"}, {"OFF"}, {"OFF"}}));
    QStringList days;
    for (const QStringList& r : rows)
        days << r[0] + " " + r[1];
    EXPECT_EQ(days, (QStringList{"2007-12-30 -", "2007-12-31 -", "2008-01-01 -", "2008-01-02 -", "2007-12-30 OFF",
                                 "2007-12-31 OFF", "2008-01-01 OFF", "2008-01-02 OFF"}));
}
