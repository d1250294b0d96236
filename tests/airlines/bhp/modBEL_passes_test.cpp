// After the walk: the check-in and check-out rows of each duty day, and the
// crew lists below the grid.
#include "airlines/bhp/BhpHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class BhpPasses : public BhpReaderTest {};

// "Datum Typeac No Crew" of every row but the day rows.
QStringList crewOf(const Rows& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        if (r[1] != QLatin1String("-"))
            out << QStringList{r[0].right(2), r[1], r[3], r[8]}.join(QStringLiteral(" | "));
    return out;
}

} // namespace

// Airline minutes 60/30, taxi/train 60/10, simulator 60/30. A check-in
// before midnight lies on the evening before, whatever the first duty, and a
// check-out after midnight on the next day; a day of a day off and a
// standby, or of a type the user has not set, has no duty.
TEST_F(BhpPasses, OneCheckInAndOneCheckOutPerDutyDay)
{
    const Rows rows = items({
        {"1234", "TXL", "06:00", "PMI", "07:10", "(320)", "1235", "PMI", "08:00", "TXL", "09:20", "(320)"},
        {"4711", "*ZRH", "00:30", "PMI", "01:30"},
        {"1236", "TXL", "00:30", "PMI", "01:50", "(320)"},
        {"1237", "TXL", "22:00", "PMI", "23:50", "(320)"},
        {"SIM", "09:00", "13:00"},
        {"OFF", "", "SB", "06:00", "14:00"},
        {"1238", "TXL", "06:00", "PMI", "07:00", "(319)"},
        {"1239", "TXL", "06:00", "PMI", "07:00", "(333)"},
    },
                            true);
    const Rows checks(rows.end() - 12, rows.end());
    EXPECT_ROWS(checks, parseRows(R"(
2013-03-01 | CheckIn  | - | - | - | - | 05:00    | 05:00    | -
2013-03-01 | CheckOut | - | - | - | - | 09:50    | 09:50    | -
2013-03-02 | CheckIn  | - | - | - | - | 23:30-1d | 23:30-1d | -
2013-03-02 | CheckOut | - | - | - | - | 01:40    | 01:40    | -
2013-03-03 | CheckIn  | - | - | - | - | 23:30-1d | 23:30-1d | -
2013-03-03 | CheckOut | - | - | - | - | 02:20    | 02:20    | -
2013-03-04 | CheckIn  | - | - | - | - | 21:00    | 21:00    | -
2013-03-04 | CheckOut | - | - | - | - | 00:20+1d | 00:20+1d | -
2013-03-05 | CheckIn  | - | - | - | - | 08:00    | 08:00    | -
2013-03-05 | CheckOut | - | - | - | - | 13:30    | 13:30    | -
2013-03-07 | CheckIn  | - | - | - | - | 05:00    | 05:00    | -
2013-03-07 | CheckOut | - | - | - | - | 07:30    | 07:30    | -
)"));
    ASSERT_GE(rows.size(), 13u);
    EXPECT_EQ(rows[rows.size() - 13][1], QStringLiteral("A333")) << "a type the user has not set is no duty";
}

TEST_F(BhpPasses, CrewListsFromTheSmallerRoleMark)
{
    PortalPage p = page({{"1234", "TXL", "06:00", "PMI", "07:00", "(320)", "1235", "PMI", "08:00", "TXL", "09:00", "(320)"},
                         {"1236", "TXL", "06:00", "PMI", "07:00", "(320)"},
                         {"1237", "TXL", "06:00", "PMI", "07:00", "(320)", "1238", "PMI", "08:00", "TXL", "09:00", "(320)"}});
    const QDate d1(2013, 3, 1), d2(2013, 3, 2), d3(2013, 3, 3);
    p.crewLines << CrewLine(d1, "1234,1235&nbsp;", "FO>SCHULZ Eva CP>MAYER Hans")
                << CrewLine(d1, "All&nbsp;", "CP>O'NEILL Pat")
                << CrewLine(d2, "All&nbsp;", "CP MAYER Hans FO KRAUSE Tim")
                << CrewLine(d2, "1236&nbsp;", "CP&gt;BECK Ina")
                << CrewLine(d3, "1,2,3,4,5,1237,1238,8&nbsp;", "CP>LANG Ute");
    EXPECT_EQ(crewOf(items(p, true)), (QStringList{
                                          "01 | A320 | 1234 | FO:SCHULZ Eva CP:MAYER Hans",
                                          "01 | A320 | 1235 | FO:SCHULZ Eva CP:MAYER Hans",
                                          "02 | A320 | 1236 | CP:BECK Ina",
                                          "03 | A320 | 1237 | CP:LANG Ute",
                                          "03 | A320 | 1238 | -",
                                          "01 | CheckIn | - | CP:O'NEILL Pat",
                                          "01 | CheckOut | - | CP:O'NEILL Pat",
                                          "02 | CheckIn | - | CP MAYER Hans FO KRAUSE Tim",
                                          "02 | CheckOut | - | CP MAYER Hans FO KRAUSE Tim",
                                          "03 | CheckIn | - | -",
                                          "03 | CheckOut | - | -",
                                      }));
}
