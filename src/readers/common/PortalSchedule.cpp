/*
 * Reads the schedule page's period header and dates its day-header cells for portals that print a
 * "SCHEDULE" line naming the period's first day. In pass 1, ScheduleRules::HeaderLine passes each
 * line to ReadHeader and keeps the latest year and start date, field by field. HasPeriod then
 * tells the frame whether both are known. In pass 2, DayMarkers gives ">" plus each month name,
 * and HeaderDate dates a marker through ParseMonthDay. The year comes from the period, and a
 * January day before the start moves a year on.
 */
#include "readers/common/PortalSchedule.h"

#include "platform/basic/Basic.h"
#include "readers/common/PortalPage.h"

namespace quillfare::readers {

using portal::Cut;
using portal::Find;

namespace {

std::optional<basic::Date> dateOf(int year, int month, int day)
{
    std::optional<basic::Date> date;
    // The result stays empty unless DateSerial's value is assigned inside ResumeNext, so callers
    // only ever test the optional.
    basic::ResumeNext([&] { date = basic::DateSerial(year, month, day); });
    return date;
}

} // namespace

const QStringList& HeaderTops()
{
    static const QStringList tops{QStringLiteral("top:15px;"), QStringLiteral("top:30px;")};
    return tops;
}

std::optional<PeriodHeader> ReadPeriodHeader(const QString& line, const QStringList& tops)
{
    const portal::SearchLine search(line);
    if (!search.contains(QStringLiteral("SCHEDULE")) || !search.containsAny(tops))
        return std::nullopt;
    // The offsets below count in this copy, where each "&nbsp;" is one blank and the ends are
    // trimmed, not in the line as read.
    QString h = line;
    h.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    h = basic::Trim(h);
    const int p = Find(h, QStringLiteral("SCHEDULE"));
    PeriodHeader header;
    const std::optional<int> year = portal::WholeNumber(Cut(h, p + 20, 4));
    const std::optional<int> month = portal::WholeNumber(Cut(h, p + 17, 2));
    const std::optional<int> day = portal::WholeNumber(Cut(h, p + 14, 2));
    // The year is kept even when the day or month does not read, so a later header line can still
    // supply the start date.
    header.startYear = year;
    if (year && month && day)
        header.periodStart = dateOf(*year, *month, *day);
    return header;
}

std::optional<PeriodHeader> ReadSchedulePeriod(const QString& line)
{
    const QString h = basic::Trim(line);
    const int p = Find(h, QStringLiteral("SCHEDULE"));
    // Find gives 0 when "SCHEDULE" is absent; there is no tops test here, so this check alone
    // turns away lines that are no header.
    if (p == 0)
        return std::nullopt;
    PeriodHeader header;
    const std::optional<int> year = portal::WholeNumber(Cut(h, p + 30, 4));
    const std::optional<int> month = portal::WholeNumber(Cut(h, p + 27, 2));
    const std::optional<int> day = portal::WholeNumber(Cut(h, p + 24, 2));
    header.startYear = year;
    if (year && month && day)
        header.periodStart = dateOf(*year, *month, *day);
    return header;
}

const MonthNames& MonthsWithMrz()
{
    // "Mrz" follows "Mar", so DayMarkers tries ">Mar" before ">Mrz"; both give month 3.
    static const MonthNames names{{"Jan", 1}, {"Feb", 2}, {"Mar", 3},  {"Mrz", 3},  {"Apr", 4},
                                  {"May", 5}, {"Jun", 6}, {"Jul", 7},  {"Aug", 8},  {"Sep", 9},
                                  {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
    return names;
}

const MonthNames& EnglishMonths()
{
    static const MonthNames names{{"Jan", 1}, {"Feb", 2}, {"Mar", 3}, {"Apr", 4},  {"May", 5},  {"Jun", 6},
                                  {"Jul", 7}, {"Aug", 8}, {"Sep", 9}, {"Oct", 10}, {"Nov", 11}, {"Dec", 12}};
    return names;
}

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart, const MonthNames& months)
{
    const QString letters = Cut(line, markerPosition + 1, 3);
    int month = 0;
    // The comparison is exact-case: ">jan05" finds no month, leaves 0 and gives nothing.
    for (const MonthName& m : months)
        if (m.name == letters)
            month = m.month;
    if (month == 0)
        return std::nullopt;
    const std::optional<int> day = portal::WholeNumber(Cut(line, markerPosition + 4, 2));
    if (!day)
        return std::nullopt;
    // With the period starting on 20 Dec 2023, ">Jan03" first reads as 3 Jan 2023, which lies
    // before the start, so it becomes 3 Jan 2024; ">Dec28" stays 28 Dec 2023.
    std::optional<basic::Date> date = dateOf(periodStartYear, month, *day);
    // A roster that runs into January: its January days lie in the next year.
    if (date && month == 1 && rosterPeriodStart > *date)
        date = dateOf(periodStartYear + 1, 1, *day);
    return date;
}

void ScheduleRules::HeaderLine(const QString& line)
{
    const std::optional<PeriodHeader> header = ReadHeader(line);
    if (!header)
        return;
    // A header whose year reads but whose date does not still replaces the year, so the two fields
    // may come from different lines.
    if (header->startYear)
        periodStartYear_ = header->startYear;
    if (header->periodStart)
        rosterPeriodStart_ = header->periodStart;
}

bool ScheduleRules::HasPeriod() const
{
    return periodStartYear_ && rosterPeriodStart_;
}

QStringList ScheduleRules::DayMarkers() const
{
    QStringList markers;
    for (const MonthName& m : months_)
        markers << QLatin1Char('>') + m.name;
    return markers;
}

std::optional<basic::Date> ScheduleRules::HeaderDate(const QString& line, int position)
{
    // Both values are dereferenced unchecked, so the frame may call this only after HasPeriod
    // returned true.
    return ParseMonthDay(line, position, *periodStartYear_, *rosterPeriodStart_, months_);
}

} // namespace quillfare::readers
