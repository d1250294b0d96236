/*
 * Reads the two years a "SCHEDULE" line prints and dates the day headers by them. During pass 1,
 * ScheduleYearsHeader keeps the last readable value of each year. In pass 2 it dates each header
 * through YearsMonthDay, handing on the last date it produced. The headers must therefore be dated
 * in page order for the switch to the second year to come out right.
 */
#include "readers/common/PortalYears.h"

#include "platform/basic/Basic.h"
#include "readers/common/PortalPage.h"

namespace quillfare::readers {

using portal::Cut;

namespace {

const QStringList& monthNames()
{
    static const QStringList names{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names;
}

std::optional<basic::Date> dateOf(int year, int month, int day)
{
    std::optional<basic::Date> date;
    basic::ResumeNext([&] { date = basic::DateSerial(year, month, day); });
    return date;
}

} // namespace

std::optional<ScheduleYears> ReadScheduleYears(const QString& line, const ScheduleYearsForm& form)
{
    QString t = basic::Trim(line);
    // An empty tops list accepts any line; otherwise a line holding none of them is no header.
    if (!form.tops.isEmpty() && !portal::ContainsAny(t, form.tops))
        return std::nullopt;
    if (form.nbspAsBlank)
        t = basic::Trim(t.replace(QStringLiteral("&nbsp;"), QStringLiteral(" ")));
    const int p = portal::Find(t, QStringLiteral("SCHEDULE"));
    if (p == 0)
        return std::nullopt;
    return ScheduleYears{portal::WholeNumber(Cut(t, p + form.startAt, 4)),
                         portal::WholeNumber(Cut(t, p + form.endAt, 4))};
}

std::optional<basic::Date> YearsMonthDay(const QString& line, int markerPosition, int startYear, int endYear,
                                         std::optional<basic::Date> previous)
{
    // indexOf gives -1 for an unknown or wrongly cased name, so month becomes 0.
    const int month = int(monthNames().indexOf(Cut(line, markerPosition + 1, 3))) + 1;
    if (month == 0)
        return std::nullopt;
    const std::optional<int> day = portal::WholeNumber(Cut(line, markerPosition + 4, 2));
    if (!day)
        return std::nullopt;
    // A period from December into January: its January lies in the second year.
    const int year = month == 1 && startYear != endYear ? endYear : startYear;
    // With years 2023 and 2024, ">Dec30" gives 30 Dec 2023 and ">Jan02" gives 2 Jan 2024. ">Feb01"
    // first reads as 1 Feb 2023, which lies before that 2 Jan, so the check below makes it 1 Feb
    // 2024.
    std::optional<basic::Date> date = dateOf(year, month, *day);
    // ... and so do the months after that January.
    if (date && previous && *date < *previous && startYear != endYear)
        date = dateOf(endYear, month, *day);
    return date;
}

void ScheduleYearsHeader::HeaderLine(const QString& line)
{
    const std::optional<ScheduleYears> years = ReadScheduleYears(line, form_);
    if (!years)
        return;
    if (years->start)
        start_ = years->start;
    if (years->end)
        end_ = years->end;
}

QStringList ScheduleYearsHeader::DayMarkers()
{
    QStringList markers;
    for (const QString& name : monthNames())
        markers << QLatin1Char('>') + name;
    return markers;
}

std::optional<basic::Date> ScheduleYearsHeader::HeaderDate(const QString& line, int position)
{
    if (!HasPeriod())
        return std::nullopt;
    const std::optional<basic::Date> date = YearsMonthDay(line, position, *start_, *end_, previous_);
    // previous_ moves only on a date that reads, so an unreadable header leaves the chain of
    // page-order dates intact.
    if (date)
        previous_ = date;
    return date;
}

} // namespace quillfare::readers
