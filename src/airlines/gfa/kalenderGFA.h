#pragma once

#include "calendar/CalendarExport.h"
#include "calendar/ExportProfile.h"

#include <QString>

// The Gulf Air calendar export: the common export with Gulf Air's values.
namespace quillfare::airlines::gfa {

// Gulf Air's profile for the location code `location` (its delete key and
// default category) and the procedure `procedure`: the joined subject, the
// duration subjects "FDZ", "SIM" and "TSP", the crew as the body, and the
// category tables of the whole and the period export. Germania exports with
// the same profile under its own code.
calendar::ExportProfile GulfAirProfile(const QString& location, const QString& procedure);

// The profile with location "GFA".
const calendar::ExportProfile& KalenderGfaProfile();

// The export the Gulf Air reader ends in: the profile run on the program
// folder's Roster.mdb into the default calendar.
calendar::ExportOutcome kalenderGFA();

} // namespace quillfare::airlines::gfa
