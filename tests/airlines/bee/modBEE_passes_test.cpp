// After the walk: the duty-period row "FDT" of each duty day, and the crew
// lists below the grid.
#include "airlines/bee/BeeHarness.h"
#include "platform/basic/DateTime.h"
#include "platform/files/ProgramFolder.h"
#include "readers/common/RosterRow.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class BeePasses : public BeeReaderTest {
protected:
    // The "FDT" rows the duty-period pass adds to a table holding `rows`
    // ("Typeac", Off hour, On hour) of 1 March 2013.
    Rows periodsOf(const std::vector<std::tuple<const char*, int, int>>& rows)
    {
        items(std::vector<QStringList>{{"SB"}});
        readers::ReaderRows io;
        EXPECT_TRUE(io.ReaderConnection.Open(files::RosterDatabasePath()));
        EXPECT_TRUE(io.RosterRowSet.Open(io.ReaderConnection, "SELECT * FROM Dienstplan"));
        io.ReaderConnection.Execute("DELETE * FROM Dienstplan");
        for (const auto& [type, off, on] : rows) {
            io.NewRow(basic::DateSerial(2013, 3, 1));
            io.Set(roster::col::Typeac, basic::Variant(QString::fromUtf8(type)));
            io.SetTime(roster::col::Off, basic::TimeSerial(off, 0, 0));
            io.SetTime(roster::col::On, basic::TimeSerial(on, 0, 0));
            io.SaveRow();
        }
        readers::AddDutyPeriodRows(io, airlines::bee::BeeDutyPeriodForm());
        io.RosterRowSet.Close();
        Rows out;
        for (const QStringList& r : dienstplanRows())
            if (r[1] == QLatin1String("FDT"))
                out.push_back(r);
        return out;
    }
};

} // namespace

// Airline minutes 60/30, flight transport 60/10: "HC" takes the flight
// transport's; "DB" is no duty of its own.
TEST_F(BeePasses, TheDutyPeriodIsFdtAndHcIsAFlightTransport)
{
    settings::Setup().txtcoof = "25"; // not the check-out of the last duty
    EXPECT_ROWS(periodsOf({{"HC", 5, 6}, {"DH4", 9, 11}}),
                parseRows("2013-03-01 | FDT | - | - | 07:30 Std. | - | 04:00 | 11:30 | -"));
    settings::Setup().txtciof = "45";
    EXPECT_ROWS(periodsOf({{"HC", 5, 6}, {"DH4", 9, 11}}),
                parseRows("2013-03-01 | FDT | - | - | 07:15 Std. | - | 04:15 | 11:30 | -"));
    EXPECT_TRUE(periodsOf({{"DB", 5, 6}}).empty());
}

TEST_F(BeePasses, CrewLinesOfClassS5OrS6)
{
    PortalPage p = page({{"1234", "LGW", "06:00", "AMS", "07:00", "(DH4)"}, {"1235", "LGW", "06:00", "AMS", "07:00", "(DH4)"},
                         {"1236", "LGW", "06:00", "AMS", "07:00", "(DH4)"}});
    p.crewLines << CrewLine(QDate(2013, 3, 1), "1234&nbsp;", "CP>MAYER Hans")
                << QString(CrewLine(QDate(2013, 3, 2), "All&nbsp;", "FO>SCHULZ Eva")).replace("Class=S5", "Class=S6")
                << QString(CrewLine(QDate(2013, 3, 3), "1236&nbsp;", "FO>KRAUSE Tim")).replace("Class=S5", "Class=S4");
    QStringList crews;
    for (const QStringList& r : items(p.bytes()))
        crews << r[3] + QStringLiteral(" | ") + r[8];
    // The "All" line reaches the day row of its day too; a line of class S4
    // is none.
    EXPECT_EQ(crews, (QStringList{"- | FO:SCHULZ Eva", "1234 | CP:MAYER Hans", "1235 | FO:SCHULZ Eva", "1236 | -"}));
}
