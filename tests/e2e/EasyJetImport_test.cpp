// The easyJet import as the user runs it: the program wired as at its start,
// the main window's roster button, the roster picker on the roster folder,
// the dispatch copying the page to "Dienstplan.htm", the crew-portal reader,
// table Dienstplan, the duty-time question and table DUTYTIME, the easyJet
// calendar export and the calendar file. Only the answers are scripted.
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "shared/SharedState.h"
#include "support/PortalPageBuilder.h"
#include "support/RosterTable.h"
#include "support/TestFiles.h"
#include "support/ui/ProgramWorld.h"

#include <QDir>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// The portal's page of 4 and 5 March 2013 (its SCHEDULE line names 2013
// twice, 30 and 54 characters after the word): on the 4th a carrier cell and
// a leg closed by its (320) cell, on the 5th a mock check with its times; the
// cockpit and the cabin line of the 4th below the grid.
QByteArray twoDayPage()
{
    test::PortalPage page = test::PortalPage::fromColumns(
        QDate(2013, 3, 4), {{"EZ", "1234", "LGW", "06:00", "AMS", "07:10", "(320)"}, {"MOCK", "08:00", "12:30"}});
    page.header = QStringLiteral("<DIV class=S2 style=\"position:absolute;top:15px;left:10px;width:600px;\">"
                                 "SCHEDULE period start         2013 period end         2013</DIV>");
    page.firstLeft = 58;
    page.crewLines << QStringLiteral("<DIV Class=S5 style=\"left:15px;\">04/03/2013&nbsp;CP>SMITH John</DIV>")
                   << QStringLiteral("<DIV Class=S6 style=\"left:15px;\">04/03/2013&nbsp;CA>BROWN&nbsp;Kate</DIV>");
    return page.bytes();
}

// Table Dienstplan after the import, derived by hand from the cell rules:
// the day rows, the leg (A319 at its on-block time, then A320 by its type
// cell), the mock check, the duty period from 60 minutes before the leg to 30
// after it; the crew lines of the 4th, cockpit and cabin joined, in every row
// of that day.
const char* const kTable = R"(
Datum      | Typeac | Al | No   | Dep        | Dest | Off   | On    | Crew
2013-03-04 | -      | -  | -    | -          | -    | -     | -     | CP:SMITH John: CA:BROWN Kate:
2013-03-05 | -      | -  | -    | -          | -    | -     | -     | -
2013-03-04 | A320   | EZ | 1234 | LGW        | AMS  | 06:00 | 07:10 | CP:SMITH John: CA:BROWN Kate:
2013-03-05 | MOCK   | -  | -    | -          | -    | 08:00 | 12:30 | -
2013-03-04 | FDT    | -  | -    | 02:40 hrs. | -    | 05:00 | 07:40 | CP:SMITH John: CA:BROWN Kate:
)";

// The calendar, one appointment a line, by start: subject | start | end |
// all-day | category | location | body | roster day. easyJet's A320 flights
// fall to the default category.
const std::vector<QString> kCalendarShiftOff = {
    "FDT 02:40 hrs. | 2013-03-04 05:00 | 2013-03-04 07:40 | timed | EZY | EZY | CP:SMITH John: CA:BROWN Kate: | 2013-03-04",
    "A320 LGW AMS EZ 1234 | 2013-03-04 06:00 | 2013-03-04 07:10 | timed | EZY | EZY | CP:SMITH John: CA:BROWN Kate: | 2013-03-04",
    "MOCK | 2013-03-05 08:00 | 2013-03-05 12:30 | timed | EZY | EZY |  | 2013-03-05",
};

// With the local-time shift: one hour in winter time.
const std::vector<QString> kCalendarShiftOn = {
    "FDT 02:40 hrs. | 2013-03-04 06:00 | 2013-03-04 08:40 | timed | EZY | EZY | CP:SMITH John: CA:BROWN Kate: | 2013-03-04",
    "A320 LGW AMS EZ 1234 | 2013-03-04 07:00 | 2013-03-04 08:10 | timed | EZY | EZY | CP:SMITH John: CA:BROWN Kate: | 2013-03-04",
    "MOCK | 2013-03-05 09:00 | 2013-03-05 13:30 | timed | EZY | EZY |  | 2013-03-05",
};

const QString kRosterFile = QStringLiteral("roster march.htm");
const QString kDutyTimes = QStringLiteral("Möchten Sie die Arbeitszeiten vom 04.03.2013 bis 05.03.2013 übertragen?");
const QString kQuestion =
    QStringLiteral("Möchten Sie den Dienstplan vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen?");
const QString kClosing =
    QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 04.03.2013 bis 05.03.2013 nach Outlook übertragen!");

class EasyJetImport : public test::ProgramWorld {
protected:
    void SetUp() override
    {
        env.setTimeZone("Europe/London");
        env.setToday(QDate(2013, 3, 1));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        test::writeFile(QDir(env.rosterFolder()).filePath(kRosterFile), twoDayPage());
        startProgram(QStringLiteral("EZY"), {{"txtac1.Text", QStringLiteral("A319")},
                                             {"txtac2.Text", QStringLiteral("A320")}});
    }

    // One import from the roster button: picker, the duty times taken, the
    // question answered "Ja", the closing message.
    void importFromRosterButton()
    {
        const std::vector<test::Asked> asked = ProgramWorld::importFromRosterButton(
            kRosterFile, kQuestion, kClosing, [this] { script.answerMsgBox(mb::vbYes, kDutyTimes); });
        EXPECT_EQ(asked.size(), 4u);
        EXPECT_FALSE(QFileInfo::exists(env.programFile(QStringLiteral("Dienstplan.htm"))));
    }

    // Table DUTYTIME: "date | duty | begin | end | length in minutes".
    static QStringList dutyTime()
    {
        QStringList out;
        db::Connection db;
        db::Recordset rs;
        if (!db.Open(files::RosterDatabasePath()) || !rs.Open(db, "SELECT * FROM DUTYTIME ORDER BY DATUM"))
            return {"?"};
        for (; !rs.Eof(); rs.MoveNext())
            out << QStringList{basic::ToQDate(basic::CDate(rs.Field("DATUM"))).toString("yyyy-MM-dd"),
                               rs.Field("Duty").text(),
                               basic::ToQTime(basic::CDate(rs.Field("DTBEG"))).toString("HH:mm"),
                               basic::ToQTime(basic::CDate(rs.Field("DTEND"))).toString("HH:mm"),
                               QString::number(basic::ToSeconds(basic::CDate(rs.Field("DT"))) / 60)}
                       .join(" | ");
        return out;
    }
};

} // namespace

TEST_F(EasyJetImport, FromTheRosterButtonIntoTheCalendarAndTheDutyTimes)
{
    importFromRosterButton();

    EXPECT_ROWS(test::dienstplanRows(), test::parseRows(QString::fromUtf8(kTable)));
    const std::vector<QString> lines = calendarLines();
    EXPECT_LINES(lines, kCalendarShiftOff);
    EXPECT_EQ(dutyTime(), QStringList{"2013-03-05 | MOCK | 08:00 | 12:30 | 270"});
    EXPECT_EQ(PeriodStart, QDate(2013, 3, 4));
    EXPECT_EQ(PeriodEnd, QDate(2013, 3, 5));
}

TEST_F(EasyJetImport, ImportingTheSamePageAgainLeavesTheSameItems)
{
    expectTheSameItemsOnEveryImport([this] { importFromRosterButton(); }, kCalendarShiftOff, kCalendarShiftOn);
    EXPECT_EQ(dutyTime(), QStringList{"2013-03-05 | MOCK | 08:00 | 12:30 | 270"});
}
