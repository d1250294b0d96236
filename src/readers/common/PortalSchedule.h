#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalReader.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// The period header and day headers of the portal's schedule page, as several
// airlines' portals print them: a "SCHEDULE" line names the period's first
// day, and each day-header cell reads a month's three letters and the day
// (">Dec20"); the year comes from the period.
namespace quillfare::readers {

// The period header: a line holding "SCHEDULE" and one of `tops`. After "&nbsp;" became blanks, the period's first day stands
// at 14 characters after "SCHEDULE" (dd), its month at 17 (mm), its year at
// 20 (yyyy). Nothing when the line is no header; a field that does not read
// as a number is missing from the result.
struct PeriodHeader {
    std::optional<int> startYear;
    std::optional<basic::Date> periodStart;
};
// "top:15px;" and "top:30px;": the heights most portals print the header at.
const QStringList& HeaderTops();
std::optional<PeriodHeader> ReadPeriodHeader(const QString& line, const QStringList& tops = HeaderTops());
// The period header as other portals print it: "SCHEDULE" alone marks it,
// and "&nbsp;" stays as written, so the first day (dd) stands 24 characters
// after "SCHEDULE", its month (mm) at 27 and its year (yyyy) at 30.
std::optional<PeriodHeader> ReadSchedulePeriod(const QString& line);

// The month names of a portal's day headers, in the order they are tried,
// each with its month.
struct MonthName {
    QString name;
    int month;
};
using MonthNames = std::vector<MonthName>;
// "Jan" to "Dec" with the German "Mrz" after "Mar".
const MonthNames& MonthsWithMrz();
// "Jan" to "Dec" alone.
const MonthNames& EnglishMonths();

// The date of the day-header cell whose ">" stands at `markerPosition` of
// `line` (without blanks at either end): the month from the three letters
// after it (exact case), the day from the two characters after them (" 5",
// "5 " and "05" read as 5), the year the period's first year; a January day
// before the period start lies in the next year. Days past the month's end
// run into the next month. Nothing when the letters name no month of
// `months` or the day is no number.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart, const MonthNames& months);

// Rules whose page names its period and days this way, the header at one of
// `headerTops`; the airline adds its walk and passes.
class ScheduleRules : public PortalRules {
public:
    explicit ScheduleRules(MonthNames months, QStringList headerTops = HeaderTops())
        : months_(std::move(months)), headerTops_(std::move(headerTops))
    {
    }

    // A later header replaces an earlier one, field by field.
    void HeaderLine(const QString& line) override;
    bool HasPeriod() const override;
    // ">" and each month name.
    QStringList DayMarkers() const override;
    std::optional<basic::Date> HeaderDate(const QString& line, int position) override;

protected:
    // The header a line names, if any.
    virtual std::optional<PeriodHeader> ReadHeader(const QString& line) const
    {
        return ReadPeriodHeader(line, headerTops_);
    }

private:
    MonthNames months_;
    QStringList headerTops_;
    std::optional<int> periodStartYear_;
    std::optional<basic::Date> rosterPeriodStart_;
};

} // namespace quillfare::readers
