/*
 * Helpers shared by the calendar tests: a scoped override of the short-date locale, date-times in
 * the system zone, fixture paths, and shortcuts that save one timed appointment and fetch the
 * items of the default calendar folder through the application object.
 */
#pragma once

#include "platform/pim/CalendarDateText.h"
#include "platform/pim/OutlookCalendar.h"
#include "platform/sysinfo/Clock.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include <gtest/gtest.h>

#include <ostream>

namespace quillfare::test {

// The short date form of one locale for the length of a test.
class ShortDateLocale {
public:
    // Sets the locale override on construction and clears it on destruction; copying is deleted so
    // that no second object clears the same override.
    explicit ShortDateLocale(const char* name) { pim::setShortDateLocaleOverride(QLocale(QString::fromLatin1(name))); }
    ~ShortDateLocale() { pim::clearShortDateLocaleOverride(); }
    ShortDateLocale(const ShortDateLocale&) = delete;
    ShortDateLocale& operator=(const ShortDateLocale&) = delete;
};

inline QDateTime at(int y, int mo, int d, int h = 0, int mi = 0)
{
    // Hour and minute default to 0, so at(2008, 3, 1) is midnight in the zone clock::SystemZone()
    // returns.
    return QDateTime(QDate(y, mo, d), QTime(h, mi), clock::SystemZone());
}

inline QString pimFixture(const char* name)
{
    // QUILLFARE_SOURCE_DIR is pasted into the literal, so the fixture folder is fixed when the
    // tests are built.
    return QStringLiteral(QUILLFARE_SOURCE_DIR "/tests/platform/pim/fixtures/") + QLatin1String(name);
}

// Saves a timed appointment the way the exports fill one.
inline pim::CalendarStatus addAppointment(pim::Application& app, const QString& subject, const QDateTime& start,
                                          const QDateTime& end, const QString& location, QDate rosterDay = {})
{
    auto item = app.CreateItem(pim::olAppointmentItem);
    EXPECT_TRUE(item.ok());
    item->setSubject(subject);
    item->setStart(start);
    item->setAllDayEvent(false);
    item->setEnd(end);
    item->setReminderSet(false);
    // Categories is given the location text as well.
    item->setCategories(location);
    item->setLocation(location);
    // The roster day is set only when a valid date is passed; the default QDate leaves it unset.
    if (rosterDay.isValid())
        item->setRosterDay(rosterDay);
    return item->Save();
}

inline pim::CalendarItems calendarItems(pim::Application& app)
{
    auto ns = app.GetNamespace(QStringLiteral("MAPI"));
    EXPECT_TRUE(ns.ok());
    auto folder = ns->GetDefaultFolder(pim::olFolderCalendar);
    // The error message is printed only when the lookup failed.
    EXPECT_TRUE(folder.ok()) << (folder.ok() ? "" : qPrintable(folder.error().message()));
    return folder->Items();
}

} // namespace quillfare::test
