#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Germania calendar export: Gulf Air's profile under the location code
// "GMI" (its delete key and default category).
namespace quillfare::airlines::gmi {

const calendar::ExportProfile& KalenderGexProfile();

// The export the Germania reader ends in.
calendar::ExportOutcome kalenderGEX();

} // namespace quillfare::airlines::gmi
