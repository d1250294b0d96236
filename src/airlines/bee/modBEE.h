#pragma once

#include "airlines/dba/modDBA.h"

#include <optional>

// The flybe roster reader: the crew-portal page in Deutsche BA's layout, read
// by Deutsche BA's rules with flybe's values (its carriers, flight numbers,
// aircraft cells and duty codes) and flybe's post passes.
namespace quillfare::airlines::bee {

// The date of a day-header cell, as Deutsche BA's page dates it.
using dba::ParseMonthDay;

// flybe's values for the carrier, transport and leg cells.
const readers::LegForm& BeeLegForm();
// The duty and day codes, in the order they are tested.
const std::vector<readers::CodeRule>& BeeCodes();
// The duty-period pass ("FDT") and the crew lists as flybe runs them.
readers::DutyPeriodForm BeeDutyPeriodForm();
readers::CrewListForm BeeCrewListForm();

// The day parser ParseBeeRosterDay is the frame's cell walk with these rules.
class BeeReader final : public dba::ScheduleGridRules {
public:
    BeeReader() : ScheduleGridRules(BeeLegForm(), BeeCodes(), BeeDutyPeriodForm(), BeeCrewListForm()) {}
    QString AirlineCode() const override { return QStringLiteral("BEE"); }
};

// The reader procedure the roster dispatch calls for "BEE": reads
// "Dienstplan.htm" and, once the table holds the roster, starts the calendar
// export.
void ReadBeeRoster();

} // namespace quillfare::airlines::bee
