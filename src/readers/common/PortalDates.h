#pragma once

#include "platform/basic/Date.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>
#include <vector>

// The dates of a crew-portal schedule page: the period its "SCHEDULE" header
// names and the day-header cells (">Mar05") over the grid's columns.
namespace quillfare::readers::portal {

// The period header: a line holding "SCHEDULE" and one of `tops`. After
// "&nbsp;" became blanks, the period's first day stands at 14 characters
// after "SCHEDULE" (dd), its month at 17 (mm), its year at 20 (yyyy).
// Nothing when the line is no header; a field that does not read as a number
// is missing from the result.
struct PeriodHeader {
    std::optional<int> startYear;
    std::optional<basic::Date> periodStart;
};
std::optional<PeriodHeader> ReadPeriodHeader(const QString& line, const QStringList& tops);

// The month names a page's day headers use, each with its month.
using MonthNames = std::vector<std::pair<QString, int>>;
// "Jan" to "Dec".
const MonthNames& EnglishMonths();

// The date of the day-header cell whose ">" stands at `markerPosition` of
// `line` (without blanks at either end): the month from the three letters
// after it (exact case), the day from the two characters after them (" 5",
// "5 " and "05" read as 5), the year the period's first year; a January day
// before the period start lies in the next year. Days past the month's end
// run into the next month. Nothing when the letters name no month or the day
// is no number.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart, const MonthNames& months);

// ">" and each name, in the order given.
QStringList DayMarkers(const MonthNames& months);

} // namespace quillfare::readers::portal
