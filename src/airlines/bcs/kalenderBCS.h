#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The European Air Transport calendar export: the common export with BCS's values.
namespace quillfare::airlines::bcs {

// Location "BCS", the duration codes "FDZ", "SIM", "TSP" with " hrs.", one
// category table for both paths, and the logbook question after "No".
const calendar::ExportProfile& KalenderBcsProfile();

// The export the BCS reader ends in.
calendar::ExportOutcome kalenderBCS();

} // namespace quillfare::airlines::bcs
