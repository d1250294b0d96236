#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Cirrus calendar export: the common export with the Cirrus values.
namespace quillfare::airlines::rus {

// Location "C9", its rows queries, the duration codes "FLD", "SIM", "TSP"
// with " Std.", the category tables of the whole and the period export, and
// the hotel pick-up times and stays of table Airportdata.
const calendar::ExportProfile& KalenderRusProfile();

// The export the Cirrus reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderRUS();

} // namespace quillfare::airlines::rus
