#pragma once

#include "platform/basic/Date.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <optional>

// The date lines of the printouts laid out as the Tyrolean one: the
// "Period" line, the day grid's headers, the day list after "date H" and the
// legend's day lines. They share one state: the period, the roster day the
// rows are dated with, and the walk through the period's months.
namespace quillfare::readers::grid {

struct DayGridDates {
    RosterPeriod Period;
    std::optional<basic::Date> CurrentRosterDate; // nothing until a date line
    basic::Date PreviousHeaderDate;
    // The walk of date lines; "date H" and "Flight time" start a new one.
    MonthWalk Months;
    bool PeriodLineSeen = false;
    bool SecondPeriodSeen = false; // a later Period line stops the day grid until "date H"
    bool DayListMode = false;      // after the first "date H"

    // A "Period" line was read (its fields are the reader's to read).
    void PeriodLineRead();
    // The day number in columns 4-5 dates the line; a line without one keeps
    // the date. `listLine`: a line of the day list, in the list form. Gives
    // the date read, nothing when none was.
    std::optional<basic::Date> DateFromDayNumber(const QString& line, bool listLine);
    // A header of the day grid opens the day's row (OpenDayRow); `reader`
    // names it in the log.
    void DayGridHeader(GridImport& io, const char* reader);
    // "date H": the day list walks the period again from its first day.
    void DateHLine();
};

// Whether columns 4-5 of a day header hold its day number.
bool HasDayNumber(const QString& line);

// A header of the day grid opens the day's row, which the duty list below it
// completes. `date` is the header's date, nothing when its day could not be
// read: then the header opens no row and leaves none open, so that the duty
// list and time lines under it complete nothing rather than the row of the
// date before; the line is skipped with a warning naming `reader`.
void OpenDayRow(GridImport& io, const std::optional<basic::Date>& date, const char* reader);

} // namespace quillfare::readers::grid
