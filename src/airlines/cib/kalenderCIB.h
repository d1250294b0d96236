#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Condor Berlin calendar export: the common export with the Condor Berlin
// values.
namespace quillfare::airlines::cib {

// Location "CIB", the rows without a Typeac or with one beginning with "H"
// left out in both paths, the duration codes "FDZ", "SIM", "TSP" in both
// paths and one category table for both.
const calendar::ExportProfile& KalenderCibProfile();

// The export the Condor Berlin reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderCIB();

} // namespace quillfare::airlines::cib
