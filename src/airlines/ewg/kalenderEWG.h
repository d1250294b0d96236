#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Eurowings calendar export: the common export with the Eurowings values.
namespace quillfare::airlines::ewg {

// Location "EWG", the duration codes "FLD", "SIM", "TSP" of the whole export
// and the category tables of both paths.
const calendar::ExportProfile& KalenderEwgProfile();

// The export the Eurowings reader ends in.
calendar::ExportOutcome kalenderEWG();

} // namespace quillfare::airlines::ewg
