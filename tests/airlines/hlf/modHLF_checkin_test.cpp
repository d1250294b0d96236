// The passes after the page: the day's crew into its duty rows and one
// check-in row per duty day.
#include "airlines/hlf/modHLF.h"
#include "settings/SettingsStore.h"
#include "support/ExportWorld.h"
#include "support/RosterTable.h"

#include "platform/files/ProgramFolder.h"

using namespace quillfare;
using test::DutyRow;

namespace {

// Minutes that tell the four kinds apart: airline 60, taxi and train 30,
// flight transport 45, simulator 120.
class HlfCheckIn : public test::ExportWorld {
protected:
    // `saved` is initialised before this body runs, so it holds the settings from before these
    // changes. The destructor restores exactly those values.
    HlfCheckIn()
    {
        settings::Store& s = settings::Setup();
        s.Text18 = QStringLiteral("B737");
        s.Text19 = QStringLiteral("B738");
        s.Text20 = QStringLiteral("A320");
        s.Text25 = QStringLiteral("A321");
        s.txtcia = QStringLiteral("60");
        s.txtcip = QStringLiteral("30");
        s.txtciof = QStringLiteral("45");
        s.txtcisim = QStringLiteral("120");
    }
    ~HlfCheckIn() override { settings::Setup() = saved; }

    // The rows after the passes.
    test::Rows afterPasses(const std::vector<DutyRow>& rows)
    {
        // The table is emptied and refilled before each run. The passes then run over one rowset
        // of every Dienstplan row, using the HLF check-in form. The rowset is closed before its
        // connection, and the table is read back afresh.
        clearTable();
        fill(rows);
        readers::ReaderRows io;
        EXPECT_TRUE(io.ReaderConnection.Open(files::RosterDatabasePath()));
        EXPECT_TRUE(io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan")));
        readers::AddDutyPeriodRows(io, airlines::hlf::HlfCheckInForm());
        io.RosterRowSet.Close();
        io.ReaderConnection.Close();
        return test::dienstplanRows();
    }
    // The check-in rows alone, "Datum Off".
    QStringList checkIns(const std::vector<DutyRow>& rows)
    {
        // Each check-in becomes its Datum and Off time. " On" and the On time are added only when
        // On differs from Off, so a check-in with equal times shows one time.
        QStringList out;
        for (const QStringList& r : afterPasses(rows))
            if (r[1] == QLatin1String("CheckIn"))
                out << r[0] + QLatin1Char(' ') + r[6] + (r[6] == r[7] ? QString() : QStringLiteral(" On ") + r[7]);
        return out;
    }

    settings::Store saved = settings::Setup();
};

} // namespace

TEST_F(HlfCheckIn, TheEarliestDutyAndItsKindSetTheCheckIn)
{
    const QDate day(2008, 3, 3);
    // The earliest duty of the day and its kind pick the minutes. A deadhead at 06:10 less 30
    // gives 05:40. A taxi at 05:00 less 45 gives 04:15. Exactly SIM at 08:00 less 120 gives 06:00,
    // while "B737 SIM" less 60 gives 07:00. An X3 row counts even with an unknown type. A 00:30
    // start less 60 gives 23:30, which the row text marks as the day before with "-1d".
    const struct {
        const char* what;
        std::vector<DutyRow> rows;
        const char* checkIn; // "" when the day has none
    } cases[] = {
        {"a deadhead before a flight: taxi and train minutes",
         {{day, "B737", "AAA", "BBB", "X3", "1", "08:00", "09:00"}, {day, "DH", "CCC", "AAA", "", "2", "06:10", "07:00"}},
         "2008-03-03 05:40"},
        {"a taxi first: flight transport minutes", {{day, "TX", "AAA", "BBB", "", "TX", "05:00", "05:30"}},
         "2008-03-03 04:15"},
        {"exactly SIM: simulator minutes", {{day, "SIM", "AAA", "", "HF", "SIM", "08:00", "12:00"}}, "2008-03-03 06:00"},
        {"a type ending in SIM: airline minutes", {{day, "B737 SIM", "AAA", "", "", "", "08:00", "12:00"}},
         "2008-03-03 07:00"},
        {"an X3 row of a type not set up", {{day, "B753", "AAA", "BBB", "X3", "1", "07:00", "08:00"}}, "2008-03-03 06:00"},
        {"BUS is no duty unless it is a type", {{day, "BUS", "AAA", "BBB", "", "", "07:00", "08:00"}}, ""},
        {"a day off is no duty", {{day, "OFF", "", "", "", "", "00:00", "00:00"}}, ""},
        {"00:30 less 60 minutes: the evening before", {{day, "B737", "AAA", "BBB", "X3", "1", "00:30", "02:00"}},
         "2008-03-03 23:30-1d"},
        {"a deadhead at 00:10 likewise", {{day, "DH", "AAA", "BBB", "", "1", "00:10", "02:00"}}, "2008-03-03 23:40-1d"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty expected text means the day must produce no check-in row at all.
        const QStringList expected = *c.checkIn ? QStringList{QString::fromLatin1(c.checkIn)} : QStringList{};
        EXPECT_EQ(checkIns(c.rows), expected);
    }
}

TEST_F(HlfCheckIn, AnEmptyTypeBoxMakesRowsWithAnEmptyTypeDuties)
{
    // With the A321 box cleared, an empty Typeac matches an empty type box and counts as airline
    // duty: 07:00 less 60 gives 06:00. When A321 is set again, the same row is no duty.
    const QDate day(2008, 3, 3);
    settings::Setup().Text25.clear();
    EXPECT_EQ(checkIns({{day, "", "AAA", "BBB", "", "", "07:00", "08:00"}}), QStringList{"2008-03-03 06:00"});
    settings::Setup().Text25 = QStringLiteral("A321");
    EXPECT_EQ(checkIns({{day, "", "AAA", "BBB", "", "", "07:00", "08:00"}}), QStringList{});
}

// The crew goes into the eleven duty rows with the latest starts; the two
// earliest keep none. The list row itself keeps its crew.
TEST_F(HlfCheckIn, TheCrewFillsElevenDutyRowsLatestFirst)
{
    // The first row holds only the crew list. Thirteen flights start on the hour from 01:00 to
    // 13:00, so two more than the eleven rows that get a crew.
    const QDate day(2008, 3, 3);
    std::vector<DutyRow> rows{{day, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "CP MAYER"}};
    static const char* const offs[] = {"01:00", "02:00", "03:00", "04:00", "05:00", "06:00", "07:00",
                                       "08:00", "09:00", "10:00", "11:00", "12:00", "13:00"};
    for (const char* off : offs)
        rows.push_back({day, "B737", "AAA", "BBB", "X3", "1", off, "14:00"});
    // Only the flight rows are collected, as Off and crew, in the order the table returns them.
    QStringList crews;
    for (const QStringList& r : afterPasses(rows))
        if (r[1] == QLatin1String("B737"))
            crews << r[6] + QLatin1Char('=') + r[8];
    EXPECT_EQ(crews, (QStringList{"01:00=-", "02:00=-", "03:00=CP MAYER", "04:00=CP MAYER", "05:00=CP MAYER",
                                  "06:00=CP MAYER", "07:00=CP MAYER", "08:00=CP MAYER", "09:00=CP MAYER",
                                  "10:00=CP MAYER", "11:00=CP MAYER", "12:00=CP MAYER", "13:00=CP MAYER"}));
}
