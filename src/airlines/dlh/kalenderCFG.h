#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Condor calendar export of the code CFG: the Lufthansa export with the
// location "CFG" and its own category tables.
namespace quillfare::airlines::dlh {

const calendar::ExportProfile& KalenderCfgProfile();

// The export the reader ends in for CFG.
calendar::ExportOutcome kalenderCFG();

} // namespace quillfare::airlines::dlh
