#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalCrewLists.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalSchedule.h"

#include <QString>

#include <optional>
#include <vector>

// The LTU roster reader: LTU's crew portal prints the same schedule page as
// Air Berlin's (the "SCHEDULE" header, day headers such as ">Dec20" or
// ">Mrz03", the grid of positioned cells and the crew lists below it), with a
// few duty codes of its own.
namespace quillfare::airlines::ltu {

// The date of the day header whose ">" stands at `markerPosition`; nothing
// when it names no month or its day is no number.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart);

// The leg cells read as Air Berlin's do: the same carriers, transports,
// positioning carriers and aircraft hints.
const readers::LegForm& LtuLegForm();
// Air Berlin's duty and day codes, with LTU's own among them.
const std::vector<readers::CodeRule>& LtuCodes();
// The duty-period row "FDZ" from the first leg's off-block time.
readers::DutyPeriodForm LtuDutyPeriodForm();
// Crew lines mark the names by "CP" or "FO" alone.
readers::CrewListForm LtuCrewListForm();

// The rules of one import; nothing carries over to the next. The day parser
// ParseLtuRosterDay is the frame's cell walk with these values.
class LtuReader final : public readers::CellWalkRules {
public:
    LtuReader() : CellWalkRules(readers::MonthsWithMrz(), LtuLegForm(), LtuCodes()) {}
    QString AirlineCode() const override { return QStringLiteral("LTU"); }

    // The default aircraft type for "LT" and "AB" flights, then the
    // duty-period rows.
    void PostPasses(readers::PortalImport& io) override;
    std::optional<readers::CrewListForm> CrewLists() const override { return LtuCrewListForm(); }
};

// The reader procedure the roster dispatch calls for "LTU": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadLtuHtmlRoster();

} // namespace quillfare::airlines::ltu
