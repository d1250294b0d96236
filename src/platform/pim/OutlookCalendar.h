#pragma once

#include "platform/pim/CalendarError.h"

#include <QDate>
#include <QDateTime>
#include <QString>

#include <memory>

// The calendar as the exports use Outlook's object model: Application ->
// GetNamespace("MAPI") -> GetDefaultFolder(9) -> Items, with Sort, Find,
// FindNext and Count; CreateItem(1) and the appointment's properties, Save and
// Delete. Behind it is one iCalendar file (DefaultCalendarPath()).
//
// Times at this interface are QDateTime; what is stored is the wall-clock time
// in the system zone (clock::SystemZone()). A QDateTime in another zone or in
// UTC is converted to it; one with Qt::LocalTime is taken as the wall-clock
// time it shows. Times are kept to the second. Timed items are written with
// TZID=<the system zone's IANA name> and its VTIMEZONE, so that a subscriber
// in another zone (crew abroad) shows the right moment; a system zone libical
// does not know is written as floating time, UTC as UTC.
//
// Changes stay in memory. They are written, whole, when the Application is
// released (its destructor, or Release()) or flushed; the exports call
// Release() to learn whether the writing worked.
namespace quillfare::pim {

inline constexpr int olFolderInbox = 6;
inline constexpr int olFolderCalendar = 9;
inline constexpr int olAppointmentItem = 1;

enum OlBusyStatus : int { olFree = 0, olTentative = 1, olBusy = 2, olOutOfOffice = 3, olWorkingElsewhere = 4 };

// The registry file's "CalendarFile" in section Platform; without one
// $XDG_DATA_HOME/Quillfare/Calendar.ics (default ~/.local/share/...).
QString DefaultCalendarPath();

namespace detail {
struct Session;
struct ItemState;
struct ItemsState;
class CalendarStore;
} // namespace detail

// An appointment, new or stored. A default-constructed one is "nothing" (what
// Find returns when no item matches). Copies refer to the same appointment.
class AppointmentItem {
public:
    AppointmentItem() = default;
    explicit operator bool() const { return d_ != nullptr; }

    QString Subject() const;
    void setSubject(const QString& subject);
    // For an all-day item: midnight of its first day.
    QDateTime Start() const;
    void setStart(const QDateTime& start);
    // For an all-day item: the midnight after its last day. An End at a
    // midnight after the start day leaves that day out; any other End on a
    // day includes it (End = Start gives one day).
    QDateTime End() const;
    void setEnd(const QDateTime& end);
    QString Location() const;
    void setLocation(const QString& location);
    QString Body() const; // line breaks CR LF
    void setBody(const QString& body);
    QString Categories() const; // "A, B"
    void setCategories(const QString& categories);
    bool AllDayEvent() const;
    void setAllDayEvent(bool allDay);
    int BusyStatus() const; // OlBusyStatus; a new item is olBusy
    bool setBusyStatus(int status); // false (and unchanged) outside OlBusyStatus
    bool ReminderSet() const; // a new item has none
    void setReminderSet(bool reminder);
    // The roster day the item belongs to: the one set, else the day it starts on.
    QDate RosterDay() const;
    void setRosterDay(const QDate& day); // an invalid date removes it

    // The item's UID; empty until it is saved.
    QString EntryID() const;

    // Stores the item as it stands now; order of the assignments before does
    // not matter. Fails for an item without Start, a timed item that ends
    // before it starts, one at a time the calendar file cannot hold, a deleted
    // item, or a calendar that cannot be opened. A saved item shows what the
    // file holds of it (texts without the blanks at either end, for one).
    CalendarStatus Save();
    // Removes a stored item; the next Find no longer returns it.
    CalendarStatus Delete();

private:
    friend class Application;
    friend struct detail::ItemsState;
    explicit AppointmentItem(std::shared_ptr<detail::ItemState> d) : d_(std::move(d)) {}
    std::shared_ptr<detail::ItemState> d_;
};

// The appointments of the calendar folder. Each Items() call gives a
// collection with its own sort order and search position, as Outlook's does.
class CalendarItems {
public:
    // "Start", "End", "Location", "Subject", "Categories", "RosterDay", with or
    // without brackets. Items with equal keys keep the order of the file (new
    // items last). Unsorted, Items are in the order of the file.
    CalendarStatus Sort(const QString& property, bool descending = false);
    // Kept for the callers; a recurring series takes part in searches by its
    // first occurrence whatever the setting (occurrences are not expanded).
    bool IncludeRecurrences() const;
    void setIncludeRecurrences(bool include);
    // The first item in the current order that matches, or nothing. A filter
    // that cannot be read is an error.
    CalendarResult<AppointmentItem> Find(const QString& filter);
    // The next match after the last found item, or nothing; an error without a Find.
    CalendarResult<AppointmentItem> FindNext();
    int Count() const;

private:
    friend class CalendarFolder;
    explicit CalendarItems(std::shared_ptr<detail::ItemsState> d) : d_(std::move(d)) {}
    std::shared_ptr<detail::ItemsState> d_;
};

class CalendarFolder {
public:
    CalendarItems Items() const;

private:
    friend class NameSpace;
    explicit CalendarFolder(std::shared_ptr<detail::CalendarStore> store) : store_(std::move(store)) {}
    std::shared_ptr<detail::CalendarStore> store_;
};

class NameSpace {
public:
    // 9 (the calendar) opens the calendar file: a file that cannot be read or
    // parsed, or a folder where it cannot be created, is an error here.
    CalendarResult<CalendarFolder> GetDefaultFolder(int folderType) const;

private:
    friend class Application;
    explicit NameSpace(std::shared_ptr<detail::Session> s) : session_(std::move(s)) {}
    std::shared_ptr<detail::Session> session_;
};

class Application {
public:
    // An empty path means DefaultCalendarPath().
    explicit Application(const QString& calendarPath = {});
    ~Application(); // releases: pending changes are written (failures are logged)
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    QString calendarPath() const;
    CalendarResult<NameSpace> GetNamespace(const QString& type) const; // "MAPI"
    CalendarResult<AppointmentItem> CreateItem(int itemType) const;    // 1
    // Writes pending changes now.
    CalendarStatus Flush();
    // Writes pending changes and lets go of the calendar file (reports what
    // the destructor would only log).
    CalendarStatus Release();

private:
    std::shared_ptr<detail::Session> session_;
};

} // namespace quillfare::pim
