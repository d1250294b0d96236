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
    // the date. `listLine`: a line of the day list, in the list form.
    void DateFromDayNumber(const QString& line, bool listLine);
    // A header of the day grid opens the day's row, which the duty list
    // below it completes. A header whose day cannot be read opens no day and
    // files nothing under the date before it; `reader` names it in the log.
    void DayGridHeader(GridImport& io, const char* reader);
    // "date H": the day list walks the period again from its first day.
    void DateHLine();
};

} // namespace quillfare::readers::grid
