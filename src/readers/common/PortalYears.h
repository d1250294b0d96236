#pragma once

#include "platform/basic/Date.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <utility>

// The period header of the crew portals that print only the two years of the
// roster period, in a "SCHEDULE" line, and date their day headers (">Dec28")
// by those years.
namespace quillfare::readers {

// The years of a "SCHEDULE" line (any case): with p the position of
// "SCHEDULE" in the line without blanks at either end, the first year stands
// at p + 30 and the second at p + 54 of that line. Nothing when the line is
// no such line; a year that does not read as a number is missing.
struct ScheduleYears {
    std::optional<int> start;
    std::optional<int> end;
};
// Where a portal prints the years: `startAt` and `endAt` characters after
// "SCHEDULE"; with `nbspAsBlank` each "&nbsp;" counts as one blank; with
// `tops`, only a line holding one of them is the header.
struct ScheduleYearsForm {
    int startAt = 30;
    int endAt = 54;
    bool nbspAsBlank = false;
    QStringList tops;
};
std::optional<ScheduleYears> ReadScheduleYears(const QString& line, const ScheduleYearsForm& form = {});

// The date of the day-header cell whose ">" stands at `markerPosition` of
// `line` (without blanks at either end): the month from the three letters
// after it ("Jan" to "Dec", exact case), the day from the two characters
// after them; the year the first one, January's the second one when the two
// differ. A header the rule would date before `previous` (a period running
// on past January) takes the second year. Days past the month's end run into
// the next month. Nothing when the letters name no month or the day is no
// number.
std::optional<basic::Date> YearsMonthDay(const QString& line, int markerPosition, int startYear, int endYear,
                                         std::optional<basic::Date> previous = std::nullopt);

// The header part of such a reader's rules for one import: the last
// "SCHEDULE" line's years, year by year, and the headers dated in page order.
class ScheduleYearsHeader {
public:
    explicit ScheduleYearsHeader(ScheduleYearsForm form = {}) : form_(std::move(form)) {}
    void HeaderLine(const QString& line);
    bool HasPeriod() const { return start_ && end_; }
    static QStringList DayMarkers();
    std::optional<basic::Date> HeaderDate(const QString& line, int position);

private:
    ScheduleYearsForm form_;
    std::optional<int> start_;
    std::optional<int> end_;
    std::optional<basic::Date> previous_;
};

} // namespace quillfare::readers
