/*
 * Sets up the world a calendar export test runs in and takes it down again. The constructor fixes
 * the time zone and today's date, resets the shared values, sets German short dates and installs
 * Roster.mdb with table Dienstplan. The destructor resets the shared values again. Each database
 * helper opens its own connection to Roster.mdb in the program folder, so no connection outlives a
 * call. Calendar items are saved through pim::Application and read back as lines by the shared
 * helper in AppointmentLine.h.
 */
#include "support/ExportWorld.h"

#include "app/modStart.h"
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/pim/CalendarDateText.h"
#include "platform/pim/CalendarStore.h"
#include "platform/pim/OutlookCalendar.h"
#include "platform/sysinfo/Clock.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/AppointmentLine.h"

#include <QLocale>

namespace quillfare::test {
namespace {

basic::Variant textOrNull(const char* s)
{
    // A null pointer becomes an empty Variant, which the table stores as Null; text is read as
    // UTF-8.
    return s ? basic::Variant(QString::fromUtf8(s)) : basic::Variant();
}

basic::Variant timeOrNull(const char* s)
{
    // Only the clock time is parsed and handed to basic::ToDate, with no day attached.
    return s ? basic::Variant(basic::ToDate(QTime::fromString(QString::fromLatin1(s), QStringLiteral("HH:mm"))))
             : basic::Variant();
}

// The shared values an export reads and leaves behind, as a fresh program
// start has them after the roster picker.
void resetSharedValues()
{
    basic::resetShortDateLocale();
    modSprache::setLanguageOffset(0);
    settings::Setup().chklcl = 0;
    PeriodStart = PeriodEnd = QDate();
    DeleteOnlyFlag = false;
    DialogResultFlag = picker::Chosen;
    period::clearChosenDays();
    // No simulated calendar write failure stays armed into the next test.
    pim::detail::setWriteFailureAfterBytes(std::nullopt);
}

} // namespace

ExportWorld::ExportWorld()
{
    env.setTimeZone("Europe/Vienna");
    env.setToday(QDate(2008, 4, 15));
    // The reset restores the default short-date locale, so it must come before the German locale
    // is set or it would undo it.
    resetSharedValues();
    basic::setShortDateLocale(QLocale(QStringLiteral("de_DE")));
    // EXPECT rather than ASSERT because this runs in a constructor: a failure is recorded and
    // construction goes on.
    EXPECT_TRUE(env.installDatabase());
    EXPECT_TRUE(modStart::CreateDienstplanTable());
}

ExportWorld::~ExportWorld()
{
    // Resetting here puts the locale and the period values back for whatever runs next.
    resetSharedValues();
}

void ExportWorld::fill(const std::vector<DutyRow>& rows)
{
    db::Connection c;
    // ASSERT returns from the function on failure, so no row is written without an open
    // connection.
    ASSERT_TRUE(c.Open(env.programFile(QStringLiteral("Roster.mdb"))));
    for (const DutyRow& r : rows) {
        // The parameters follow the column list in order; an invalid date is bound as Null.
        const db::Status s = c.Execute(
            QStringLiteral("INSERT INTO Dienstplan (Datum, Typeac, Dep, Dest, Al, [No], [Off], [On], Crew) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {r.datum.isValid() ? basic::Variant(basic::ToDate(r.datum)) : basic::Variant(), textOrNull(r.typeac),
             textOrNull(r.dep), textOrNull(r.dest), textOrNull(r.al), textOrNull(r.no), timeOrNull(r.off),
             timeOrNull(r.on), textOrNull(r.crew)});
        // The database error text is added to the failure message.
        ASSERT_TRUE(s) << s.error().toStdString();
    }
}

void ExportWorld::addAirport(const char* iata, const basic::Variant& st, const basic::Variant& wt,
                             const basic::Variant& fahrzeit)
{
    db::Connection c;
    ASSERT_TRUE(c.Open(env.programFile(QStringLiteral("Roster.mdb"))));
    // Hotel is not given, so it keeps whatever the table stores for a new row.
    ASSERT_TRUE(c.Execute(QStringLiteral("INSERT INTO Airportdata (IATA, ST, WT, Fahrzeit) VALUES (?, ?, ?, ?)"),
                          {basic::Variant(QString::fromLatin1(iata)), st, wt, fahrzeit}));
}

basic::Variant ExportWorld::hotelOf(const char* iata) const
{
    db::Connection c;
    db::Recordset rs;
    // A failed open, a failed query or no matching row all give an empty Variant; with several
    // rows, the first one is used.
    if (!c.Open(env.programFile(QStringLiteral("Roster.mdb"))) ||
        !rs.Open(c, QStringLiteral("SELECT * FROM Airportdata WHERE IATA = ?"), {basic::Variant(QString::fromLatin1(iata))}) ||
        rs.Eof())
        return {};
    return rs.Field(QStringLiteral("Hotel"));
}

void ExportWorld::clearTable()
{
    db::Connection c;
    ASSERT_TRUE(c.Open(env.programFile(QStringLiteral("Roster.mdb"))));
    ASSERT_TRUE(c.Execute(QStringLiteral("DELETE * FROM Dienstplan")));
}

QDateTime ExportWorld::at(int y, int mo, int d, int h, int mi) const
{
    // Building the time in the system zone lets summer-time offsets follow that zone.
    return QDateTime(QDate(y, mo, d), QTime(h, mi), clock::SystemZone());
}

void ExportWorld::addItem(const QString& subject, const QDateTime& start, const QDateTime& end,
                          const QString& location, bool allDay, QDate rosterDay)
{
    pim::Application app;
    auto item = app.CreateItem(pim::olAppointmentItem);
    ASSERT_TRUE(item.ok());
    item->setSubject(subject);
    item->setStart(start);
    item->setEnd(end);
    item->setAllDayEvent(allDay);
    item->setLocation(location);
    // Without a valid roster day the item carries none, like an appointment made by a user.
    if (rosterDay.isValid())
        item->setRosterDay(rosterDay);
    ASSERT_TRUE(item->Save());
    ASSERT_TRUE(app.Release());
}

std::vector<QString> ExportWorld::calendarLines() const
{
    return test::calendarLines();
}

std::vector<QString> ExportWorld::calendarSubjects() const
{
    std::vector<QString> subjects;
    // The subject is the text before the first " | ", so a subject that itself contains " | " is
    // cut short there.
    for (const QString& line : calendarLines())
        subjects.push_back(line.section(QStringLiteral(" | "), 0, 0));
    return subjects;
}

} // namespace quillfare::test
