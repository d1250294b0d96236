#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalCrewLists.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalSchedule.h"

#include <QString>

#include <optional>

// The Deutsche BA roster reader: the crew-portal frame with Deutsche BA's
// rules. Its schedule page names the period in a "SCHEDULE" line and the days
// in header cells such as ">Dec30"; the grid below is read one cell line per
// day column, and the crew lists follow it. flybe's portal prints the same
// page, so flybe's reader is these rules with its own values.
namespace quillfare::airlines::dba {

// The date of a day-header cell ("Jan" to "Dec", no German names).
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart);

// Deutsche BA's values for the carrier, transport and leg cells.
const readers::LegForm& DbaLegForm();
// The duty and day codes (ParseDutyCodeCell), in the order they are tested.
const std::vector<readers::CodeRule>& DbaCodes();
// The duty-period pass and the crew lists as Deutsche BA runs them.
readers::DutyPeriodForm DbaDutyPeriodForm();
readers::CrewListForm DbaCrewListForm();

// The rules of the portal's page in this layout: the period from a
// "SCHEDULE" line alone, the day cursor moved on by every cell line, the cell
// walk with the airline's values, then the duty-period rows and the crew
// lists. An airline of this layout gives its values; nothing carries over
// from one import to the next.
class ScheduleGridRules : public readers::CellWalkRules {
public:
    ScheduleGridRules(const readers::LegForm& legs, const std::vector<readers::CodeRule>& codes,
                      readers::DutyPeriodForm dutyPeriod, readers::CrewListForm crew)
        : CellWalkRules(readers::EnglishMonths(), legs, codes), dutyPeriod_(std::move(dutyPeriod)),
          crew_(std::move(crew))
    {
    }

    readers::WalkForm Walk() const override;
    void PostPasses(readers::PortalImport& io) override;
    std::optional<readers::CrewListForm> CrewLists() const override { return crew_; }

protected:
    std::optional<readers::PeriodHeader> ReadHeader(const QString& line) const override
    {
        return readers::ReadSchedulePeriod(line);
    }

private:
    readers::DutyPeriodForm dutyPeriod_;
    readers::CrewListForm crew_;
};

// The day parser ParseDbaRosterDay is the frame's cell walk with these rules.
class DbaReader final : public ScheduleGridRules {
public:
    DbaReader() : ScheduleGridRules(DbaLegForm(), DbaCodes(), DbaDutyPeriodForm(), DbaCrewListForm()) {}
    QString AirlineCode() const override { return QStringLiteral("DBA"); }
};

// The reader procedure the roster dispatch calls for "DBA": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadDbaRoster();

} // namespace quillfare::airlines::dba
