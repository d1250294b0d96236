// The Tyrolean import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker on the roster folder,
// the dispatch, the real conversion of a real PDF, table Dienstplan, the
// Tyrolean calendar export and the calendar file. Only the answers are
// scripted; the picker is the real form, and the progress calls also drive
// the real progress window.
#include "settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "support/RosterTable.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// The roster as the printout shows it, drawn in Courier: words separated by
// single blanks, except the limousine's code line, whose station stands at
// column 10 after a run of blanks. March 2008: a duty list with a flight duty
// and a standby, the "date H" part with three legs and a limousine on the
// 3rd, a short standby, a ground duty, a simulator check, day codes, and a
// late flight on the last day; the legend gives the crew of the 3rd.
const char* const kRoster = R"(Tyrolean Airways - Crew Roster
Period: 01Mar08 - 31Mar08
Roster CREW ABC Max Muster
Mon03
FlD
0500
1530
Tue04
Sby
0500
1700
date H
Mon03 OS 123 INN 0545 0650 VIE F70
OS 124 VIE 0730 0835 INN F70
DH OS 12 INN 1000 1100 VIE
LIMO     VIE 1130 1230 LNZ
Tue04 SBS INN 0500 1300
Wed05 PV INN 0800 1600
Thu06 SIM A CK INN 1300 1700 A320
Fri07 MED
Sat08 -
Sun09 SICK
Thu13 VAC
Mon31 OS 907 INN 2330 0145 VIE 100
The following duties are planned
Flight time 10:15
Mon03 FlD 05:00
cockpit: ABC, DEF, GHI
cabin: Anna Berta
)";

// Table Dienstplan after the import, derived by hand from the line rules:
// the duty list's rows first (the standby refined by "Tue04 SBS"), then the
// items of the "date H" part; the legend's crew lines fill the 3rd's rows.
const char* const kTable = R"(
Datum      | Typeac        | Al | No  | Dep | Dest | Off   | On    | Crew
2008-03-03 | FLD           | -  | -   | -   | -    | 05:00 | 15:30 | ABC, DEF, GHI, Anna Berta
2008-03-04 | SBS           | -  | -   | -   | -    | 05:00 | 13:00 | ABC
2008-03-03 | F70           | OS | 123 | INN | VIE  | 05:45 | 06:50 | ABC, DEF, GHI, Anna Berta
2008-03-03 | F70           | OS | 124 | VIE | INN  | 07:30 | 08:35 | ABC, DEF, GHI, Anna Berta
2008-03-03 | DH            | OS | 012 | INN | VIE  | 10:00 | 11:00 | ABC, DEF, GHI, Anna Berta
2008-03-03 | LIMO          | -  | -   | VIE | LNZ  | 11:30 | 12:30 | ABC, DEF, GHI, Anna Berta
2008-03-05 | PV            | -  | -   | ""  | ""   | 08:00 | 16:00 | -
2008-03-06 | A320 SIM A CK | -  | -   | INN | -    | 13:00 | 17:00 | ABC
2008-03-07 | MED           | -  | -   | -   | -    | -     | -     | ABC
2008-03-08 | Off           | -  | -   | ""  | ""   | -     | -     | ABC
2008-03-09 | KR            | -  | -   | -   | -    | -     | -     | ABC
2008-03-13 | VAC           | -  | -   | -   | -    | -     | -     | ABC
2008-03-31 | 100           | OS | 907 | INN | VIE  | 23:30 | 01:45 | ABC
)";

// The calendar after the import, one appointment a line, by start:
// subject | start | end | all-day | category | location | body | roster day.
// Rows without times are whole days; the flight of the 31st ends on the next
// day.
const std::vector<QString> kCalendarShiftOff = {
    "FLD | 2008-03-03 05:00 | 2008-03-03 15:30 | timed | TYR | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "F70 INN VIE OS 123 | 2008-03-03 05:45 | 2008-03-03 06:50 | timed | Flight | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "F70 VIE INN OS 124 | 2008-03-03 07:30 | 2008-03-03 08:35 | timed | Flight | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "DH INN VIE OS 012 | 2008-03-03 10:00 | 2008-03-03 11:00 | timed | DeadHead | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "LIMO VIE LNZ | 2008-03-03 11:30 | 2008-03-03 12:30 | timed | Limousine | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "SBS | 2008-03-04 05:00 | 2008-03-04 13:00 | timed | Stbyshort | TYR | ABC | 2008-03-04",
    "PV | 2008-03-05 08:00 | 2008-03-05 16:00 | timed | Büro | TYR |  | 2008-03-05",
    "A320 SIM A CK INN | 2008-03-06 13:00 | 2008-03-06 17:00 | timed | Simulator | TYR | ABC | 2008-03-06",
    "MED | 2008-03-07 | 2008-03-08 | all-day | Medical | TYR | ABC | 2008-03-07",
    "Off | 2008-03-08 | 2008-03-09 | all-day | Off | TYR | ABC | 2008-03-08",
    "KR | 2008-03-09 | 2008-03-10 | all-day | Krankheit | TYR | ABC | 2008-03-09",
    "VAC | 2008-03-13 | 2008-03-14 | all-day | Urlaub | TYR | ABC | 2008-03-13",
    "100 INN VIE OS 907 | 2008-03-31 23:30 | 2008-04-01 01:45 | timed | Flight | TYR | ABC | 2008-03-31",
};

// With the local-time shift: one hour in winter time, two from 30 March on;
// the start of the 31st's flight moves past midnight onto 1 April. Whole days
// stay as they are.
const std::vector<QString> kCalendarShiftOn = {
    "FLD | 2008-03-03 06:00 | 2008-03-03 16:30 | timed | TYR | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "F70 INN VIE OS 123 | 2008-03-03 06:45 | 2008-03-03 07:50 | timed | Flight | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "F70 VIE INN OS 124 | 2008-03-03 08:30 | 2008-03-03 09:35 | timed | Flight | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "DH INN VIE OS 012 | 2008-03-03 11:00 | 2008-03-03 12:00 | timed | DeadHead | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "LIMO VIE LNZ | 2008-03-03 12:30 | 2008-03-03 13:30 | timed | Limousine | TYR | ABC, DEF, GHI, Anna Berta | 2008-03-03",
    "SBS | 2008-03-04 06:00 | 2008-03-04 14:00 | timed | Stbyshort | TYR | ABC | 2008-03-04",
    "PV | 2008-03-05 09:00 | 2008-03-05 17:00 | timed | Büro | TYR |  | 2008-03-05",
    "A320 SIM A CK INN | 2008-03-06 14:00 | 2008-03-06 18:00 | timed | Simulator | TYR | ABC | 2008-03-06",
    "MED | 2008-03-07 | 2008-03-08 | all-day | Medical | TYR | ABC | 2008-03-07",
    "Off | 2008-03-08 | 2008-03-09 | all-day | Off | TYR | ABC | 2008-03-08",
    "KR | 2008-03-09 | 2008-03-10 | all-day | Krankheit | TYR | ABC | 2008-03-09",
    "VAC | 2008-03-13 | 2008-03-14 | all-day | Urlaub | TYR | ABC | 2008-03-13",
    "100 INN VIE OS 907 | 2008-04-01 01:30 | 2008-04-01 03:45 | timed | Flight | TYR | ABC | 2008-03-31",
};

const QString kRosterFile = QStringLiteral("Dienstplan März.pdf");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 03.03.2008 bis 31.03.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 03.03.2008 bis 31.03.2008 nach Outlook übertragen!");

class TyroleanImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("TYR"), QStringLiteral("ABC"), QDate(2008, 2, 28), kRosterFile,
                   QString::fromUtf8(kRoster), /*monospaced=*/true});
    }

    void importFromRosterButton() { ImportEndToEnd::importFromRosterButton(kQuestion, kClosing); }
};

} // namespace

TEST_F(TyroleanImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    const test::Rows rows = test::dienstplanRows();
    const test::Rows expectedRows = test::parseRows(QString::fromUtf8(kTable));
    EXPECT_EQ(rows, expectedRows) << "got:\n" << test::formatRows(rows).toStdString();

    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, kCalendarShiftOff);
    EXPECT_EQ(PeriodStart, QDate(2008, 3, 3));
    EXPECT_EQ(PeriodEnd, QDate(2008, 3, 31));

    // The script stood in for the forms the import showed by name; the
    // program must be able to show every one of them.
    expectEveryNamedFormRegistered();
}

TEST_F(TyroleanImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
