#pragma once

#include "platform/pim/CalendarData.h"
#include "platform/pim/CalendarError.h"

#include <QByteArray>
#include <QDateTime>
#include <QString>

#include <vector>

// The iCalendar format (RFC 5545), read and written through libical. The only
// place that sees libical; the rest of the layer works with CalendarData.
namespace quillfare::pim::detail {

struct ParsedCalendar {
    QByteArray header; // the calendar's own property lines (PRODID, VERSION, ...)
    std::vector<FileComponent> components;
};

// Reads a whole calendar file. Anything libical reports (either channel), a
// broken BEGIN/END structure, more than one calendar or text outside it is an
// error: such a file must not be rewritten. `path` only names the file in
// errors. Empty text gives an empty calendar.
CalendarResult<ParsedCalendar> ParseCalendar(const QByteArray& bytes, const QString& path);

// Header lines of a calendar this program starts.
QByteArray NewCalendarHeader();

// The VEVENT text for `data`. With `previous` (the stored text and the data
// read from it) only what changed is replaced; every other property and
// component of the old text stays. `stamp` is the DTSTAMP (UTC).
CalendarResult<QByteArray> RenderEvent(const AppointmentData& data, const QString& uid,
                                       const FileComponent* previous, const QDateTime& stamp);

// The TZID that RenderEvent gives timed items of the system zone, or empty
// when they are written in UTC or as floating times.
QByteArray SystemZoneTzid();

// A VTIMEZONE for `tzid` (as SystemZoneTzid gives it); empty when unknown.
QByteArray RenderTimeZone(const QByteArray& tzid);

} // namespace quillfare::pim::detail
