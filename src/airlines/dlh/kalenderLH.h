#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Lufthansa calendar export of the codes DLH and LCA: the common export
// with the Lufthansa values.
namespace quillfare::airlines::dlh {

// Location "LH", the rows with a date, the stored times unshifted, and the
// category tables of the whole and the period export.
const calendar::ExportProfile& KalenderLhProfile();

// The export the reader ends in for DLH and LCA: the profile run on the
// program folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderLH();

} // namespace quillfare::airlines::dlh
