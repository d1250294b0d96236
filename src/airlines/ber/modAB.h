#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalSchedule.h"

#include <QString>

#include <optional>

// The Air Berlin roster reader: the crew-portal frame with Air Berlin's rules.
// The portal's schedule page names its period in a "SCHEDULE" header and its
// days in header cells such as ">Dec20"; the grid below carries flights,
// positioning legs, transport and duty codes, and the crew lists follow it.
namespace quillfare::airlines::ber {

// The period header and the day-header dates, as the schedule pages of the
// portal print them ("Jan" to "Dec" and the German "Mrz").
using readers::PeriodHeader;
using readers::ReadPeriodHeader;
inline std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                                basic::Date rosterPeriodStart)
{
    return readers::ParseMonthDay(line, markerPosition, periodStartYear, rosterPeriodStart, readers::MonthsWithMrz());
}

// Air Berlin's values for the carrier, transport and leg cells.
const readers::LegForm& BerLegForm();
// The duty and day codes, in the order they are tested.
const std::vector<readers::CodeRule>& BerCodes();

// The rules of one import; nothing carries over to the next. The day parser
// ParseBerRosterDay is the frame's cell walk with Air Berlin's values.
class BerReader final : public readers::CellWalkRules {
public:
    BerReader() : CellWalkRules(readers::MonthsWithMrz(), BerLegForm(), BerCodes()) {}
    QString AirlineCode() const override { return QStringLiteral("BER"); }

    // The default aircraft type for "LT" and "AB" flights, then per day the
    // crew copy and the duty-period row "FDZ" from the first leg's off-block
    // time.
    void PostPasses(readers::PortalImport& io) override;
    std::optional<readers::CrewListForm> CrewLists() const override;
};

// The duty-period pass as Air Berlin runs it.
readers::DutyPeriodForm BerDutyPeriodForm();

// The reader procedure the roster dispatch calls for "BER": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadBerRoster();

} // namespace quillfare::airlines::ber
