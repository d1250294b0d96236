// The passes after easyJet's day walk: the duty-period row "FDT" from
// check-in to check-out, and the crew lines below the grid.
#include "airlines/ezy/EzyHarness.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class EzyPasses : public EzyReaderTest {
protected:
    // The FDT rows of a page of March 2013 whose columns read `columns`.
    QStringList fdt(const std::vector<QStringList>& columns)
    {
        QStringList out;
        for (const QStringList& r : read(EzyPage(QDate(2013, 3, 1), columns)))
            if (r[1] == "FDT")
                out << r.join(" | ");
        return out;
    }

    // Crew of every row, "Datum Typeac: Crew", for a page with these crew lines.
    QStringList crew(const QStringList& lines)
    {
        PortalPage page = EzyPage(QDate(2013, 3, 4), {{"OFF"}, {"OFF"}});
        page.crewLines = lines;
        QStringList out;
        for (const QStringList& r : read(page))
            out << r[0] + " " + r[1] + ":" + r[8];
        return out;
    }
};

QString crewLine(const char* date, const char* names)
{
    return QStringLiteral("<DIV Class=S5 style=\"position:absolute;top:900px;left:15px;\">%1&nbsp;%2</DIV>")
        .arg(QString::fromUtf8(date), QString::fromUtf8(names));
}

} // namespace

TEST_F(EzyPasses, TheDutyPeriodRunsFromCheckInToCheckOut)
{
    EXPECT_EQ(fdt({{"1234", "LGW", "06:00", "AMS", "07:40", "(319)", "1235", "AMS", "08:30", "LGW", "10:05", "(319)"}}),
              (QStringList{"2013-03-01 | FDT | - | - | 05:35 hrs. | - | 05:00 | 10:35 | -"}));
    // The duty starts at the check-in: no leg keeps a first off-block time.
    db::Connection c;
    db::Recordset offbl;
    ASSERT_TRUE(c.Open(files::RosterDatabasePath()));
    ASSERT_TRUE(offbl.Open(c, "SELECT * FROM Dienstplan WHERE offbl IS NOT NULL"));
    EXPECT_TRUE(offbl.Eof());
    // A positioning leg checks in and out by the taxi and train minutes (60
    // and 10); a check-in before midnight lies on the evening before.
    EXPECT_EQ(fdt({{"1234", "*LGW", "00:30", "AMS", "01:40"}}),
              (QStringList{"2013-03-01 | FDT | - | - | 02:20 hrs. | - | 23:30-1d | 01:50 | -"}));
}

TEST_F(EzyPasses, OnlyTheFirstFourAircraftTypesMakeADutyPeriod)
{
    settings::Setup().Text18 = "B737";
    settings::Setup().Text19 = "B738";
    settings::Setup().Text28 = "A319"; // type 5
    EXPECT_EQ(fdt({{"1234", "LGW", "06:00", "AMS", "07:40"}}), QStringList());
}

TEST_F(EzyPasses, EachCrewLineWritesTheCrewBeforeItAndItsOwnIntoItsDay)
{
    // A cockpit line and a cabin line of the 4th, then a line of the 5th after
    // the cabin line closed the crew; its names lose "- ".
    EXPECT_EQ(crew({crewLine("04/03/2013", "CP>ALPHA FO>BRAVO"), crewLine("04/03/2013", "CA>CHARLIE&nbsp;D"),
                    crewLine("05/03/2013", "CP>- DELTA ECHO")}),
              (QStringList{"2013-03-04 -:CP:ALPHA FO:BRAVO: CA:CHARLIE D:", "2013-03-05 -:\" CP:DELTA ECHO:\"",
                           "2013-03-04 OFF:CP:ALPHA FO:BRAVO: CA:CHARLIE D:", "2013-03-05 OFF:\" CP:DELTA ECHO:\""}));
    // A second cockpit line of the day replaces what the day had; a line whose
    // date cannot be read is skipped.
    EXPECT_EQ(crew({crewLine("04/03/2013", "CP>ALPHA"), crewLine("04/03/2013", "FO>BRAVO"),
                    crewLine("xx/03/2013", "CP>GOLF")}),
              (QStringList{"2013-03-04 -:CP:ALPHA: FO:BRAVO:", "2013-03-05 -:-", "2013-03-04 OFF:CP:ALPHA: FO:BRAVO:",
                           "2013-03-05 OFF:-"}));
}
