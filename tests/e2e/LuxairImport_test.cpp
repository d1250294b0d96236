// The Luxair import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker, the dispatch, the real
// conversion of a real PDF drawn in Courier (read column for column), table
// Dienstplan, the Luxair calendar export and the calendar file. Only the
// answers are scripted.
#include "support/RosterTable.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// Day lines print the weekday, so their item stands at column 9; a flight
// with the prefix "C/", flight lines, a day off, a positioning leg on a day
// line (its destination far right) and one in the short layout under it, a
// hotel stay, and the hotel legend after "Flight time:".
const char* const kRoster = R"(Luxair Crew Roster ABC
Period: 20Jan08 - 19Feb08
25. Fri C/LG 4521 LUX 0630 0745 FRA  E145
LG 4522 FRA 0830 0945 LUX  E145
26. Sat OFF
 1. Fri DH LG 4711 LUX 0600 0710     FRA
DH LG 12 x LUX 0800 0900 FRA
H1 stay FRA
 2. Sat LG 4523 FRA 0700 0815 LUX  E145
Flight time:  12:30
H1 Hotel Sofitel
Frankfurt Airport
)";

// Table Dienstplan, derived by hand from the line rules: a day row per day
// line, the items in the order of the text, the legend row of H1 (its text
// also in the stay), then one duty-period row per duty day: check-in 60
// minutes before the first duty (taxi minutes for a positioning leg), its
// length to 30 minutes after the last flight (10 after a positioning leg).
const char* const kTable = R"(
Datum      | Typeac | Al | No   | Dep        | Dest | Off   | On    | Crew
2008-01-25 | -      | -  | -    | -          | -    | -     | -     | -
2008-01-25 | E145   | LG | 4521 | LUX        | FRA  | 06:30 | 07:45 | ABC
2008-01-25 | E145   | LG | 4522 | FRA        | LUX  | 08:30 | 09:45 | ABC
2008-01-26 | -      | -  | -    | -          | -    | -     | -     | -
2008-01-26 | OFF    | -  | -    | -          | -    | -     | -     | ABC
2008-02-01 | -      | -  | -    | -          | -    | -     | -     | -
2008-02-01 | DH     | LG | 4711 | LUX        | FRA  | 06:00 | 07:10 | ABC
2008-02-01 | DH     | LG | 12   | LUX        | FRA  | 08:00 | 09:00 | ABC
2008-02-01 | Stay   | -  | -    | H1         | FRA  | 00:00 | 00:00 | H1HotelSofitel FrankfurtAirport
2008-02-02 | -      | -  | -    | -          | -    | -     | -     | -
2008-02-02 | E145   | LG | 4523 | FRA        | LUX  | 07:00 | 08:15 | ABC
2008-02-02 | H1     | -  | -    | -          | -    | -     | -     | H1HotelSofitel FrankfurtAirport
2008-01-25 | FDZ    | -  | -    | 04:45 Std. | -    | 05:30 | 05:35 | -
2008-02-01 | FDZ    | -  | -    | 04:10 Std. | -    | 05:00 | 05:05 | -
2008-02-02 | FDZ    | -  | -    | 02:45 Std. | -    | 06:00 | 06:05 | -
)";

const std::vector<QString> kCalendarShiftOff = {
    "FDZ 04:45 Std. | 2008-01-25 05:30 | 2008-01-25 05:35 | timed | LUX | LUX |  | 2008-01-25",
    "E145 LUX FRA LG 4521 | 2008-01-25 06:30 | 2008-01-25 07:45 | timed | Flight | LUX | ABC | 2008-01-25",
    "E145 FRA LUX LG 4522 | 2008-01-25 08:30 | 2008-01-25 09:45 | timed | Flight | LUX | ABC | 2008-01-25",
    "OFF | 2008-01-26 | 2008-01-27 | all-day | Off | LUX | ABC | 2008-01-26",
    "Stay H1 FRA | 2008-02-01 | 2008-02-02 | all-day | Stay | LUX | H1HotelSofitel FrankfurtAirport | 2008-02-01",
    "FDZ 04:10 Std. | 2008-02-01 05:00 | 2008-02-01 05:05 | timed | LUX | LUX |  | 2008-02-01",
    "DH LUX FRA LG 4711 | 2008-02-01 06:00 | 2008-02-01 07:10 | timed | DeadHead | LUX | ABC | 2008-02-01",
    "DH LUX FRA LG 12 | 2008-02-01 08:00 | 2008-02-01 09:00 | timed | DeadHead | LUX | ABC | 2008-02-01",
    "FDZ 02:45 Std. | 2008-02-02 06:00 | 2008-02-02 06:05 | timed | LUX | LUX |  | 2008-02-02",
    "E145 FRA LUX LG 4523 | 2008-02-02 07:00 | 2008-02-02 08:15 | timed | Flight | LUX | ABC | 2008-02-02",
};

// Winter time: one hour later; whole days stay.
const std::vector<QString> kCalendarShiftOn = {
    "FDZ 04:45 Std. | 2008-01-25 06:30 | 2008-01-25 06:35 | timed | LUX | LUX |  | 2008-01-25",
    "E145 LUX FRA LG 4521 | 2008-01-25 07:30 | 2008-01-25 08:45 | timed | Flight | LUX | ABC | 2008-01-25",
    "E145 FRA LUX LG 4522 | 2008-01-25 09:30 | 2008-01-25 10:45 | timed | Flight | LUX | ABC | 2008-01-25",
    "OFF | 2008-01-26 | 2008-01-27 | all-day | Off | LUX | ABC | 2008-01-26",
    "Stay H1 FRA | 2008-02-01 | 2008-02-02 | all-day | Stay | LUX | H1HotelSofitel FrankfurtAirport | 2008-02-01",
    "FDZ 04:10 Std. | 2008-02-01 06:00 | 2008-02-01 06:05 | timed | LUX | LUX |  | 2008-02-01",
    "DH LUX FRA LG 4711 | 2008-02-01 07:00 | 2008-02-01 08:10 | timed | DeadHead | LUX | ABC | 2008-02-01",
    "DH LUX FRA LG 12 | 2008-02-01 09:00 | 2008-02-01 10:00 | timed | DeadHead | LUX | ABC | 2008-02-01",
    "FDZ 02:45 Std. | 2008-02-02 07:00 | 2008-02-02 07:05 | timed | LUX | LUX |  | 2008-02-02",
    "E145 FRA LUX LG 4523 | 2008-02-02 08:00 | 2008-02-02 09:15 | timed | Flight | LUX | ABC | 2008-02-02",
};

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 25.01.2008 bis 02.02.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 25.01.2008 bis 02.02.2008 nach Outlook übertragen!");

class LuxairImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("LUX"), QStringLiteral("ABC"), QDate(2008, 1, 15),
                   QStringLiteral("Dienstplan Januar.pdf"), QString::fromUtf8(kRoster), /*monospaced=*/true,
                   {{"txtac1.Text", QStringLiteral("E145")}}});
    }

    void importFromRosterButton() { ImportEndToEnd::importFromRosterButton(kQuestion, kClosing); }
};

} // namespace

TEST_F(LuxairImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    const test::Rows rows = test::dienstplanRows();
    EXPECT_EQ(rows, test::parseRows(QString::fromUtf8(kTable))) << "got:\n" << test::formatRows(rows).toStdString();
    EXPECT_LINES(calendarLines(), kCalendarShiftOff);
    expectEveryNamedFormRegistered();
}

TEST_F(LuxairImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
