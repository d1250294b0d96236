#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Tyrolean calendar export: the common export with the Tyrolean values.
namespace quillfare::airlines::tyr {

// Location "TYR", its rows queries, the duration codes "FDZ", "SIM", "TSP"
// with " Std.", and the category tables of the whole and the period export.
const calendar::ExportProfile& KalenderTyrProfile();

// The export the Tyrolean reader ends in. It reads table Dienstplan through a
// connection of its own to the program folder's Roster.mdb and writes the
// default calendar.
calendar::ExportOutcome kalenderTYR();

// Makes the export known by its procedure name ("kalenderTYR"), so that
// airlines::ExportFor("TYR") finds it. Called once at the program's start.
void RegisterKalenderTYR();

} // namespace quillfare::airlines::tyr
