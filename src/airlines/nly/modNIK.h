#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/PortalCells.h"
#include "readers/common/PortalDutyRow.h"

#include <QString>

#include <optional>

// The Niki roster reader: the crew-portal frame with Niki's rules. The page
// is the portal's schedule page: a "SCHEDULE" header names the period,
// header cells such as ">Dec20" the days, a row of daily duty hours runs at
// the height of its "Duty" label, and the crew lists follow the grid. The
// cells are read by easyJet's rules with Niki's carriers, codes and types.
namespace quillfare::airlines::nly {

// modNIK.ParseMonthDay: a day header ">Jan05" with the English month names
// only; a January day before the period start lies in the next year.
std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart);

// Niki's values for the carrier, transport and leg cells.
const readers::LegForm& NlyLegForm();
// The duty and day codes, in the order they are tested.
const std::vector<readers::CodeRule>& NlyCodes();

// The rules of one import; nothing carries over to the next, the duty-hours
// row's height included. The day parser ParseNlyRosterDay is the frame's
// walk with the duty-hours cell first, then the shared cell rules.
class NlyReader final : public readers::CellWalkRules {
public:
    NlyReader();
    QString AirlineCode() const override { return QStringLiteral("NLY"); }

    void HeaderLine(const QString& line) override;
    readers::WalkForm Walk() const override;
    std::vector<readers::LineStep> PreCellSteps(readers::PortalImport& io) override;

    // The default aircraft type for "AB" flights, then a check-in row per
    // duty day.
    void PostPasses(readers::PortalImport& io) override;
    std::optional<readers::CrewListForm> CrewLists() const override;

    const readers::portal::DutyHoursRow& dutyRow() const { return dutyRow_; }

private:
    readers::portal::DutyHoursRow dutyRow_;
};

// The check-in pass as Niki runs it.
readers::DutyPeriodForm NlyDutyPeriodForm();
readers::CrewListForm NlyCrewListForm();

// The reader procedure the roster dispatch calls for "NLY": reads
// "Dienstplan.htm" and, once the table holds the roster, starts kalenderNLY.
void ReadNlyRoster();

} // namespace quillfare::airlines::nly
