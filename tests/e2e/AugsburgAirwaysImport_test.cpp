// The Augsburg Airways import as the user runs it: the program wired as at
// its start, the roster button, the picker, the dispatch through the airline
// contract, the real conversion of a real PDF, table Dienstplan, the export
// and the calendar file. Only the answers are scripted.
#include "settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "support/RosterTable.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// March 2007 drawn in Courier, read column for column: a flight duty and a
// standby in the duty list; in the day list a flight of the day line, a
// flight line, a positioning line, a hotel night, a day off, a standby code
// and an "X" duty; the legend names the crew of the 5th and the hotel.
const char* const kRoster = R"(Augsburg Airways - Crew Roster
Period: 01Mar07 - 31Mar07
Roster CREW ABC Max Muster
Mon05
FlD
0545
1530
Wed07
Sby
0600
1400
date H
Mon05 IQ 7 MUC0645 0750FRA DH4
IQ 512 FRA 0900 1010 MUC DH4
DH LH 5 MUC 0800 0900 FRA
H1   FRA
Tue06 OFF
Wed07 SB1 MUC 0500 1300 MUC
Flight time 10:15
Mon05 x
cockpit: ABC, DEF
cabin:  Anna Berta
H1 Hotel Frankfurt
Am Flughafen 1
)";

// Table Dienstplan after the import, derived by hand from the line rules:
// the duty list's rows (the standby refined by "SB1"), then the day list's
// items; the crew lines fill the 5th's rows except the stay, which gets the
// hotel text like the legend row of its key.
const char* const kTable = R"(
Datum      | Typeac | Al | No  | Dep | Dest | Off   | On    | Crew
2007-03-05 | FLD    | -  | -   | -   | -    | 05:45 | 15:30 | ABC, DEF, Anna Berta
2007-03-07 | SB1    | -  | -   | -   | -    | 05:00 | 13:00 | ABC
2007-03-05 | DH4    | IQ | 007 | MUC | FRA  | 06:45 | 07:50 | ABC, DEF, Anna Berta
2007-03-05 | DH4    | IQ | 512 | FRA | MUC  | 09:00 | 10:10 | ABC, DEF, Anna Berta
2007-03-05 | DH     | LH | 005 | MUC | FRA  | 08:00 | 09:00 | ABC, DEF, Anna Berta
2007-03-05 | Stay   | -  | -   | H1  | FRA  | -     | -     | H1HotelFrankfurt AmFlughafen1
2007-03-06 | Off    | -  | -   | -   | -    | -     | -     | ABC
2007-03-05 | H1     | -  | -   | -   | -    | -     | -     | H1HotelFrankfurt AmFlughafen1
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. The flight duty shows
// its length; the hotel legend row is an all-day item of its own.
const std::vector<QString> kCalendarShiftOff = {
    "Stay H1 FRA | 2007-03-05 | 2007-03-06 | all-day | Stay | AUB | H1HotelFrankfurt AmFlughafen1 | 2007-03-05",
    "H1 | 2007-03-05 | 2007-03-06 | all-day | AUB | AUB | H1HotelFrankfurt AmFlughafen1 | 2007-03-05",
    "FLD 09:45 Std. | 2007-03-05 05:45 | 2007-03-05 15:30 | timed | AUB | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "DH4 MUC FRA IQ 007 | 2007-03-05 06:45 | 2007-03-05 07:50 | timed | Flight | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "DH MUC FRA LH 005 | 2007-03-05 08:00 | 2007-03-05 09:00 | timed | DeadHead | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "DH4 FRA MUC IQ 512 | 2007-03-05 09:00 | 2007-03-05 10:10 | timed | Flight | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "Off | 2007-03-06 | 2007-03-07 | all-day | Off | AUB | ABC | 2007-03-06",
    "SB1 | 2007-03-07 05:00 | 2007-03-07 13:00 | timed | SB1 | AUB | ABC | 2007-03-07",
};

// With the local-time shift: one hour, the days lying in winter time; whole
// days stay as they are.
const std::vector<QString> kCalendarShiftOn = {
    "Stay H1 FRA | 2007-03-05 | 2007-03-06 | all-day | Stay | AUB | H1HotelFrankfurt AmFlughafen1 | 2007-03-05",
    "H1 | 2007-03-05 | 2007-03-06 | all-day | AUB | AUB | H1HotelFrankfurt AmFlughafen1 | 2007-03-05",
    "FLD 09:45 Std. | 2007-03-05 06:45 | 2007-03-05 16:30 | timed | AUB | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "DH4 MUC FRA IQ 007 | 2007-03-05 07:45 | 2007-03-05 08:50 | timed | Flight | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "DH MUC FRA LH 005 | 2007-03-05 09:00 | 2007-03-05 10:00 | timed | DeadHead | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "DH4 FRA MUC IQ 512 | 2007-03-05 10:00 | 2007-03-05 11:10 | timed | Flight | AUB | ABC, DEF, Anna Berta | 2007-03-05",
    "Off | 2007-03-06 | 2007-03-07 | all-day | Off | AUB | ABC | 2007-03-06",
    "SB1 | 2007-03-07 06:00 | 2007-03-07 14:00 | timed | SB1 | AUB | ABC | 2007-03-07",
};

const QString kRosterFile = QStringLiteral("Dienstplan Maerz.pdf");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 05.03.2007 bis 07.03.2007 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 05.03.2007 bis 07.03.2007 nach Outlook übertragen!");

class AugsburgAirwaysImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("AUB"), QStringLiteral("ABC"), QDate(2007, 2, 28), kRosterFile,
                   QString::fromUtf8(kRoster), /*monospaced=*/true});
    }

    void importFromRosterButton() { ImportEndToEnd::importFromRosterButton(kQuestion, kClosing); }
};

} // namespace

TEST_F(AugsburgAirwaysImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    const test::Rows rows = test::dienstplanRows();
    EXPECT_EQ(rows, test::parseRows(QString::fromUtf8(kTable))) << "got:\n" << test::formatRows(rows).toStdString();
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, kCalendarShiftOff);
    expectEveryNamedFormRegistered();
}

TEST_F(AugsburgAirwaysImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
