#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The LTU calendar export, which both LTU readers (the crew-portal page and
// the PDF printout) end in: the common export with LTU's values.
namespace quillfare::airlines::ltu {

// Location "LTU", the stored times as they are, duration subjects for
// "FLD", "SIM" and "TSP" in the whole export, the hotel pick-up time and the
// stay's hotel from table Airportdata, and the category tables of the whole
// and the period export.
const calendar::ExportProfile& KalenderLtuProfile();

// The export the LTU readers end in: the profile run on the program folder's
// Roster.mdb into the default calendar.
calendar::ExportOutcome kalender();

} // namespace quillfare::airlines::ltu
