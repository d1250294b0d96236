#pragma once

#include "platform/pim/CalendarError.h"

#include <QString>

// The calendar layer's failures as the user reads them, in the chosen
// language.
namespace quillfare::calendar {

// What failed, the calendar file, and why where the layer knows it, e.g.
// "Die Kalenderdatei ist beschädigt und wurde nicht verändert (<file>): die
// Datei endet innerhalb von VEVENT".
QString CalendarErrorText(const pim::CalendarError& error);

// Another program's own words about the failure (libical's, the system's),
// marked as such; empty when there are none.
QString CalendarErrorQuote(const pim::CalendarError& error);

} // namespace quillfare::calendar
