#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Augsburg Airways calendar export: the common export with its values.
namespace quillfare::airlines::aub {

// Location "AUB", every row with a Typeac or a Dest (the hotel legend rows
// too), the duration codes "FLD", "SIM", "TSP" and one category table for
// both paths.
const calendar::ExportProfile& KalenderAubProfile();

// The export the Augsburg Airways reader ends in.
calendar::ExportOutcome kalenderAUB();

} // namespace quillfare::airlines::aub
