#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Hapag-Lloyd Flug calendar export: the common export with its values.
namespace quillfare::airlines::hlf {

// Location "HLF", the duration codes "FDZ", "SIM", "TSP" with " Std.", the
// rows whose Dep holds "SPAN" left out, and the category tables of the
// whole and the period export.
const calendar::ExportProfile& KalenderHlfProfile();

// The export the reader ends in: the profile run on the program folder's
// Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderHLF();

} // namespace quillfare::airlines::hlf
