#pragma once

#include <QByteArray>
#include <QDate>
#include <QString>
#include <QTime>

// The calendar's own record of one appointment, free of libical types. Times
// are wall-clock times of the system time zone (clock::SystemZone()).
namespace quillfare::pim::detail {

struct WallClock {
    QDate date;
    QTime time;

    bool isValid() const { return date.isValid() && time.isValid(); }
    // Milliseconds on a naive time line: orders and compares wall-clock times
    // without consulting a time zone.
    qint64 key() const { return date.toJulianDay() * 86400000LL + time.msecsSinceStartOfDay(); }
    friend bool operator==(const WallClock&, const WallClock&) = default;
};

struct AppointmentData {
    QString subject;
    QString location;
    QString body;       // line breaks as CR LF
    QString categories; // Outlook's form: "A, B"
    WallClock start;
    WallClock end;
    bool allDay = false;
    int busyStatus = 2; // olBusy
    bool reminderSet = false;
    QDate rosterDay; // invalid: none stored

    friend bool operator==(const AppointmentData&, const AppointmentData&) = default;
};

// The data as stored: an all-day item covers whole days (start at midnight,
// end at the midnight after its last day); a missing end is the start.
AppointmentData Normalized(const AppointmentData& data);

// One top-level component of the calendar file, kept as its text so that what
// the layer does not understand is written back as it was read.
struct FileComponent {
    QByteArray name; // upper case: "VEVENT", "VTIMEZONE", ...
    QByteArray text; // BEGIN to END, lines ending in CR LF
    QByteArray tzid; // the TZID of a VTIMEZONE
    bool isEvent = false;
    bool rewritable = true; // false when a property could only be kept as text
    QString uid;
    AppointmentData data; // events only
};

} // namespace quillfare::pim::detail
