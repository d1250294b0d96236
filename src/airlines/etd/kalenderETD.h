#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Etihad calendar export: the common export with Etihad's values.
namespace quillfare::airlines::etd {

// Etihad's profile: the joined subject, the duration subjects "FDT", "SIM"
// and "TSP" (the period export "FDZ", "SIM" and "TSP") in " hrs.", the crew
// as the body, the hotel pick-up time of table Airportdata before the crew
// of a flight duty or transport, and a stay's hotel kept for its airport.
const calendar::ExportProfile& KalenderEtdProfile();

// The export the Etihad reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderETD();

} // namespace quillfare::airlines::etd
