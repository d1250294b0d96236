/*
 * Tests the calendar object model (Application, CalendarItems, AppointmentItem) against an
 * iCalendar file inside a test environment whose zone is Europe/Vienna. Most tests write items
 * through one Application, end it by destruction or Release() so the file is written, then open a
 * fresh Application to read the items back. Searches follow the sort order set on a CalendarItems,
 * and FindNext continues from the last Find. The cases cover search order, the delete loop the
 * exports use, property round trips, zone and summer-time handling, all-day rounding, refused
 * saves, two applications sharing one file, and the registry override of the default path.
 */
#include "CalendarTestSupport.h"

#include "support/TestEnvironment.h"

using namespace quillfare;
using test::addAppointment;
using test::at;
using test::calendarItems;
using test::readFile;

namespace {

class OutlookCalendar : public ::testing::Test {
protected:
    // The zone is set before any test builds an Application; the expected wall-clock times,
    // including the 30.03.2008 summer-time change, only hold for this zone.
    OutlookCalendar() { env.setTimeZone("Europe/Vienna"); }

    // Gives "<nothing>" both for a search that found no item and for a failed search, but a failed
    // search also records a test failure with its error message, so the two cases stay
    // distinguishable.
    QString subjectOf(const pim::CalendarResult<pim::AppointmentItem>& found)
    {
        EXPECT_TRUE(found.ok()) << (found.ok() ? "" : qPrintable(found.error().message()));
        return found.ok() && found.value() ? found.value().Subject() : QStringLiteral("<nothing>");
    }

    test::TestEnvironment env;
    // Filters below write dates as dd.MM.yyyy to suit this locale; a month-first date is refused
    // as BadFilter.
    test::ShortDateLocale locale{"de_DE"};
};

} // namespace

TEST_F(OutlookCalendar, TheDefaultFileIsUnderTheDataFolder)
{
    pim::Application app;
    EXPECT_EQ(app.calendarPath(), env.calendarFile());
    // Reading the items is what the test expects to create the empty calendar file.
    calendarItems(app);
    EXPECT_TRUE(QFileInfo::exists(env.calendarFile()));
}

TEST_F(OutlookCalendar, FindReturnsTheFirstMatchInTheCurrentSortOrder)
{
    pim::Application app;
    // Four items are added out of date order, and one location is lowercase, to tell file order,
    // sort order and case handling apart.
    ASSERT_TRUE(addAppointment(app, "TYR 10th", at(2008, 3, 10, 8), at(2008, 3, 10, 9), "TYR"));
    ASSERT_TRUE(addAppointment(app, "LH 1st", at(2008, 3, 1, 8), at(2008, 3, 1, 9), "LH"));
    ASSERT_TRUE(addAppointment(app, "TYR 5th", at(2008, 3, 5, 8), at(2008, 3, 5, 9), "TYR"));
    ASSERT_TRUE(addAppointment(app, "tyr 7th", at(2008, 3, 7, 8), at(2008, 3, 7, 9), "tyr"));
    pim::CalendarItems items = calendarItems(app);
    EXPECT_EQ(items.Count(), 4);
    const QString tyr = QStringLiteral("[Location] = 'TYR'");

    // Without a Sort, Find walks the items in the order they were added, so the 10th comes before
    // the 5th.
    EXPECT_EQ(subjectOf(items.Find(tyr)), "TYR 10th"); // unsorted: the order of the file
    ASSERT_TRUE(items.Sort(QStringLiteral("Start")));
    // Sorted by Start, the filter also matches "tyr", so comparison ignores case: 5th, 7th, 10th,
    // then no more.
    EXPECT_EQ(subjectOf(items.Find(tyr)), "TYR 5th");
    EXPECT_EQ(subjectOf(items.FindNext()), "tyr 7th");
    EXPECT_EQ(subjectOf(items.FindNext()), "TYR 10th");
    EXPECT_EQ(subjectOf(items.FindNext()), "<nothing>");
    // Find restarts from the top of the sort order rather than continuing where FindNext stopped.
    EXPECT_EQ(subjectOf(items.Find(tyr)), "TYR 5th"); // the same search again starts over
    // An earlier item changed to match is found by the next search.
    auto lh = items.Find(QStringLiteral("[Location] = 'LH'"));
    ASSERT_TRUE(lh.ok() && lh.value());
    lh->setLocation(QStringLiteral("TYR"));
    ASSERT_TRUE(lh->Save());
    // The saved change is seen by the same CalendarItems, and the 1st now sorts ahead of every TYR
    // item.
    EXPECT_EQ(subjectOf(items.Find(tyr)), "LH 1st");
    lh->setLocation(QStringLiteral("LH"));
    ASSERT_TRUE(lh->Save());
    EXPECT_EQ(subjectOf(items.Find(tyr)), "TYR 5th");
    // The second argument sorts descending, so the latest TYR item comes first.
    ASSERT_TRUE(items.Sort(QStringLiteral("Start"), true));
    EXPECT_EQ(subjectOf(items.Find(tyr)), "TYR 10th");
    ASSERT_TRUE(items.Sort(QStringLiteral("[Location]")));
    // Sorted by location, "LH" precedes "TYR", so the LH item is the first one on or after
    // 01.03.2008.
    EXPECT_EQ(subjectOf(items.Find(QStringLiteral("[Start] >= '01.03.2008'"))), "LH 1st");
    EXPECT_EQ(subjectOf(items.Find(QStringLiteral("[Location] = 'CFG'"))), "<nothing>");

    EXPECT_FALSE(items.Sort(QStringLiteral("[Colour]")));
    auto bad = items.Find(QStringLiteral("[Start] >= '3/1/2008'"));
    ASSERT_FALSE(bad.ok());
    EXPECT_EQ(bad.error().code, pim::CalendarErrorCode::BadFilter);
    // Only the calendar is served: the inbox folder and item type 2 are both refused.
    EXPECT_FALSE(app.GetNamespace(QStringLiteral("MAPI"))->GetDefaultFolder(pim::olFolderInbox).ok());
    EXPECT_FALSE(app.CreateItem(2).ok());
}

TEST_F(OutlookCalendar, TheDeleteLoopOfTheExportsRemovesExactlyTheMatches)
{
    pim::Application app;
    // Duties fall on days 6, 12, 18, 24 and 30, each 06:00 to 14:00, all inside March.
    for (int day = 1; day <= 5; ++day)
        ASSERT_TRUE(addAppointment(app, QStringLiteral("duty %1").arg(day), at(2008, 3, day * 6, 6),
                                   at(2008, 3, day * 6, 14), "TYR"));
    // Ends on 1 April, after the filter's end bound, so it must survive the loop.
    ASSERT_TRUE(addAppointment(app, "beyond the period", at(2008, 3, 31, 22), at(2008, 4, 1, 2), "TYR"));
    ASSERT_TRUE(addAppointment(app, "other airline", at(2008, 3, 3, 6), at(2008, 3, 3, 14), "LH"));
    ASSERT_TRUE(addAppointment(app, "my own", at(2008, 3, 4, 18), at(2008, 3, 4, 20), ""));

    pim::CalendarItems items = calendarItems(app);
    // Matches TYR items that lie wholly within 01.03.2008 12:00 AM to 31.03.2008 11:59 PM, with
    // the dates in the locale's short form.
    const QString filter = QStringLiteral("[End] <=  '%1 11:59 PM' AND [Start] >=  '%2 12:00 AM' AND [Location] = 'TYR'")
                               .arg(pim::ShortDateText(QDate(2008, 3, 31)), pim::ShortDateText(QDate(2008, 3, 1)));
    ASSERT_TRUE(items.Sort(QStringLiteral("Start")));
    items.setIncludeRecurrences(true);
    auto found = items.Find(filter);
    int deleted = 0;
    while (found.ok() && found.value()) {
        // Each pass re-sorts and searches again from the top, as the exports do, so a deleted item
        // must never be found a second time.
        ASSERT_TRUE(items.Sort(QStringLiteral("[Location]")));
        found = items.Find(filter);
        ASSERT_TRUE(found.ok());
        if (!found.value())
            break;
        const QString uid = found->EntryID();
        ASSERT_TRUE(found->Delete());
        EXPECT_FALSE(found->Delete().ok()); // gone already
        ++deleted;
        // Stops a loop that would otherwise spin forever if a deleted item kept coming back.
        ASSERT_LE(deleted, 5) << "found " << qPrintable(uid) << " again after deleting it";
    }
    EXPECT_EQ(deleted, 5);
    // Left are "beyond the period", the LH item and the item with no location.
    EXPECT_EQ(items.Count(), 3);
    EXPECT_EQ(subjectOf(items.Find(QStringLiteral("[Location] = 'TYR'"))), "beyond the period");
    EXPECT_EQ(subjectOf(items.Find(QStringLiteral("[Location] = 'LH'"))), "other airline");
    // Release writes the file, so the new Application below must also count three.
    ASSERT_TRUE(app.Release());

    pim::Application again;
    EXPECT_EQ(calendarItems(again).Count(), 3);
}

TEST_F(OutlookCalendar, EveryPropertyReadsBackAsSetAfterTheFileIsWrittenAndRead)
{
    const QString body = QStringLiteral("Crew: MÜLLER, Hans; O'Neil\r\nCP: Jörg\r\n\r\nlast line");
    QString uid;
    {
        pim::Application app;
        auto item = app.CreateItem(pim::olAppointmentItem);
        ASSERT_TRUE(item.ok());
        // Quotes, commas, a semicolon and the length test escaping and line folding in the written
        // file.
        item->setSubject(QStringLiteral("F70 VIE INN OS 905, \"Zürich\"; a subject long enough to be folded by the writer"));
        // 01:30 precedes the 02:00 switch, so it exists; the end at 03:45 falls after it.
        item->setStart(at(2008, 3, 30, 1, 30)); // the night summer time starts
        item->setEnd(at(2008, 3, 30, 3, 45));
        item->setLocation(QStringLiteral("TYR"));
        item->setBody(body);
        item->setCategories(QStringLiteral("Flug, Nacht"));
        ASSERT_TRUE(item->setBusyStatus(pim::olOutOfOffice));
        // 7 is not an accepted busy status; the setter reports false and leaves the status as set
        // before.
        EXPECT_FALSE(item->setBusyStatus(7));
        item->setReminderSet(true);
        item->setRosterDay(QDate(2008, 3, 29));
        ASSERT_TRUE(item->Save());
        uid = item->EntryID();
        EXPECT_FALSE(uid.isEmpty());

        auto own = app.CreateItem(pim::olAppointmentItem);
        own->setSubject(QStringLiteral("free evening"));
        own->setStart(at(2008, 3, 30, 19));
        own->setEnd(at(2008, 3, 30, 19)); // no length
        own->setBusyStatus(pim::olFree);
        ASSERT_TRUE(own->Save());
        // Saving alone must not reach the file; only ending the Application writes it.
        EXPECT_FALSE(readFile(env.calendarFile()).contains("F70")) << "written before the release";
    }
    // Times are written as wall-clock values tagged with the zone's TZID.
    EXPECT_TRUE(readFile(env.calendarFile()).contains("DTSTART;TZID=Europe/Vienna:20080330T013000"));

    pim::Application app;
    pim::CalendarItems items = calendarItems(app);
    // A lowercase filter value still finds the "TYR" item.
    auto found = items.Find(QStringLiteral("[Location] = 'tyr'"));
    ASSERT_TRUE(found.ok() && found.value());
    pim::AppointmentItem item = found.value();
    EXPECT_EQ(item.EntryID(), uid);
    EXPECT_EQ(item.Subject(), QStringLiteral("F70 VIE INN OS 905, \"Zürich\"; a subject long enough to be folded by the writer"));
    EXPECT_EQ(item.Start(), at(2008, 3, 30, 1, 30));
    EXPECT_EQ(item.End(), at(2008, 3, 30, 3, 45));
    EXPECT_EQ(item.Start().timeZone(), clock::SystemZone());
    EXPECT_EQ(item.Location(), QStringLiteral("TYR"));
    EXPECT_EQ(item.Body(), body);
    EXPECT_EQ(item.Categories(), QStringLiteral("Flug, Nacht"));
    EXPECT_EQ(item.BusyStatus(), pim::olOutOfOffice);
    EXPECT_TRUE(item.ReminderSet());
    EXPECT_FALSE(item.AllDayEvent());
    EXPECT_EQ(item.RosterDay(), QDate(2008, 3, 29));

    auto own = items.Find(QStringLiteral("[Subject] = 'free evening'"));
    ASSERT_TRUE(own.ok() && own.value());
    EXPECT_EQ(own->Start(), at(2008, 3, 30, 19));
    EXPECT_EQ(own->End(), at(2008, 3, 30, 19));
    EXPECT_EQ(own->BusyStatus(), pim::olFree);
    EXPECT_FALSE(own->ReminderSet());
    EXPECT_EQ(own->Body(), QString());
    // With no roster day stored, the item reports the date of its start.
    EXPECT_EQ(own->RosterDay(), QDate(2008, 3, 30)); // none stored: the day it starts

    // Changed and saved again: same UID, the new values.
    item.setReminderSet(false);
    item.setStart(at(2008, 3, 30, 0, 30));
    // Saving the item read back from the file rewrites it under the same EntryID instead of adding
    // a copy, so the count below stays 2.
    auto saved = item.Save();
    ASSERT_TRUE(saved) << saved.error().message().toStdString();
    ASSERT_TRUE(app.Release());
    pim::Application third;
    auto back = calendarItems(third).Find(QStringLiteral("[Location] = 'TYR'"));
    ASSERT_TRUE(back.ok() && back.value());
    EXPECT_EQ(back->EntryID(), uid);
    EXPECT_FALSE(back->ReminderSet());
    EXPECT_EQ(back->Start(), at(2008, 3, 30, 0, 30));
    EXPECT_EQ(calendarItems(third).Count(), 2);
}

TEST_F(OutlookCalendar, TimesInOtherZonesAreStoredAsTheSystemZonesWallClock)
{
    pim::Application app;
    auto item = app.CreateItem(pim::olAppointmentItem);
    // 07:00 UTC is 08:00 in Vienna on 1 March (UTC+1), and that wall-clock time is what is kept.
    item->setStart(QDateTime(QDate(2008, 3, 1), QTime(7, 0), QTimeZone::utc()));
    // A local-time value has no zone to convert from, so its clock reading is stored unchanged.
    item->setEnd(QDateTime(QDate(2008, 3, 1), QTime(9, 30))); // Qt::LocalTime: taken as shown
    EXPECT_EQ(item->Start(), at(2008, 3, 1, 8));
    EXPECT_EQ(item->End(), at(2008, 3, 1, 9, 30));

    // 02:30 does not exist on the morning summer time starts (an invalid
    // QDateTime); it is kept and reads as the moment the clocks show 03:30.
    item->setStart(at(2008, 3, 30, 2, 30));
    item->setEnd(at(2008, 3, 30, 4, 0));
    ASSERT_TRUE(item->Save());
    EXPECT_TRUE(item->Start().isValid());
    EXPECT_EQ(item->Start(), at(2008, 3, 30, 3, 30));
    // The filter uses the stored 2:30 reading, so the item is found by the time that was set, not
    // by the corrected 03:30.
    auto found = calendarItems(app).Find(QStringLiteral("[Start] = '30.03.2008 2:30 AM'"));
    ASSERT_TRUE(found.ok() && found.value());
    EXPECT_EQ(found->EntryID(), item->EntryID());
}

namespace {
// One all-day case: the times set, the dates expected back (first day, and the exclusive day after
// the last), and the DTEND line expected in the file.
struct AllDayCase {
    const char* what;
    QDateTime start, end;
    QDate first, after;
    const char* dtend;
};
} // namespace

TEST_F(OutlookCalendar, AllDayItemsCoverWholeDays)
{
    // Ends are rounded up to the next midnight: 22:00 to 03:45 touches two days, so the exclusive
    // end is 03.03; an end equal to the start still covers one day.
    const AllDayCase cases[] = {
        {"end = start", at(2008, 3, 1), at(2008, 3, 1), {2008, 3, 1}, {2008, 3, 2}, "DTEND;VALUE=DATE:20080302"},
        {"end = next midnight", at(2008, 3, 1), at(2008, 3, 2), {2008, 3, 1}, {2008, 3, 2}, "DTEND;VALUE=DATE:20080302"},
        {"shifted 01:00 to 01:00", at(2008, 3, 1, 1), at(2008, 3, 1, 1), {2008, 3, 1}, {2008, 3, 2}, "DTEND;VALUE=DATE:20080302"},
        {"into the next day", at(2008, 3, 1, 22), at(2008, 3, 2, 3, 45), {2008, 3, 1}, {2008, 3, 3}, "DTEND;VALUE=DATE:20080303"},
        {"three whole days", at(2008, 3, 1), at(2008, 3, 4), {2008, 3, 1}, {2008, 3, 4}, "DTEND;VALUE=DATE:20080304"},
    };
    for (const AllDayCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from an empty calendar so the file checks see only that case's item.
        QFile::remove(env.calendarFile());
        {
            pim::Application app;
            auto item = app.CreateItem(pim::olAppointmentItem);
            item->setSubject(QString::fromLatin1(c.what));
            item->setStart(c.start);
            // The flag is set between the two times so the end is given to an item that is already
            // all-day.
            item->setAllDayEvent(true);
            item->setEnd(c.end);
            ASSERT_TRUE(item->Save());
        }
        const QByteArray file = readFile(env.calendarFile());
        // All-day items are written with date-only DTSTART and DTEND values.
        EXPECT_TRUE(file.contains("DTSTART;VALUE=DATE:" + c.first.toString(QStringLiteral("yyyyMMdd")).toLatin1()));
        EXPECT_TRUE(file.contains(c.dtend)) << file.constData();
        pim::Application app;
        auto found = calendarItems(app).Find(QStringLiteral("[Subject] = '%1'").arg(QLatin1String(c.what)));
        ASSERT_TRUE(found.ok() && found.value());
        EXPECT_TRUE(found->AllDayEvent());
        EXPECT_EQ(found->Start(), QDateTime(c.first, QTime(0, 0), clock::SystemZone()));
        EXPECT_EQ(found->End(), QDateTime(c.after, QTime(0, 0), clock::SystemZone()));
        EXPECT_EQ(found->RosterDay(), c.first);
    }
}

TEST_F(OutlookCalendar, PropertiesMaySetInAnyOrderAndSaveStoresTheFinalState)
{
    pim::Application app;
    // The appointment rules: all-day first, then cleared because a time is set.
    auto item = app.CreateItem(pim::olAppointmentItem);
    item->setSubject(QStringLiteral("rules"));
    // The end is set while no start exists yet, and all-day is switched on and off again; only the
    // state at Save counts.
    item->setEnd(at(2008, 3, 1, 17, 30)); // End before Start
    item->setAllDayEvent(true);
    item->setStart(at(2008, 3, 1, 8));
    item->setAllDayEvent(false);
    ASSERT_TRUE(item->Save());
    // A category that makes the item all-day after the times were set.
    auto later = app.CreateItem(pim::olAppointmentItem);
    later->setSubject(QStringLiteral("category"));
    later->setStart(at(2008, 3, 2, 1));
    later->setAllDayEvent(false);
    later->setEnd(at(2008, 3, 2, 1));
    // Switched to all-day after equal 01:00 times, it reads back as 2 March 00:00 to 3 March
    // 00:00.
    later->setAllDayEvent(true);
    ASSERT_TRUE(later->Save());
    ASSERT_TRUE(app.Release());

    pim::Application again;
    pim::CalendarItems items = calendarItems(again);
    auto rules = items.Find(QStringLiteral("[Subject] = 'rules'"));
    ASSERT_TRUE(rules.ok() && rules.value());
    EXPECT_FALSE(rules->AllDayEvent());
    EXPECT_EQ(rules->Start(), at(2008, 3, 1, 8));
    EXPECT_EQ(rules->End(), at(2008, 3, 1, 17, 30));
    auto category = items.Find(QStringLiteral("[Subject] = 'category'"));
    ASSERT_TRUE(category.ok() && category.value());
    EXPECT_TRUE(category->AllDayEvent());
    EXPECT_EQ(category->Start(), at(2008, 3, 2));
    EXPECT_EQ(category->End(), at(2008, 3, 3));
}

TEST_F(OutlookCalendar, ItemsThatCannotBeStoredAreRefusedWithAReason)
{
    pim::Application app;
    auto noStart = app.CreateItem(pim::olAppointmentItem);
    noStart->setSubject(QStringLiteral("no start"));
    auto status = noStart->Save();
    // An item with no start is refused with InvalidItem instead of being stored.
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().code, pim::CalendarErrorCode::InvalidItem);

    auto backwards = app.CreateItem(pim::olAppointmentItem);
    backwards->setStart(at(2008, 3, 1, 10));
    backwards->setEnd(at(2008, 3, 1, 9));
    // An end before the start is refused as well.
    EXPECT_FALSE(backwards->Save());

    auto gone = app.CreateItem(pim::olAppointmentItem);
    gone->setStart(at(2008, 3, 1, 10));
    ASSERT_TRUE(gone->Save());
    ASSERT_TRUE(gone->Delete());
    // Saving a deleted item does not bring it back; it fails with ItemDeleted.
    status = gone->Save();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().code, pim::CalendarErrorCode::ItemDeleted);
    EXPECT_EQ(calendarItems(app).Count(), 0);
}

TEST_F(OutlookCalendar, TwoApplicationsOnOneFileShareItsItems)
{
    // The exports create through one application object and delete through another.
    auto creator = std::make_unique<pim::Application>();
    auto deleter = std::make_unique<pim::Application>();
    ASSERT_TRUE(addAppointment(*creator, "old", at(2008, 3, 1, 8), at(2008, 3, 1, 9), "TYR"));
    // Flush writes the creator's item so the deleter, reading the same file, can find it.
    ASSERT_TRUE(creator->Flush());
    pim::CalendarItems items = calendarItems(*deleter);
    auto old = items.Find(QStringLiteral("[Subject] = 'old'"));
    ASSERT_TRUE(old.ok() && old.value());
    ASSERT_TRUE(old->Delete());
    ASSERT_TRUE(addAppointment(*creator, "new", at(2008, 3, 1, 8), at(2008, 3, 1, 9), "TYR"));
    // Both applications end after their changes overlap; the file must keep the deletion and the
    // later addition, leaving only "new".
    deleter.reset();
    creator.reset();

    pim::Application app;
    pim::CalendarItems after = calendarItems(app);
    EXPECT_EQ(after.Count(), 1);
    EXPECT_EQ(subjectOf(after.Find(QStringLiteral("[Location] = 'TYR'"))), "new");
}

#include "platform/registry/Registry.h"
#include "support/TestEnvironment.h"

TEST(DefaultCalendarPath, DataFolderUnlessTheRegistryFileNamesAnother)
{
    quillfare::test::TestEnvironment env;
    // With no registry setting, the default is the environment's calendar file; setting
    // CalendarFile redirects it.
    EXPECT_EQ(quillfare::pim::DefaultCalendarPath(), env.calendarFile());
    ASSERT_TRUE(quillfare::registry::SetPlatformSetting(QStringLiteral("CalendarFile"),
                                                        env.root() + QStringLiteral("/shared.ics")));
    EXPECT_EQ(quillfare::pim::DefaultCalendarPath(), env.root() + QStringLiteral("/shared.ics"));
}
