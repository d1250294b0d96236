// LTU's PDF printout as the program reads it: the program wired as at its
// start, a real PDF as "Dienstplan.pdf", the reader found by its name (no
// airline code maps to it), the in-process conversion, table Dienstplan, the
// LTU calendar export and the calendar file. Only the answers are scripted.
#include "airlines/Airlines.h"
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "shared/SharedState.h"
#include "support/MinimalPdf.h"
#include "support/RosterTable.h"
#include "support/TestFiles.h"
#include "support/ui/ProgramWorld.h"

#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// March 2007, drawn in Courier and read back column for column: a flight
// duty on the 5th with a day-line flight, a flight line and a positioning
// line; an office duty on the 6th, a day off on the 7th; the hotel list
// puts the night of the 5th at PMI; the legend names the hotel and the
// crew of the 5th.
const char* const kRoster = R"(Crew Roster - LTU International Airways
Period: 01Mar07 - 31Mar07
Roster CREW ABC
Mon05
FlD
0600
1430
Mon05 LT 1234 DUS 0600 0830 PMI A332
OS 7 VIE 1000 1130 DUS A320
DH AB 12 PMI 2350 0210 DUS
Tue06
Tue06 OFC xyz 0800 1600
Wed07
Wed07 OFF
date H
Mon05 x
H1   PMI
Flight time
H1 at PMI
Calle Mayor 5, Palma
Mon05 x
cockpit: ABC, DEF
cabin:  Anna Berta
)";

// Table Dienstplan, derived by hand from the line rules: the day row of
// the 5th completed by its duty list; the day lines' items under the date
// of the header above them, the headers of the 6th and 7th as day rows of
// their own; the stay; the legend row. The crew lines fill the 5th's rows
// but the stay, whose text is the hotel's (ground duties carry no crew of
// their own).
const char* const kTable = R"(
Datum      | Typeac | Al | No   | Dep | Dest | Off   | On    | Crew
2007-03-05 | FLD    | -  | -    | -   | -    | 06:00 | 14:30 | ABC, DEF, Anna Berta
2007-03-05 | A332   | LT | 1234 | DUS | PMI  | 06:00 | 08:30 | ABC, DEF, Anna Berta
2007-03-05 | A320   | OS | 007  | VIE | DUS  | 10:00 | 11:30 | ABC, DEF, Anna Berta
2007-03-05 | DH     | AB | 012  | PMI | DUS  | 23:50 | 02:10 | ABC, DEF, Anna Berta
2007-03-06 | -      | -  | -    | -   | -    | -     | -     | -
2007-03-06 | OFC    | -  | -    | ""  | ""   | 08:00 | 16:00 | -
2007-03-07 | -      | -  | -    | -   | -    | -     | -     | -
2007-03-07 | Off    | -  | -    | ""  | ""   | -     | -     | ABC
2007-03-05 | Stay   | -  | -    | H1  | PMI  | -     | -     | H1atPMI CalleMayor5,Palma
2007-03-05 | H1     | -  | -    | -   | -    | -     | -     | ABC, DEF, Anna Berta
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. Day rows and the hotel
// legend row are not exported; the stays take their hotel from table
// Airportdata (empty here); the positioning leg ends on the next day.
const std::vector<QString> kCalendar = {
    "Stay H1 PMI | 2007-03-05 | 2007-03-06 | all-day | Stay | LTU |  | 2007-03-05",
    "FLD 08:30 Std. | 2007-03-05 06:00 | 2007-03-05 14:30 | timed | LTU | LTU |  | 2007-03-05",
    "A332 DUS PMI LT 1234 | 2007-03-05 06:00 | 2007-03-05 08:30 | timed | Flight | LTU | ABC, DEF, Anna Berta | 2007-03-05",
    "A320 VIE DUS OS 007 | 2007-03-05 10:00 | 2007-03-05 11:30 | timed | Flight | LTU | ABC, DEF, Anna Berta | 2007-03-05",
    "DH PMI DUS AB 012 | 2007-03-05 23:50 | 2007-03-06 02:10 | timed | DeadHead | LTU | ABC, DEF, Anna Berta | 2007-03-05",
    "OFC | 2007-03-06 08:00 | 2007-03-06 16:00 | timed | Büro | LTU |  | 2007-03-06",
    "Off | 2007-03-07 | 2007-03-08 | all-day | Off | LTU | ABC | 2007-03-07",
};

const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 05.03.2007 bis 07.03.2007 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 05.03.2007 bis 07.03.2007 nach Outlook übertragen!");

class LtuPdfImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2007, 2, 28));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        startProgram(QStringLiteral("LTU"));
    }

    void importPdf()
    {
        QList<QByteArray> lines;
        for (const QString& line : QString::fromUtf8(kRoster).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
            lines << line.toLatin1();
        test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), test::monospacedPdf(lines));
        script.answerForm(forms::frmPause, 0);
        script.answerMsgBox(mb::vbYes, kQuestion);
        script.expectMessage(kClosing);
        const airlines::Procedure reader = airlines::ReaderNamed(QStringLiteral("ReadLtuPdfRoster"));
        ASSERT_TRUE(reader);
        reader();
        EXPECT_EQ(script.pendingAnswers(), 0u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.pdf"))));
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.txt"))));
    }
};

} // namespace

TEST_F(LtuPdfImport, TheNamedReaderFillsTheTableAndTheCalendar)
{
    importPdf();

    const test::Rows rows = test::dienstplanRows();
    EXPECT_EQ(rows, test::parseRows(QString::fromUtf8(kTable))) << "got:\n" << test::formatRows(rows).toStdString();
    EXPECT_LINES(calendarLines(), kCalendar);
    EXPECT_EQ(PeriodStart, QDate(2007, 3, 5));
    EXPECT_EQ(PeriodEnd, QDate(2007, 3, 7));
}

TEST_F(LtuPdfImport, ImportingTheSamePdfAgainLeavesTheSameItems)
{
    importPdf();
    importPdf();
    EXPECT_LINES(calendarLines(), kCalendar);
}
