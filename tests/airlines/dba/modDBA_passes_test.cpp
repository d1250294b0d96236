// After the walk: the duty-period row "FDZ" of each duty day, and the crew
// lists below the grid.
#include "airlines/dba/DbaHarness.h"
#include "platform/basic/DateTime.h"
#include "platform/files/ProgramFolder.h"
#include "readers/common/RosterRow.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class DbaPasses : public DbaReaderTest {
protected:
    // The "FDZ" rows of the import.
    Rows periods(const std::vector<QStringList>& columns)
    {
        Rows out;
        for (const QStringList& r : items(columns, true))
            if (r[1] == QLatin1String("FDZ"))
                out.push_back(r);
        return out;
    }
};

// "dd | Typeac | No | Crew" of every row, day rows included.
QStringList crewOf(const Rows& rows)
{
    QStringList out;
    for (const QStringList& r : rows)
        out << QStringList{r[0].right(2), r[1], r[3], r[8]}.join(QStringLiteral(" | "));
    return out;
}

} // namespace

// Airline minutes 60/30, taxi/train 60/10, simulator 60/30; a check-in
// before midnight lies on the evening before.
TEST_F(DbaPasses, OneDutyPeriodPerDutyDayFromCheckInToCheckOut)
{
    EXPECT_ROWS(periods({
                    {"4711", "*FRA", "05:00", "MUC", "06:00", "1234", "MUC", "09:00", "FRA", "11:00", "(737)"},
                    {"SIM", "09:00", "14:00"},
                    {"4712", "*FRA", "00:30", "MUC", "01:30"},
                    {"OFF"},
                    {"1235", "FRA", "00:30", "MUC", "01:30", "(737)"},
                    {"1236", "FRA", "06:00", "MUC", "07:00", "(320)"},
                }),
                parseRows(R"(
2013-03-01 | FDZ | - | - | 07:30 Std. | - | 04:00    | 11:30 | -
2013-03-02 | FDZ | - | - | 06:30 Std. | - | 08:00    | 14:30 | -
2013-03-03 | FDZ | - | - | 02:10 Std. | - | 23:30-1d | 01:40 | -
2013-03-05 | FDZ | - | - | 02:30 Std. | - | 23:30-1d | 02:00 | -
)"))
        << "an A320 the user has not set is no duty";
}

TEST_F(DbaPasses, TheMinutesOfTheRowsOwnKindAndUnreadableMinutes)
{
    settings::Store& s = settings::Setup();
    s.txtcisim = "90";   // a code that only ends in SIM takes the airline's 60
    s.txtcoa = "thirty"; // no number: no end
    s.Text19 = "B7'37";  // a quote in a type is a character like any other
    items(std::vector<QStringList>{{"OFF"}});
    readers::ReaderRows io;
    ASSERT_TRUE(io.ReaderConnection.Open(files::RosterDatabasePath()));
    ASSERT_TRUE(io.RosterRowSet.Open(io.ReaderConnection, "SELECT * FROM Dienstplan"));
    const auto add = [&](int day, const char* type, int offHour) {
        io.NewRow(basic::DateSerial(2013, 3, day));
        io.Set(roster::col::Typeac, basic::Variant(QString::fromUtf8(type)));
        io.SetTime(roster::col::Off, basic::TimeSerial(offHour, 0, 0));
        io.SetTime(roster::col::On, basic::TimeSerial(offHour + 4, 0, 0));
        io.SaveRow();
    };
    add(2, "B737 SIM", 9);
    add(3, "B7'37", 10);
    readers::AddDutyPeriodRows(io, airlines::dba::DbaDutyPeriodForm());
    io.RosterRowSet.Close();
    Rows fdz;
    for (const QStringList& r : dienstplanRows())
        if (r[1] == QLatin1String("FDZ"))
            fdz.push_back(r);
    EXPECT_ROWS(fdz, parseRows(R"(
2013-03-02 | FDZ | - | - | " Std." | - | 08:00 | - | -
2013-03-03 | FDZ | - | - | " Std." | - | 09:00 | - | -
)"));
}

TEST_F(DbaPasses, CrewListsOverwriteTheRowsTheyName)
{
    PortalPage p = page({{"1234", "FRA", "06:00", "MUC", "07:00", "(737)", "1235", "MUC", "08:00", "FRA", "09:00", "(737)"},
                         {"1236", "FRA", "06:00", "MUC", "07:00", "(737)"},
                         {"1237", "FRA", "06:00", "MUC", "07:00", "(737)", "1238", "MUC", "08:00", "FRA", "09:00", "(737)"}});
    const QDate d1(2013, 3, 1), d2(2013, 3, 2), d3(2013, 3, 3);
    p.crewLines << CrewLine(d1, "1234,1235&nbsp;", "FO>SCHULZ Eva CP>MAYER Hans")
                << CrewLine(d2, "1236&nbsp;", "CP>BECK Ina")
                << CrewLine(d2, "All&nbsp;", "CP>O'NEILL Pat")
                << CrewLine(d3, "1,2,3,4,5,1237,1238&nbsp;", "CP>LANG Ute")
                << CrewLine(d3, "1237&nbsp;", "CP>ROTH Max");
    // The "All" list reaches the day row and the "FDZ" row of its day and
    // replaces the flight list before it; of seven numbers six count.
    EXPECT_EQ(crewOf(items(p.bytes(), true)), (QStringList{
                                                  "02 | - | - | CP:O'NEILL Pat",
                                                  "01 | B733 | 1234 | FO:SCHULZ Eva CP:MAYER Hans",
                                                  "01 | B733 | 1235 | FO:SCHULZ Eva CP:MAYER Hans",
                                                  "02 | B733 | 1236 | CP:O'NEILL Pat",
                                                  "03 | B733 | 1237 | CP:ROTH Max",
                                                  "03 | B733 | 1238 | -",
                                                  "01 | FDZ | - | -",
                                                  "02 | FDZ | - | CP:O'NEILL Pat",
                                                  "03 | FDZ | - | -",
                                              }));
}
