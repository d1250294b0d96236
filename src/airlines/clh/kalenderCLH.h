#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Lufthansa CityLine calendar export: the common export with its values.
namespace quillfare::airlines::clh {

// Location "CLH", its rows queries, the duration codes "FDZ", "SIM", "TSP"
// with " Std." (a duty-period row "FDZ" shows its Dep), and the English
// category table, the same in both paths.
const calendar::ExportProfile& KalenderClhProfile();

// The export the CityLine reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderCLH();

} // namespace quillfare::airlines::clh
