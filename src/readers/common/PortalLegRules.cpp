/*
 * Gathers the period from header lines, then hands dates to the shared month-day parser and builds
 * one airline's cell steps around a single leg state. The import calls HeaderLine on every line
 * first, HeaderDate only once HasPeriod holds, and BeforeDay and AfterWalk around each calendar
 * day.
 */
#include "readers/common/PortalLegRules.h"

namespace quillfare::readers {

// Month names, form and codes are kept by reference and must outlive these rules.
PortalLegRules::PortalLegRules(QStringList headerTops, const portal::MonthNames& months, const LegForm& form,
                               const std::vector<CodeRule>& codes)
    : headerTops_(std::move(headerTops)), months_(months), form_(form), codes_(codes)
{
}

void PortalLegRules::HeaderLine(const QString& line)
{
    const std::optional<portal::PeriodHeader> header = portal::ReadPeriodHeader(line, headerTops_);
    if (!header)
        return;
    if (header->startYear)
        periodStartYear_ = header->startYear;
    if (header->periodStart)
        rosterPeriodStart_ = header->periodStart;
}

bool PortalLegRules::HasPeriod() const
{
    return periodStartYear_ && rosterPeriodStart_;
}

QStringList PortalLegRules::DayMarkers() const
{
    return portal::DayMarkers(months_);
}

std::optional<basic::Date> PortalLegRules::HeaderDate(const QString& line, int position)
{
    // Both fields are dereferenced unchecked, so this is only valid once HasPeriod is true.
    return portal::ParseMonthDay(line, position, *periodStartYear_, *rosterPeriodStart_, months_);
}

std::vector<LineStep> PortalLegRules::CellSteps(PortalImport& io)
{
    // Carrier and transport steps come first, then leg steps, then code steps; all share legs_.
    std::vector<LineStep> steps = CarrierAndTransportSteps(io, legs_, form_);
    for (LineStep& step : LegSteps(io, legs_, form_))
        steps.push_back(std::move(step));
    for (LineStep& step : CodeSteps(io, legs_, codes_))
        steps.push_back(std::move(step));
    return steps;
}

void PortalLegRules::BeforeDay(PortalImport&)
{
    legs_.StartWalk();
}

void PortalLegRules::AfterWalk(PortalImport&)
{
    legs_.EndWalk();
}

} // namespace quillfare::readers
