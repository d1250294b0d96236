#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Pakistan International calendar export. The setting "PIA" has no
// roster reader: the export writes whatever table Dienstplan holds.
namespace quillfare::airlines::pia {

// Wizz Air's export with location "PIA", the duty-time transfer into table
// DUTYTIME before the export question, and the logbook question after the
// closing message.
const calendar::ExportProfile& KalenderPiaProfile();

calendar::ExportOutcome kalenderPIA();

} // namespace quillfare::airlines::pia
