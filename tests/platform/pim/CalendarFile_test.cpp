/*
 * Tests the iCalendar file that appointments are written to through libical, using the
 * Application, namespace and item calls the exports use. Each test runs in a TestEnvironment set
 * to Vienna's zone with a German short-date locale. An Application writes pending changes on
 * Release, on Flush and when it is destroyed. The tests cover creating a missing file and keeping
 * other programs' components byte for byte. They also cover refusing unparsable files, zone
 * handling, interrupted saves, round trips through the store and an independent reader, and years
 * the file cannot hold.
 */
#include "CalendarTestSupport.h"

#include "platform/pim/CalendarFormat.h"
#include "platform/pim/CalendarStore.h"
#include "support/TestEnvironment.h"

#include <QProcess>
#include <QStandardPaths>

#include <algorithm>

using namespace quillfare;
using test::addAppointment;
using test::at;
using test::calendarItems;
using test::readFile;

namespace {

class CalendarFile : public ::testing::Test {
protected:
    CalendarFile() { env.setTimeZone("Europe/Vienna"); }
    // Resetting the injected write failure in the destructor undoes it even when an ASSERT ends a
    // test early.
    ~CalendarFile() override { pim::detail::setWriteFailureAfterBytes(std::nullopt); }

    test::TestEnvironment env;
    test::ShortDateLocale locale{"de_DE"};
};

// The components of a calendar text, as libical reads it with both error
// channels checked.
pim::detail::ParsedCalendar parse(const QByteArray& bytes)
{
    auto parsed = pim::detail::ParseCalendar(bytes, QStringLiteral("written file"));
    // A parse error fails the calling test with its message. An empty result is returned so the
    // caller's checks still run.
    EXPECT_TRUE(parsed.ok()) << (parsed.ok() ? "" : qPrintable(parsed.error().message()));
    return parsed.ok() ? parsed.value() : pim::detail::ParsedCalendar();
}

QByteArray block(const QByteArray& file, const QByteArray& begin, const QByteArray& end)
{
    const qsizetype from = file.indexOf(begin);
    const qsizetype to = file.indexOf(end, from);
    // Cuts from the first begin through the first end after it, both included. The result is empty
    // when either marker is missing, which the caller treats as a broken fixture.
    return from < 0 || to < 0 ? QByteArray() : file.mid(from, to + end.size() - from);
}

} // namespace

TEST_F(CalendarFile, AMissingFileIsCreatedWithItsFolder)
{
    // Neither the folders nor the file exist yet. Opening creates them all and writes an empty
    // VCALENDAR with CRLF line ends.
    const QString path = env.root() + QStringLiteral("/new/folder/Calendar.ics");
    pim::Application app(path);
    EXPECT_EQ(calendarItems(app).Count(), 0);
    const QByteArray file = test::readFile(path);
    EXPECT_TRUE(file.startsWith("BEGIN:VCALENDAR\r\n"));
    EXPECT_TRUE(file.contains("VERSION:2.0\r\n"));
    EXPECT_TRUE(parse(file).components.empty());
}

TEST_F(CalendarFile, EventsOfOthersSurviveEverySaveUnchanged)
{
    const QByteArray original = test::readFile(test::pimFixture("foreign.ics"));
    test::writeFile(env.calendarFile(), original);
    {
        pim::Application app;
        pim::CalendarItems items = calendarItems(app);
        EXPECT_EQ(items.Count(), 3);
        // The Outlook-zone dentist, the UTC gym series and the other airline's
        // all-day standby read as wall-clock times of Vienna.
        auto dentist = items.Find(QStringLiteral("[Subject] = 'Zahnarzt'"));
        ASSERT_TRUE(dentist.ok() && dentist.value());
        EXPECT_EQ(dentist->Start(), at(2008, 3, 5, 10));
        EXPECT_EQ(dentist->End(), at(2008, 3, 5, 11));
        EXPECT_TRUE(dentist->ReminderSet());
        EXPECT_EQ(dentist->Body(), QStringLiteral("Bring the card, please.\r\nSecond line of a long description that is folded by its writer."));
        auto gym = items.Find(QStringLiteral("[Subject] = 'Gym'"));
        ASSERT_TRUE(gym.ok() && gym.value());
        EXPECT_EQ(gym->Start(), at(2008, 3, 3, 18));
        EXPECT_EQ(gym->End(), at(2008, 3, 3, 19, 30));
        EXPECT_EQ(gym->BusyStatus(), pim::olFree);
        auto standby = items.Find(QStringLiteral("[Location] = 'LH'"));
        ASSERT_TRUE(standby.ok() && standby.value());
        EXPECT_TRUE(standby->AllDayEvent());
        EXPECT_EQ(standby->End(), at(2008, 3, 12));
        EXPECT_EQ(standby->Categories(), QStringLiteral("Standby, Home"));
        // A property no one registered is kept, so that item cannot be rewritten.
        dentist->setSubject(QStringLiteral("changed"));
        // The subject change stays in memory only, and the dentist event is written back as it was
        // read.
        EXPECT_FALSE(dentist->Save());

        // The new leg and the standby's deletion are both pending until app is destroyed at the
        // end of the block, which writes them.
        ASSERT_TRUE(addAppointment(app, "F70 VIE INN OS 905", at(2008, 3, 6, 7), at(2008, 3, 6, 8), "TYR"));
        ASSERT_TRUE(standby->Delete());
    }
    // A second Application reads the file the first one wrote and adds one more event. Release
    // writes it and reports success.
    pim::Application again;
    ASSERT_TRUE(addAppointment(again, "second import", at(2008, 3, 7, 7), at(2008, 3, 7, 8), "TYR"));
    ASSERT_TRUE(again.Release());

    const QByteArray written = test::readFile(env.calendarFile());
    // Each pair marks a block of the original fixture: the header, the foreign zone, the two
    // events, the to-do and the unknown component. Each block must appear in the written file byte
    // for byte.
    for (const auto& [begin, end] : {std::pair<QByteArray, QByteArray>{"PRODID:", "X-WR-CALNAME:Crew\r\n"},
                                     {"BEGIN:VTIMEZONE\r\nTZID:W. Europe", "END:VTIMEZONE\r\n"},
                                     {"BEGIN:VEVENT\r\nUID:dentist", "END:VEVENT\r\n"},
                                     {"BEGIN:VEVENT\r\nUID:weekly-gym", "END:VEVENT\r\n"},
                                     {"BEGIN:VTODO", "END:VTODO\r\n"},
                                     {"BEGIN:X-OTHER-THING", "END:X-OTHER-THING\r\n"}}) {
        const QByteArray was = block(original, begin, end);
        ASSERT_FALSE(was.isEmpty()) << begin.constData();
        EXPECT_TRUE(written.contains(was)) << "changed: " << begin.constData();
    }
    EXPECT_FALSE(written.contains("lh-0815"));
    EXPECT_TRUE(written.contains("FOO-BAR;X-PARAM=1:a property no one has registered\r\n"));
    EXPECT_EQ(written.count("BEGIN:VEVENT"), 4);
    // Both imports share one Europe/Vienna definition rather than each writing its own.
    EXPECT_EQ(written.count("TZID:Europe/Vienna\r\n"), 1); // the zone's definition, once
    // Two zones, four events (dentist, gym, two imports), the to-do, the X- component.
    EXPECT_EQ(parse(written).components.size(), 8u);
}

namespace {
// A text that must be refused as a calendar, named for the failure trace.
struct Broken {
    const char* name;
    QByteArray text;
};
} // namespace

TEST_F(CalendarFile, AFileThatCannotBeParsedIsReportedAndLeftUntouched)
{
    const QByteArray event = "BEGIN:VEVENT\r\nUID:1\r\nDTSTAMP:20080101T000000Z\r\nDTSTART:20080301T080000\r\nSUMMARY:x\r\nEND:VEVENT\r\n";
    // event is valid on its own, so each case breaks one structural rule of the calendar around
    // it.
    const Broken cases[] = {
        {"truncated inside an event", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nBEGIN:VEVENT\r\nUID:1\r\nSUMM"},
        {"truncated before its end", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + event},
        {"END that closes nothing open", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1\r\nEND:VTODO\r\nEND:VCALENDAR\r\n"},
        {"text after the calendar", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + event + "END:VCALENDAR\r\ngarbage\r\n"},
        {"a start that is no time", "BEGIN:VCALENDAR\r\nBEGIN:VEVENT\r\nUID:1\r\nDTSTART:2008030\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n"},
        {"two calendars", "BEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\nBEGIN:VCALENDAR\r\nVERSION:2.0\r\nEND:VCALENDAR\r\n"},
        {"an END without a component name",
         "BEGIN:VCALENDAR\r\n" + QByteArray(event).replace("END:VEVENT", "END:\r\nEND:VEVENT") + "END:VCALENDAR\r\n"},
        {"a BEGIN with parameters",
         "BEGIN:VCALENDAR\r\n" + QByteArray(event).replace("BEGIN:VEVENT", "BEGIN;X-A=1:VEVENT") + "END:VCALENDAR\r\n"},
        {"not a calendar", "This is my shopping list.\r\n"},
        {"binary", QByteArray("\x89PNG\r\n\x1a\n\0\0\0", 11)},
    };
    for (const Broken& c : cases) {
        SCOPED_TRACE(c.name);
        test::writeFile(env.calendarFile(), c.text);
        {
            pim::Application app;
            auto ns = app.GetNamespace(QStringLiteral("MAPI"));
            auto folder = ns->GetDefaultFolder(pim::olFolderCalendar);
            // Opening the calendar folder fails with CannotParse, and the message names the file.
            ASSERT_FALSE(folder.ok());
            EXPECT_EQ(folder.error().code, pim::CalendarErrorCode::CannotParse);
            EXPECT_TRUE(folder.error().message().contains(env.calendarFile()));
            auto item = app.CreateItem(pim::olAppointmentItem);
            item->setStart(at(2008, 3, 1, 8));
            // Saving a new item fails as well. Release still succeeds because nothing was written,
            // and the bytes on disk stay exactly as given.
            EXPECT_FALSE(item->Save());
            EXPECT_TRUE(app.Release());
        }
        EXPECT_EQ(test::readFile(env.calendarFile()), c.text);
    }
}

namespace {

// A zone of one observance at `offset` ("+0200"), from 1970, or from 1601
// repeating by `rule`.
QByteArray zoneText(const QByteArray& tzid, const QByteArray& offset, const QByteArray& rule = {})
{
    // An empty rule gives a fixed offset from 1970. A rule gives a 1601 DTSTART with an RRULE, the
    // form the damaged-zone test needs.
    return "BEGIN:VTIMEZONE\r\nTZID:" + tzid + "\r\nBEGIN:STANDARD\r\nDTSTART:"
        + (rule.isEmpty() ? "19700101T000000\r\n" : "16010101T000000\r\nRRULE:" + rule + "\r\n")
        + "TZOFFSETFROM:" + offset + "\r\nTZOFFSETTO:" + offset + "\r\nEND:STANDARD\r\nEND:VTIMEZONE\r\n";
}

// An event that starts at `start` ("DTSTART;TZID=...:20080305T100000").
QByteArray eventText(const QByteArray& summary, const QByteArray& start)
{
    // The summary doubles as UID, so the store's checks can match an event by either.
    return "BEGIN:VEVENT\r\nUID:" + summary + "\r\nDTSTAMP:20080101T000000Z\r\n" + start + "\r\nSUMMARY:" + summary
        + "\r\nEND:VEVENT\r\n";
}

QByteArray calendarText(const QByteArray& components)
{
    return "BEGIN:VCALENDAR\r\nVERSION:2.0\r\n" + components + "END:VCALENDAR\r\n";
}

QDateTime startOf(pim::Application& app, const QString& subject)
{
    auto item = calendarItems(app).Find(QStringLiteral("[Subject] = '%1'").arg(subject));
    EXPECT_TRUE(item.ok() && item.value()) << subject.toStdString();
    // When the item is missing, an invalid QDateTime is returned, so the caller's comparison fails
    // too instead of reading through an empty result.
    return item.ok() && item.value() ? item->Start() : QDateTime();
}

} // namespace

// Time zones may stand anywhere among the components (libical moves them to
// the front of its tree): events that come first, and a zone named by an event
// before its definition, are read and kept as written.
TEST_F(CalendarFile, ZonesAfterTheEventsAreReadAndKept)
{
    // In file order: an event naming Crew Plus Two before that zone is defined, another zone, a
    // to-do, the zone itself, then a UTC event.
    const QByteArray components = eventText("Before", "DTSTART;TZID=Crew Plus Two:20080305T100000")
        + zoneText("Crew Zulu", "+0000") + "BEGIN:VTODO\r\nUID:todo\r\nSUMMARY:Between\r\nEND:VTODO\r\n"
        + zoneText("Crew Plus Two", "+0200") + eventText("After", "DTSTART:20080306T100000Z");
    test::writeFile(env.calendarFile(), calendarText(components));
    {
        pim::Application app;
        EXPECT_EQ(calendarItems(app).Count(), 2);
        EXPECT_EQ(startOf(app, "Before"), at(2008, 3, 5, 9)); // 10:00 at +02:00 is 9:00 in Vienna
        ASSERT_TRUE(addAppointment(app, "F70 VIE INN OS 905", at(2008, 3, 6, 7), at(2008, 3, 6, 8), "TYR"));
    }
    const QByteArray written = test::readFile(env.calendarFile());
    // The whole original run of components appears unchanged and contiguous in the written file.
    // The parsed zones are Europe/Vienna, added for the new leg, and the two zones the file
    // defined.
    EXPECT_TRUE(written.contains(components));
    QByteArrayList zones;
    for (const auto& c : parse(written).components)
        if (c.name == "VTIMEZONE")
            zones << c.tzid;
    EXPECT_EQ(zones, (QByteArrayList{"Europe/Vienna", "Crew Zulu", "Crew Plus Two"}));
}

// A zone the file defines under a name that is no zone of the database
// ("Eastern", as some programs name theirs) is read by the file's definition.
TEST_F(CalendarFile, AZoneIsReadByTheFilesDefinitionUnlessTheDatabaseKnowsIt)
{
    test::writeFile(env.calendarFile(), calendarText(zoneText("Eastern", "-0500")
                                                     + eventText("Call", "DTSTART;TZID=Eastern:20080305T100000")));
    pim::Application app;
    // Eastern is -05:00 in the file, so 10:00 there is 15:00 UTC. In March Vienna is at +01:00,
    // which makes it 16:00.
    EXPECT_EQ(startOf(app, "Call"), at(2008, 3, 5, 16));
}

// A zone whose rule changes the offset every minute (a damaged file) would
// keep libical expanding it for hours: its times are read as local times, and
// the file is kept as it is.
TEST_F(CalendarFile, AZoneThatChangesEveryMinuteIsReadAsLocalTime)
{
    const QByteArray event = eventText("Damaged", "DTSTART;TZID=Damaged:20080305T100000");
    test::writeFile(env.calendarFile(), calendarText(zoneText("Damaged", "+0200", "FREQ=MINUTELY") + event));
    {
        pim::Application app;
        // The damaged zone is ignored: 10:00 stays 10:00 in Vienna.
        EXPECT_EQ(startOf(app, "Damaged"), at(2008, 3, 5, 10));
        ASSERT_TRUE(addAppointment(app, "F70 VIE INN OS 905", at(2008, 3, 6, 7), at(2008, 3, 6, 8), "TYR"));
    }
    // The event is written back unchanged although another save happened.
    EXPECT_TRUE(test::readFile(env.calendarFile()).contains(event));
}

TEST_F(CalendarFile, AnInterruptedSaveLeavesTheOldFileWhole)
{
    {
        pim::Application app;
        for (int i = 0; i < 20; ++i)
            ASSERT_TRUE(addAppointment(app, QStringLiteral("old %1").arg(i), at(2008, 3, 1 + i, 8), at(2008, 3, 1 + i, 9), "TYR"));
    }
    const QByteArray before = test::readFile(env.calendarFile());
    pim::Application app;
    pim::CalendarItems items = calendarItems(app);
    auto first = items.Find(QStringLiteral("[Location] = 'TYR'"));
    ASSERT_TRUE(first.ok() && first.value());
    ASSERT_TRUE(first->Delete());
    ASSERT_TRUE(addAppointment(app, "new", at(2008, 4, 1, 8), at(2008, 4, 1, 9), "TYR"));

    // before, written with twenty items, is the baseline. The write fails after half its byte
    // count, partway through writing a file of about the same size.
    pim::detail::setWriteFailureAfterBytes(before.size() / 2);
    auto status = app.Flush();
    ASSERT_FALSE(status);
    EXPECT_EQ(status.error().code, pim::CalendarErrorCode::CannotWrite);
    // The old bytes remain and the folder holds only Calendar.ics, so nothing of the failed write
    // is left.
    EXPECT_EQ(test::readFile(env.calendarFile()), before);
    EXPECT_EQ(QDir(QFileInfo(env.calendarFile()).absolutePath()).entryList(QDir::Files),
              QStringList{QStringLiteral("Calendar.ics")}) << "a temporary file was left behind";

    // The changes are still pending and are written once writing works again.
    pim::detail::setWriteFailureAfterBytes(std::nullopt);
    // Once writing works again, Release writes both the deletion and the addition: 20 - 1 + 1 = 20
    // items.
    ASSERT_TRUE(app.Release());
    pim::Application again;
    EXPECT_EQ(calendarItems(again).Count(), 20);
}

TEST_F(CalendarFile, AFolderThatCannotBeWrittenIsReported)
{
    pim::Application app;
    // Listing the items first opens the calendar while its folder still exists.
    calendarItems(app);
    ASSERT_TRUE(addAppointment(app, "pending", at(2008, 3, 1, 8), at(2008, 3, 1, 9), "TYR"));
    // The calendar's folder is replaced by a plain file: nothing can be written
    // there, whoever runs the test.
    const QString folder = QFileInfo(env.calendarFile()).absolutePath();
    ASSERT_TRUE(QDir().rename(folder, folder + QStringLiteral(".moved")));
    test::writeFile(folder, "not a folder");
    auto status = app.Release();
    ASSERT_FALSE(status);
    // The pending addition cannot be written, so Release reports CannotWrite.
    EXPECT_EQ(status.error().code, pim::CalendarErrorCode::CannotWrite);
    // Opening where no calendar can be created fails too.
    pim::Application other(folder + QStringLiteral("/Calendar.ics"));
    auto ns = other.GetNamespace(QStringLiteral("MAPI"));
    auto opened = ns->GetDefaultFolder(pim::olFolderCalendar);
    ASSERT_FALSE(opened.ok());
    // A calendar cannot be created under a plain file either, so opening reports CannotWrite
    // rather than CannotParse.
    EXPECT_EQ(opened.error().code, pim::CalendarErrorCode::CannotWrite);
    QFile::remove(folder);
    // The folder is put back so the environment's cleanup finds it as it was.
    ASSERT_TRUE(QDir().rename(folder + QStringLiteral(".moved"), folder));
}

namespace {
QString debianPython()
{
    // python3-icalendar is a Debian package: prefer the system interpreter.
    if (QFileInfo(QStringLiteral("/usr/bin/python3")).isExecutable())
        return QStringLiteral("/usr/bin/python3");
    // Without a system interpreter, any python3 on the PATH is used. An empty result skips the
    // test.
    return QStandardPaths::findExecutable(QStringLiteral("python3"));
}
} // namespace

TEST_F(CalendarFile, AnIndependentReaderReadsTheWrittenFile)
{
    {
        pim::Application app;
        auto timed = app.CreateItem(pim::olAppointmentItem);
        timed->setSubject(QStringLiteral("F70 VIE INN OS 905 — a subject long enough that the writer folds its line"));
        timed->setStart(at(2008, 7, 1, 6, 5));
        timed->setEnd(at(2008, 7, 1, 7, 10));
        timed->setLocation(QStringLiteral("TYR"));
        timed->setCategories(QStringLiteral("Flug, Nacht"));
        timed->setBody(QStringLiteral("Crew: MÜLLER\r\nCP: Jörg"));
        timed->setRosterDay(QDate(2008, 7, 1));
        timed->setReminderSet(true);
        ASSERT_TRUE(timed->Save());
        auto allDay = app.CreateItem(pim::olAppointmentItem);
        allDay->setSubject(QStringLiteral("OFF"));
        allDay->setStart(at(2008, 12, 24));
        // An all-day item ending on its start day is written with the next day as its end, as the
        // reader's 2008-12-25 shows.
        allDay->setEnd(at(2008, 12, 24));
        allDay->setAllDayEvent(true);
        allDay->setBusyStatus(pim::olFree);
        ASSERT_TRUE(allDay->Save());
    }
    // Three components: the zone definition and the two events.
    EXPECT_EQ(parse(test::readFile(env.calendarFile())).components.size(), 3u);

    const QString python = debianPython();
    if (python.isEmpty())
        GTEST_SKIP() << "python3 is not installed";
    // The script exits with an error if the reader records any errors on a component. Otherwise it
    // prints one line per event: summary, start, end, location, categories, body with its line
    // breaks as '/', transparency, number of alarms and roster day.
    const QString script = QStringLiteral(R"(
import sys, icalendar
cal = icalendar.Calendar.from_ical(open(sys.argv[1], 'rb').read())
bad = [c.errors for c in cal.walk() if getattr(c, 'errors', None)]
if bad:
    sys.exit('errors: %r' % bad)
for ev in cal.walk('VEVENT'):
    cats = ev.get('CATEGORIES')
    cats = ','.join(str(c) for c in (cats.cats if hasattr(cats, 'cats') else [])) if cats is not None else ''
    print('|'.join([str(ev['SUMMARY']), ev['DTSTART'].dt.isoformat(), ev['DTEND'].dt.isoformat(),
                    str(ev.get('LOCATION', '')), cats, str(ev.get('DESCRIPTION', '')).replace('\n', '/'),
                    str(ev.get('TRANSP')), str(len(ev.walk('VALARM'))), str(ev.get('X-QUILLFARE-ROSTERDAY', ''))]))
)");
    QProcess process;
    process.start(python, {QStringLiteral("-c"), script, env.calendarFile()});
    ASSERT_TRUE(process.waitForFinished(30000));
    const QString err = QString::fromUtf8(process.readAllStandardError());
    ASSERT_EQ(process.exitCode(), 0) << err.toStdString();
    const QStringList lines = QString::fromUtf8(process.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
    // The timed leg carries Vienna's summer offset, +02:00. The busy leg is OPAQUE with one alarm,
    // and the free all-day item is TRANSPARENT with none.
    EXPECT_EQ(lines, (QStringList{
                         QStringLiteral("F70 VIE INN OS 905 — a subject long enough that the writer folds its line|"
                                        "2008-07-01T06:05:00+02:00|2008-07-01T07:10:00+02:00|TYR|Flug,Nacht|"
                                        "Crew: MÜLLER/CP: Jörg|OPAQUE|1|20080701"),
                         QStringLiteral("OFF|2008-12-24|2008-12-25||||TRANSPARENT|0|"),
                     }));
}

namespace quillfare::pim::detail {
// Failures show the item, not its bytes.
void PrintTo(const AppointmentData& d, std::ostream* os)
{
    // The body's CRLF pairs print as '/', so a failure message stays on one line.
    const auto wall = [](const WallClock& w) { return w.date.toString(Qt::ISODate) + u' ' + w.time.toString(); };
    *os << qPrintable(QStringLiteral("[%1|%2|%3|%4|%5 - %6|all-day %7|busy %8|reminder %9|day %10]")
                          .arg(d.subject, d.location, QString(d.body).replace(QLatin1String("\r\n"), QLatin1String("/")),
                               d.categories, wall(d.start), wall(d.end))
                          .arg(d.allDay)
                          .arg(d.busyStatus)
                          .arg(d.reminderSet)
                          .arg(d.rosterDay.toString(Qt::ISODate)));
}
} // namespace quillfare::pim::detail

namespace {

using pim::detail::AppointmentData;

// Items as the exports write them and as they might be: texts with the
// characters the file escapes or folds or the blanks its reader drops, all-day
// and zero-length items, alarms, every busy status, odd characters.
struct ItemCase {
    const char* what;
    AppointmentData data;
};

// Every case starts from the same timed leg and changes only what its name says, so a failing case
// points at one feature.
std::vector<ItemCase> itemCases()
{
    AppointmentData leg;
    leg.subject = QStringLiteral("F70 VIE INN OS 104");
    leg.location = QStringLiteral("TYR");
    leg.body = QStringLiteral("Crew: MUELLER\r\nCP: SCHMIDT");
    leg.categories = QStringLiteral("TYR");
    leg.start = {QDate(2008, 3, 1), QTime(6, 0)};
    leg.end = {QDate(2008, 3, 1), QTime(7, 10)};
    leg.rosterDay = QDate(2008, 3, 1);
    const QString folded = QStringLiteral("Umlauf \u00c4rger \u00fcber \u00d6ffnungszeiten, Crew; M\u00fcller \\ "
                                          "Schr\u00f6der \"\u00c5se\" \u00d8stergaard: \u20ac 12,50 \U0001F6EB Ende");
    std::vector<ItemCase> cases;
    // with copies leg, lets the lambda change the copy, and records the copy under its
    // description.
    auto with = [&](const char* what, auto change) {
        AppointmentData d = leg;
        change(d);
        cases.push_back({what, d});
    };
    with("a timed leg", [](AppointmentData&) {});
    with("texts the file escapes and folds", [&](AppointmentData& d) {
        d.subject = folded;
        d.location = QStringLiteral("Gate \"B\"; Stand 4, links");
        d.body = folded + QStringLiteral(" \r\n\r\n ") + folded + QStringLiteral("\r\n");
        d.categories = QStringLiteral("Standby, Home \u00dcbung, Crew: \"A\" \u20ac");
        d.reminderSet = true;
        d.busyStatus = 3;
    });
    with("blanks the reader drops", [](AppointmentData& d) {
        d.subject = QStringLiteral("  F70 VIE INN  ");
        d.location = QStringLiteral(" C9 ");
        d.body = QStringLiteral("  ABC DEF GHI \r\n second line  ");
    });
    with("a body of blanks and a line break", [](AppointmentData& d) { d.body = QStringLiteral("   \r\n"); });
    with("categories written without blanks", [](AppointmentData& d) { d.categories = QStringLiteral(" A,B ,, C "); });
    with("an all-day item over days", [](AppointmentData& d) {
        d.allDay = true;
        // The all-day item runs from 1 March and its end is given as midnight of 4 March.
        d.end = {QDate(2008, 3, 4), QTime(0, 0)};
        d.busyStatus = 0;
    });
    with("a zero-length item", [](AppointmentData& d) {
        d.end = d.start;
        d.busyStatus = 4;
    });
    with("a night the clocks go back, nothing but times", [](AppointmentData& d) {
        d.subject.clear();
        d.location.clear();
        d.body.clear();
        d.categories.clear();
        d.rosterDay = QDate();
        d.reminderSet = true;
        d.busyStatus = 1;
        d.start = {QDate(2008, 10, 26), QTime(2, 30)};
        // The end also carries seconds, so the file must keep more than minutes.
        d.end = {QDate(2008, 10, 27), QTime(1, 5, 9)};
    });
    with("a subject that starts with a byte-order mark",
         [](AppointmentData& d) { d.subject = QStringLiteral("\ufeffF70 VIE INN"); });
    with("a tab in the subject", [](AppointmentData& d) { d.subject = QStringLiteral("F70\tVIE"); });
    with("a lone line feed in the body", [](AppointmentData& d) { d.body = QStringLiteral("one\ntwo"); });
    // A lone high surrogate cannot be encoded as UTF-8, so the stored text may differ from what
    // was set.
    with("half a surrogate pair", [](AppointmentData& d) { d.location = QString(QChar(0xD83D)); });
    with("a subject of blanks alone", [](AppointmentData& d) { d.subject = QStringLiteral("   "); });
    with("a no-break space ending the location",
         [](AppointmentData& d) { d.location = QStringLiteral("C9\u00a0"); });
    return cases;
}

// Zones libical names (one with a long name), UTC, and one it does not know
// (floating times).
constexpr const char* kZones[] = {"Europe/Vienna", "America/Argentina/ComodRivadavia", "UTC", "UTC+01:00"};

} // namespace

// What the store holds of an item is what reading the file gives, in every
// zone: the texts as the reader leaves them, the times and flags as written.
TEST_F(CalendarFile, TheStoreHoldsWhatReadingTheFileGives)
{
    // For each zone the file is removed first, so the store starts from an empty calendar.
    for (const char* zone : kZones) {
        env.setTimeZone(zone);
        QFile::remove(env.calendarFile());
        // CalendarStore is used directly, below Application. Every Add is compared after Flush
        // with a fresh parse.
        auto store = pim::detail::CalendarStore::Open(env.calendarFile());
        ASSERT_TRUE(store.ok()) << zone;
        std::vector<std::pair<const char*, std::shared_ptr<pim::detail::CalendarEntry>>> added;
        for (const ItemCase& c : itemCases()) {
            auto entry = (*store)->Add(c.data);
            ASSERT_TRUE(entry.ok()) << zone << ": " << c.what;
            added.emplace_back(c.what, *entry);
        }
        ASSERT_TRUE((*store)->Flush());
        const auto fresh = parse(test::readFile(env.calendarFile()));
        for (const auto& [what, entry] : added) {
            const QString& uid = entry->component.uid;
            const auto read = std::find_if(fresh.components.begin(), fresh.components.end(),
                                           [&uid](const auto& c) { return c.uid == uid; });
            ASSERT_NE(read, fresh.components.end()) << zone << ": " << what;
            // Matched by UID, each stored entry must equal the normalized read, and its rewritable
            // flag must equal the read one.
            EXPECT_EQ(entry->component.data, pim::detail::Normalized(read->data)) << zone << ": " << what;
            EXPECT_EQ(entry->component.rewritable, read->rewritable) << zone << ": " << what;
        }
    }
}

// Through the exports' interface: the saved item, what Find gives in the
// same run and in the next, all as a fresh read of the file gives the item;
// the next run also sees what another program added in between.
TEST_F(CalendarFile, ASavedItemReportsWhatTheFileHolds)
{
    // The subject starts with a byte-order mark and ends in blanks. Location, categories and body
    // also carry blanks, so every getter must agree with what the file gives, not with what was
    // set.
    const QString subject = QStringLiteral("\ufeffF70 VIE INN OS 905  ");
    for (const char* zone : {"Europe/Vienna", "UTC"}) {
        env.setTimeZone(zone);
        QFile::remove(env.calendarFile());
        // Looks up the item's EntryID among the parsed UIDs and compares each getter with the
        // normalized read. The times must match the set values exactly.
        auto expectAsFile = [&](const pim::AppointmentItem& item, const char* when) {
            const auto fresh = parse(test::readFile(env.calendarFile()));
            const auto read = std::find_if(fresh.components.begin(), fresh.components.end(),
                                           [&](const auto& c) { return c.uid == item.EntryID(); });
            ASSERT_NE(read, fresh.components.end()) << zone << ", " << when;
            const AppointmentData f = pim::detail::Normalized(read->data);
            EXPECT_EQ(item.Subject(), f.subject) << zone << ", " << when;
            EXPECT_EQ(item.Location(), f.location) << zone << ", " << when;
            EXPECT_EQ(item.Body(), f.body) << zone << ", " << when;
            EXPECT_EQ(item.Categories(), f.categories) << zone << ", " << when;
            EXPECT_EQ(item.Start(), at(2008, 3, 6, 7)) << zone << ", " << when;
            EXPECT_EQ(item.End(), at(2008, 3, 6, 8)) << zone << ", " << when;
            EXPECT_EQ(item.RosterDay(), f.rosterDay) << zone << ", " << when;
        };
        {
            pim::Application app;
            auto item = app.CreateItem(pim::olAppointmentItem);
            item->setSubject(subject);
            item->setStart(at(2008, 3, 6, 7));
            item->setEnd(at(2008, 3, 6, 8));
            item->setLocation(QStringLiteral(" TYR"));
            item->setCategories(QStringLiteral("Flug , Nacht"));
            item->setBody(QStringLiteral("  Crew: MUELLER\r\n"));
            item->setRosterDay(QDate(2008, 3, 6));
            ASSERT_TRUE(item->Save());
            ASSERT_TRUE(app.Flush());
            expectAsFile(*item, "the saved item");
            // '06.03.2008' is the de_DE short date the fixture sets.
            auto found = calendarItems(app).Find(QStringLiteral("[RosterDay] = '06.03.2008'"));
            ASSERT_TRUE(found.ok() && found.value());
            expectAsFile(found.value(), "found in the same run");
        }
        auto nextRun = [&](const char* when) {
            pim::Application next;
            auto found = calendarItems(next).Find(QStringLiteral("[RosterDay] = '06.03.2008'"));
            ASSERT_TRUE(found.ok() && found.value()) << when;
            expectAsFile(found.value(), when);
        };
        nextRun("found in the next run");
        QByteArray changed = test::readFile(env.calendarFile());
        // Another program's event is inserted before the closing line, as an editor of the file
        // would do.
        changed.replace("END:VCALENDAR\r\n", "BEGIN:VEVENT\r\nUID:user-added\r\nDTSTAMP:20080101T000000Z\r\n"
                                             "DTSTART:20080310T090000\r\nSUMMARY:Dentist\r\nEND:VEVENT\r\n"
                                             "END:VCALENDAR\r\n");
        test::writeFile(env.calendarFile(), changed);
        nextRun("found after another program added an item");
        pim::Application last;
        auto dentist = calendarItems(last).Find(QStringLiteral("[Subject] = 'Dentist'"));
        EXPECT_TRUE(dentist.ok() && dentist.value()) << zone;
    }
}

// libical writes a year after 3000 as zeros that it cannot read again, and
// the reader takes a UTC time before 1902 as one of 1970: such an item is
// refused when it is saved, and the file stays one the next import reads,
// with the item where it was put or not at all.
TEST_F(CalendarFile, AnItemTheFileCannotHoldIsRefused)
{
    struct YearCase {
        const char* zone;
        int year;
        bool allDay;
        bool kept;
    };
    // The same year 1901 is kept in Vienna and refused in UTC, so the limit depends on the zone as
    // well as the year. Years after 3000 are refused in either zone, all-day items included.
    const YearCase cases[] = {
        {"Europe/Vienna", 1901, false, true}, {"Europe/Vienna", 3000, false, true},
        {"Europe/Vienna", 3001, false, false}, {"Europe/Vienna", 9999, false, false},
        {"Europe/Vienna", 9999, true, false}, {"UTC", 1901, false, false},
        {"UTC", 1902, false, true},          {"UTC", 9999, false, false},
    };
    for (const YearCase& c : cases) {
        SCOPED_TRACE(std::string(c.zone) + " " + std::to_string(c.year) + (c.allDay ? " all-day" : ""));
        env.setTimeZone(c.zone);
        QFile::remove(env.calendarFile());
        {
            pim::Application app;
            // The items saved before and after the leg check that a refusal leaves the rest of the
            // run working.
            ASSERT_TRUE(addAppointment(app, "before", at(2008, 3, 1, 6), at(2008, 3, 1, 7), "TYR", QDate(2008, 3, 1)));
            auto leg = app.CreateItem(pim::olAppointmentItem);
            leg->setSubject(QStringLiteral("leg"));
            leg->setStart(at(c.year, 6, 1, 6));
            leg->setEnd(at(c.year, 6, 1, 7, 10));
            leg->setAllDayEvent(c.allDay);
            leg->setRosterDay(QDate(c.year, 6, 1));
            const pim::CalendarStatus saved = leg->Save();
            EXPECT_EQ(bool(saved), c.kept);
            if (!saved) {
                EXPECT_EQ(saved.error().code, pim::CalendarErrorCode::InvalidItem);
                EXPECT_EQ(saved.error().reason, pim::CalendarReason::TimeNotKept);
            }
            ASSERT_TRUE(addAppointment(app, "after", at(2008, 3, 2, 6), at(2008, 3, 2, 7), "TYR", QDate(2008, 3, 2)));
            // Three items when the leg is kept, two when it is refused.
            EXPECT_EQ(calendarItems(app).Count(), c.kept ? 3 : 2);
            ASSERT_TRUE(app.Release());
        }
        // ParseCalendar alone tells whether the next run could open the file. If it could not, the
        // remaining checks are skipped.
        const bool readable = pim::detail::ParseCalendar(test::readFile(env.calendarFile()), {}).ok();
        EXPECT_TRUE(readable) << "the next import cannot open the calendar";
        if (!readable)
            continue;
        pim::Application next;
        pim::CalendarItems items = calendarItems(next);
        EXPECT_EQ(items.Count(), c.kept ? 3 : 2);
        auto leg = items.Find(QStringLiteral("[Subject] = 'leg'"));
        // The leg must be found exactly when it was kept, and then with its start and roster day
        // as set.
        EXPECT_TRUE(leg.ok() && bool(leg.value()) == c.kept);
        if (c.kept && leg.ok() && leg.value()) {
            EXPECT_EQ(leg->Start(), at(c.year, 6, 1, 6));
            EXPECT_EQ(leg->RosterDay(), QDate(c.year, 6, 1));
        }
    }
}
