// The Lufthansa CityLine import as the user runs it: the program wired as at
// its start, the roster button, the roster picker, the dispatch, the real
// conversion of a real PDF, table Dienstplan, the CityLine calendar export
// and the calendar file. Only the answers are scripted.
#include "settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "support/RosterTable.h"
#include "support/ui/ImportEndToEnd.h"

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// The printout with single blanks between words: the item lines are read
// without their blanks, so they survive the converter. A duty list on the
// 3rd, its legs, check-in, standby and taxi after "date H", a day off on the
// 4th; the legend names the crew of the 3rd.
const char* const kRoster = R"(Roster CREW ABC Max Muster
Period: 01Mar08 - 31Mar08
Mon03
FlD
0630
1415
date H
Mon03 LH 1234 FRA 0600 0705 MUC CR9
DH/LH1234 FRA 0600 0705 MUC
C/I FRA 0545
S1 FRA 0600 1800
TAXI FRA 0515 0600 HHN
Tue04 OFF
The following
Block time
Mon03 LH1234
cockpit: ABC - DEF
GHI
)";

// Derived by hand from the line rules: the day row keeps the duty list's
// times under an empty code; the cockpit line and the one after it, without
// "- ", fill every row of the 3rd.
const char* const kTable = R"(
Datum      | Typeac | Al     | No   | Dep | Dest | Off   | On    | Crew
2008-03-03 | ""     | -      | -    | -   | -    | 06:30 | 14:15 | ABC DEF GHI
2008-03-03 | CR9    | LH     | 1234 | FRA | MUC  | 06:00 | 07:05 | ABC DEF GHI
2008-03-03 | DH     | LH1234 | -    | FRA | MUC  | 06:00 | 07:05 | ABC DEF GHI
2008-03-03 | C/I    | -      | -    | FRA | -    | 05:45 | 05:45 | ABC DEF GHI
2008-03-03 | S1     | -      | -    | FRA | ""   | 06:00 | 18:00 | ABC DEF GHI
2008-03-03 | TAXI   | -      | -    | FRA | HHN  | 05:15 | 06:00 | ABC DEF GHI
2008-03-04 | OFF    | -      | -    | -   | -    | -     | -     | ABC
)";

// subject | start | end | all-day | category | location | body | roster day.
// The day row with its empty code stays out; the check-in ends when it
// starts; a timed taxi ride is no day off; the day off is a whole day.
const std::vector<QString> kCalendarShiftOff = {
    "TAXI FRA HHN | 2008-03-03 05:15 | 2008-03-03 06:00 | timed | CLH | CLH | ABC DEF GHI | 2008-03-03",
    "C/I FRA | 2008-03-03 05:45 | 2008-03-03 05:45 | timed | CLH | CLH | ABC DEF GHI | 2008-03-03",
    "CR9 FRA MUC LH 1234 | 2008-03-03 06:00 | 2008-03-03 07:05 | timed | Flight | CLH | ABC DEF GHI | 2008-03-03",
    "DH FRA MUC LH1234 | 2008-03-03 06:00 | 2008-03-03 07:05 | timed | DeadHead | CLH | ABC DEF GHI | 2008-03-03",
    "S1 FRA | 2008-03-03 06:00 | 2008-03-03 18:00 | timed | Stby | CLH | ABC DEF GHI | 2008-03-03",
    "OFF | 2008-03-04 | 2008-03-05 | all-day | Off | CLH | ABC | 2008-03-04",
};

// With the local-time shift: one hour in winter time; the whole day stays.
const std::vector<QString> kCalendarShiftOn = {
    "TAXI FRA HHN | 2008-03-03 06:15 | 2008-03-03 07:00 | timed | CLH | CLH | ABC DEF GHI | 2008-03-03",
    "C/I FRA | 2008-03-03 06:45 | 2008-03-03 06:45 | timed | CLH | CLH | ABC DEF GHI | 2008-03-03",
    "CR9 FRA MUC LH 1234 | 2008-03-03 07:00 | 2008-03-03 08:05 | timed | Flight | CLH | ABC DEF GHI | 2008-03-03",
    "DH FRA MUC LH1234 | 2008-03-03 07:00 | 2008-03-03 08:05 | timed | DeadHead | CLH | ABC DEF GHI | 2008-03-03",
    "S1 FRA | 2008-03-03 07:00 | 2008-03-03 19:00 | timed | Stby | CLH | ABC DEF GHI | 2008-03-03",
    "OFF | 2008-03-04 | 2008-03-05 | all-day | Off | CLH | ABC | 2008-03-04",
};

const QString kRosterFile = QStringLiteral("Dienstplan CityLine.pdf");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 03.03.2008 bis 04.03.2008 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 03.03.2008 bis 04.03.2008 nach Outlook übertragen!");

class CityLineImport : public test::ImportEndToEnd {
protected:
    void SetUp() override
    {
        startWith({QStringLiteral("CLH"),
                   QStringLiteral("ABC"),
                   QDate(2008, 2, 28),
                   kRosterFile,
                   QString::fromUtf8(kRoster),
                   /*monospaced=*/false,
                   {{"txtac1.Text", QStringLiteral("CR1")},
                    {"txtac2.Text", QStringLiteral("CR7")},
                    {"txtac3.Text", QStringLiteral("CR9")},
                    {"txtbase.Text", QStringLiteral("FRA")}}});
    }

    void importFromRosterButton() { ImportEndToEnd::importFromRosterButton(kQuestion, kClosing); }
};

} // namespace

TEST_F(CityLineImport, FromTheRosterButtonIntoTheCalendar)
{
    importFromRosterButton();

    const test::Rows rows = test::dienstplanRows();
    EXPECT_EQ(rows, test::parseRows(QString::fromUtf8(kTable))) << "got:\n" << test::formatRows(rows).toStdString();
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, kCalendarShiftOff);
    expectEveryNamedFormRegistered();
}

TEST_F(CityLineImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
