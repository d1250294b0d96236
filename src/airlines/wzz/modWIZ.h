#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalDutyRow.h"
#include "readers/common/PortalCells.h"

#include <QString>

#include <optional>

// The Wizz Air roster reader: the crew-portal frame with Wizz Air's rules.
// The grid carries a row of daily duty hours, and the crew lists follow it.
namespace quillfare::airlines::wzz {

// modWIZ.ParseMonthDay: a day header ">Jan05" with the English month names
// only; a January day before the period start lies in the next year.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart);

// Wizz Air's values for the carrier, transport and leg cells.
const readers::LegForm& WzzLegForm();
// The duty and day codes, in the order they are tested.
const std::vector<readers::CodeRule>& WzzCodes();

// The rules of one import; nothing carries over to the next, the duty-hours
// row's height included. A "SCHEDULE" line at "top:15px;" or "top:30px;"
// names the period, the first line holding "Duty" the duty-hours row. The
// day parser ParseWzzRosterDay is the frame's walk with the duty-hours cell
// before the cell test, then the shared cell rules: carrier and transport
// cells, the leg machine with one check-in a day, the duty and day codes.
class WzzReader final : public readers::CellWalkRules {
public:
    WzzReader();
    QString AirlineCode() const override { return QStringLiteral("WZZ"); }

    void HeaderLine(const QString& line) override;
    readers::WalkForm Walk() const override;
    std::vector<readers::LineStep> PreCellSteps(readers::PortalImport& io) override;

    // The default aircraft type for "AB" flights; then the crew lists.
    void PostPasses(readers::PortalImport& io) override;
    std::optional<readers::CrewListForm> CrewLists() const override;

    const readers::portal::DutyHoursRow& dutyRow() const { return dutyRow_; }

private:
    readers::portal::DutyHoursRow dutyRow_;
};

// The reader procedure the roster dispatch calls for "WZZ": reads
// "Dienstplan.htm" and, once the table holds the roster, starts kalenderWIZ.
void ReadWzzRoster();

} // namespace quillfare::airlines::wzz
