#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalCells.h"

#include <QString>

#include <optional>

// The European Air Transport roster reader: the crew-portal frame with BCS's
// rules. The page is drawn like Wizz Air's, without a duty-hours row and
// without crew lists; the rows go to the export as the cells give them.
namespace quillfare::airlines::bcs {

// modBCS.ParseMonthDay: a day header ">Jan05" with the English month names
// only; a January day before the period start lies in the next year.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart);

// BCS's values for the carrier, transport and leg cells.
const readers::LegForm& BcsLegForm();
// The duty and day codes, in the order they are tested.
const std::vector<readers::CodeRule>& BcsCodes();

// The rules of one import; nothing carries over to the next. Only a
// "SCHEDULE" line at "top:15px;" names the period. The day parser
// ParseBcsRosterDay is the frame's walk with the shared cell rules: carrier
// and transport cells, the leg machine with a check-in per leg, the duty and
// day codes.
class BcsReader final : public readers::CellWalkRules {
public:
    BcsReader();
    QString AirlineCode() const override { return QStringLiteral("BCS"); }
    readers::WalkForm Walk() const override;
};

// The reader procedure the roster dispatch calls for "BCS": reads
// "Dienstplan.htm" and, once the table holds the roster, starts kalenderBCS.
void ReadBcsRoster();

} // namespace quillfare::airlines::bcs
