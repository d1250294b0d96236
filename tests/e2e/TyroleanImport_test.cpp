// The Tyrolean import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker on the roster folder,
// the dispatch, the real pdftotext on a real PDF, table Dienstplan, the
// Tyrolean calendar export and the calendar file. Only the answers are
// scripted; the picker is the real form, and the progress calls also drive
// the real progress window.
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "settings/SettingsStore.h"
#include "shared/SharedState.h"
#include "support/MinimalPdf.h"
#include "support/RosterTable.h"
#include "support/ui/ProgramWorld.h"
#include "ui/kit/FormRegistry.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// The roster as pdftotext -raw gives it back: words separated by single
// blanks. March 2008: a duty list with a flight duty and a standby, the
// "date H" part with three legs on the 3rd, a short standby, a ground duty, a
// simulator check, day codes, and a late flight on the last day; the legend
// gives the crew of the 3rd.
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

class TyroleanImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        env.setTimeZone("Europe/Vienna");
        env.setToday(QDate(2008, 2, 28));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));

        QList<QByteArray> lines;
        for (const QString& line : QString::fromUtf8(kRoster).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << line.toLatin1(); // the PDF's text is code page 1252
        QFile pdf(QDir(env.rosterFolder()).filePath(kRosterFile));
        ASSERT_TRUE(pdf.open(QIODevice::WriteOnly));
        pdf.write(test::minimalPdf(lines));
        pdf.close();

        // A returning Tyrolean user: nothing is asked at the start.
        startProgram(QStringLiteral("TYR"));
    }

    // One import from the roster button: picker, converter notice, the
    // question answered "Ja", the closing message.
    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(
            kRosterFile, kQuestion, kClosing, [this] { script.answerForm(forms::frmPause, 0); });
        EXPECT_EQ(asked.size(), 4u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))));
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt"))));
    }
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
    std::vector<QString> named = script.shownForms();
    for (const test::Asked& a : script.asked())
        if (a.kind == test::Asked::Kind::Form)
            named.push_back(a.text);
    for (const QString& name : named)
        EXPECT_TRUE(forms::isRegistered(name)) << name.toStdString();
}

TEST_F(TyroleanImport, ImportingTheSameRosterAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
}
