#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Dragonair calendar export: the common export with the Dragonair values.
namespace quillfare::airlines::hda {

// Location "HDA", the duration codes "FDZ", "SIM", "TSP" with " Std.", the
// local-time shift, and one category table for both paths.
const calendar::ExportProfile& KalenderHdaProfile();

// The same for a performed-activities list, which is filed, never exported.
const calendar::ExportProfile& KalenderHdaActivitiesProfile();

// The export the Dragonair readers end in; `performedActivities` after the
// activities list.
calendar::ExportOutcome kalenderHDA(bool performedActivities = false);

} // namespace quillfare::airlines::hda
