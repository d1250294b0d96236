/*
 * Shared setup for the Tyrolean calendar export tests. KalenderTyrWorld prepares a program folder
 * with Roster.mdb and an empty Dienstplan table, and fixes the time zone, today, German short
 * dates and the shared period flags; when it ends it restores the locale, the language offset and
 * chklcl. Tests write DutyRow values into the table with fill, where each nullptr field and an
 * invalid date become Null. They empty the table with clearTable, seed the calendar with addItem
 * and read every appointment back with calendarLines. The constructor must finish before fill or
 * clearTable, since both open the database it installs.
 */
#pragma once

#include "airlines/tyr/kalenderTYR.h"
#include "shared/SharedState.h"
#include "shared/modSprache.h"
#include "app/modStart.h"
#include "calendar/CalendarExport.h"
#include "shared/PeriodChoice.h"
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/pim/CalendarDateText.h"
#include "platform/pim/OutlookCalendar.h"
#include "platform/sysinfo/Clock.h"
#include "settings/SettingsStore.h"
#include "support/AppointmentLine.h"
#include "support/TestFiles.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QLocale>

#include <gtest/gtest.h>

#include <vector>

namespace quillfare::test {

// One row of table Dienstplan as a test writes it; nullptr is Null.
struct DutyRow {
    QDate datum;
    const char* typeac;
    const char* dep = nullptr;
    const char* dest = nullptr;
    const char* al = nullptr;
    const char* no = nullptr;
    const char* off = nullptr; // "HH:mm"
    const char* on = nullptr;
    const char* crew = nullptr;
};

// nullptr becomes a Null Variant; anything else is read as UTF-8 text.
inline basic::Variant textOrNull(const char* s)
{
    return s ? basic::Variant(QString::fromUtf8(s)) : basic::Variant();
}

// The parsed time goes through basic::ToDate before it is stored; nullptr stays Null.
inline basic::Variant timeOrNull(const char* s)
{
    return s ? basic::Variant(basic::ToDate(QTime::fromString(QString::fromLatin1(s), QStringLiteral("HH:mm"))))
             : basic::Variant();
}

// A program folder with Roster.mdb and table Dienstplan, a calendar under the
// data folder, Vienna's time zone, German texts and short dates, the shift off,
// and the shared period values as the roster picker leaves them.
class KalenderTyrWorld : public ::testing::Test {
protected:
    KalenderTyrWorld()
    {
        env.setTimeZone("Europe/Vienna");
        env.setToday(QDate(2008, 4, 15));
        basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
        modSprache::setLanguageOffset(0);
        settings::Setup().chklcl = 0;
        PeriodStart = PeriodEnd = QDate();
        DeleteOnlyFlag = false;
        DialogResultFlag = picker::Chosen;
        // EXPECT rather than ASSERT: a failure is recorded and the constructor still runs to its
        // end.
        EXPECT_TRUE(env.installDatabase());
        EXPECT_TRUE(modStart::CreateDienstplanTable());
    }
    ~KalenderTyrWorld() override
    {
        basic::resetShortDateLocale();
        modSprache::setLanguageOffset(0);
        settings::Setup().chklcl = 0;
    }

    void fill(const std::vector<DutyRow>& rows)
    {
        db::Connection c;
        ASSERT_TRUE(c.Open(env.programFile(QStringLiteral("Roster.mdb"))));
        for (const DutyRow& r : rows) {
            // One parameterised INSERT per row. No, Off and On are bracketed so the SQL takes them
            // as column names. A failed row stops the loop and leaves the earlier rows in the
            // table.
            const db::Status s = c.Execute(
                QStringLiteral("INSERT INTO Dienstplan (Datum, Typeac, Dep, Dest, Al, [No], [Off], [On], Crew) "
                               "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                {r.datum.isValid() ? basic::Variant(basic::ToDate(r.datum)) : basic::Variant(), textOrNull(r.typeac), textOrNull(r.dep), textOrNull(r.dest),
                 textOrNull(r.al), textOrNull(r.no), timeOrNull(r.off), timeOrNull(r.on), textOrNull(r.crew)});
            ASSERT_TRUE(s) << s.error().toStdString();
        }
    }

    void clearTable()
    {
        db::Connection c;
        ASSERT_TRUE(c.Open(env.programFile(QStringLiteral("Roster.mdb"))));
        ASSERT_TRUE(c.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
    }

    QDateTime at(int y, int mo, int d, int h = 0, int mi = 0) const
    {
        // Builds a local wall-clock time in the zone that clock::SystemZone reports, for the start
        // and end that addItem takes.
        return QDateTime(QDate(y, mo, d), QTime(h, mi), quillfare::clock::SystemZone());
    }

    // Saves an appointment as a user or another program would have left it.
    void addItem(const QString& subject, const QDateTime& start, const QDateTime& end, const QString& location,
                 bool allDay = false, QDate rosterDay = {})
    {
        pim::Application app;
        auto item = app.CreateItem(pim::olAppointmentItem);
        ASSERT_TRUE(item.ok());
        item->setSubject(subject);
        item->setStart(start);
        item->setEnd(end);
        item->setAllDayEvent(allDay);
        item->setLocation(location);
        // The roster day is set only when one is given, so a default call leaves the item with
        // none.
        if (rosterDay.isValid())
            item->setRosterDay(rosterDay);
        ASSERT_TRUE(item->Save());
        // Release ends the application session after the save; a failed Save or Release fails the
        // test.
        ASSERT_TRUE(app.Release());
    }

    // Every appointment of the calendar file, one readable line each, in the
    // order of their starts:
    // subject | start | end | all-day | categories | location | body | roster day
    std::vector<QString> calendarLines() const
    {
        // Sorting by Start, then calling Find from 1990-01-01 and FindNext until no item comes
        // back, yields the items in start order. A missing folder fails the test and gives an
        // empty list.
        std::vector<QString> lines;
        pim::Application app;
        auto ns = app.GetNamespace(QStringLiteral("MAPI"));
        auto folder = ns->GetDefaultFolder(pim::olFolderCalendar);
        EXPECT_TRUE(folder.ok());
        if (!folder.ok())
            return lines;
        pim::CalendarItems items = folder->Items();
        items.Sort(QStringLiteral("Start"));
        auto found = items.Find(QStringLiteral("[Start] >= '%1'").arg(pim::ShortDateText(QDate(1990, 1, 1))));
        while (found.ok() && found.value()) {
            lines.push_back(appointmentLine(found.value()));
            found = items.FindNext();
        }
        return lines;
    }

    TestEnvironment env;
};

} // namespace quillfare::test
