#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Ryanair calendar export: the common export with the Ryanair values.
namespace quillfare::airlines::ryr {

// Location "RYR", the duration codes of each path, the local-time shift and
// one category table for both paths.
const calendar::ExportProfile& KalenderRynProfile();

// The export the Ryanair reader ends in.
calendar::ExportOutcome kalenderRYN();

} // namespace quillfare::airlines::ryr
