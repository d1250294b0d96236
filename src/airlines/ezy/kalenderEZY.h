#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The easyJet calendar export: the common export with easyJet's values.
namespace quillfare::airlines::ezy {

// Location "EZY", the joined subject in both paths, the category tables of
// the whole and the period export, and the duty-time transfer's codes.
const calendar::ExportProfile& KalenderEzyProfile();

// The export the easyJet reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderEZY();

} // namespace quillfare::airlines::ezy
