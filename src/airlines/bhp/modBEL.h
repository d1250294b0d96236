#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalSchedule.h"

#include <QString>

#include <optional>

// The BelAir roster reader: the crew-portal frame with BelAir's rules. The
// schedule page is the portal's, as Air Berlin's: a "SCHEDULE" header names
// the period, header cells such as ">Dec20" the days, the grid below carries
// flights, positioning legs, transport and duty codes, and the crew lists
// follow it. Each duty day gets a check-in and a check-out row, no
// duty-period row.
namespace quillfare::airlines::bhp {

// The date of a day-header cell ("Jan" to "Dec" and "Mrz"), as the frame's
// schedule pages read it.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart);

// BelAir's values for the carrier, transport and leg cells.
const readers::LegForm& BhpLegForm();
// The duty and day codes, in the order they are tested.
const std::vector<readers::CodeRule>& BhpCodes();

// The rules of one import; nothing carries over to the next. The day parser
// ParseBhpRosterDay is the frame's cell walk with BelAir's values.
class BhpReader final : public readers::CellWalkRules {
public:
    BhpReader() : CellWalkRules(readers::MonthsWithMrz(), BhpLegForm(), BhpCodes()) {}
    QString AirlineCode() const override { return QStringLiteral("BHP"); }

    // The default aircraft type for "LT", "AB" and "4T" flights, then per
    // duty day the check-in and check-out rows.
    void PostPasses(readers::PortalImport& io) override;
    std::optional<readers::CrewListForm> CrewLists() const override;
};

// The check-row pass as BelAir runs it.
readers::DutyPeriodForm BhpDutyPeriodForm();
readers::CrewListForm BhpCrewListForm();

// The reader procedure the roster dispatch calls for "BHP": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadBhpRoster();

} // namespace quillfare::airlines::bhp
