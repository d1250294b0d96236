#pragma once

#include "calendar/AppointmentRules.h"
#include "calendar/ExportProfile.h"
#include "platform/pim/CalendarError.h"

#include <QDate>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

namespace quillfare::db {
class Connection;
}
namespace quillfare::pim {
class CalendarItems;
}

// The calendar export every airline runs with its own profile: the rows of
// table Dienstplan, the question, the removal of the airline's appointments
// of the period, one appointment per row, the closing message and the archive
// dialog; on the answer "No" the period dialog and the export of a chosen
// period.
namespace quillfare::calendar {

// The progress counter of the delete step and the item loops: 0 before each,
// one per pass, shown in the progress bar; it stays at 32767 once there.
extern qint16 ExportCounter;

// The filter that finds the airline's appointments of the roster days
// first..last: every appointment the exports write carries its row's day as
// its roster day, so a new import of the period replaces exactly what the last
// one wrote (an item made elsewhere belongs to the day it starts on).
QString RosterDeleteFilter(const QDate& first, const QDate& last, const QString& location);

struct DeleteResult {
    int deleted = 0;
    std::optional<pim::CalendarError> error; // the search or a delete failed: the step stopped there
};

// Removes the matches of RosterDeleteFilter. The matches are collected once
// and deleted one by one, so an item that refuses to go ends the step instead
// of being found again for ever. `onPass` runs once per deleted item and once
// for the search that finds nothing more.
DeleteResult DeleteRosterItems(pim::CalendarItems& items, const QDate& first, const QDate& last,
                               const QString& location, const std::function<void()>& onPass = {});

// The rows a query selects; nothing when the query cannot be run (and, given
// `failure`, what went wrong in it).
std::optional<std::vector<CalendarRow>> LoadRows(db::Connection& connection, const QString& sql,
                                                 QString* failure = nullptr);

// How a run ended.
enum class ExportEnd {
    NothingToExport, // text 127 and the settings dialog
    Exported,        // closing message and archive dialog
    DeletedOnly,     // the period dialog's "Löschen": text 139
    Cancelled,       // the period dialog was cancelled: nothing changed
    Failed,          // the calendar could not be opened, changed or saved: the user was told what was done
    Archived,        // a profile that archives only: the archive dialog, the calendar untouched
};

struct ExportOutcome {
    ExportEnd end = ExportEnd::NothingToExport;
    int rows = 0;    // rows the item loop took
    int deleted = 0; // appointments removed
    int written = 0; // appointments written
    int skipped = 0; // rows the profile writes no appointment for
};

// The whole run on `connection`, into the calendar file at `calendarPath`
// (empty: the default calendar). Talks to the user through ui().
ExportOutcome RunCalendarExport(const ExportProfile& profile, db::Connection& connection,
                                const QString& calendarPath = {});

// An airline's calendar export: the whole run on the program folder's
// Roster.mdb, into the default calendar. A database that cannot be opened
// leaves no rows to export (text 127).
ExportOutcome RunCalendarExport(const ExportProfile& profile);

} // namespace quillfare::calendar
