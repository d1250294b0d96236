#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

// The Blue Wings calendar export: Niki's export with Blue Wings' location,
// category tables, duty-time transfer and closing logbook question. No
// reader ends in it: a roster picked under "BWG" is copied, not read.
namespace quillfare::airlines::bwg {

const calendar::ExportProfile& KalenderBwgProfile();

calendar::ExportOutcome kalenderBWG();

} // namespace quillfare::airlines::bwg
