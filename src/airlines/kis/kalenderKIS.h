#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Contact Air calendar export: the common export with the Contact Air values.
namespace quillfare::airlines::kis {

// Location "KIS", the rows without "H" codes in the whole export, the
// duration codes "FLD", "SIM", "TSP" of the whole export and the one
// category table of both paths.
const calendar::ExportProfile& KalenderKisProfile();

// The export the Contact Air reader ends in.
calendar::ExportOutcome kalenderKIS();

} // namespace quillfare::airlines::kis
