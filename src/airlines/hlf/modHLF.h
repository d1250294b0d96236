#pragma once

#include "platform/basic/Date.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/ReaderSteps.h"

#include <QString>

#include <optional>

// The Hapag-Lloyd Flug roster reader. The page the portal saves is a set of
// HTML tables read line by line, never parsed as HTML: a row of day headers
// (">Dec&nbsp;2007"), one day cell per day whose lines carry one token each
// between "&nbsp;" marks and whose items end at a row of three middle dots,
// then the crew lists, each announced by a weekday line. Day cells and crew
// lists are paired with the day headers by their order on the page alone.
namespace quillfare::airlines::hlf {

// modHLF.ParseMonthDay: the date of the day header whose month tag (">Dec&")
// has its ">" at `tagPosition` of `line` (without blanks at either end): the
// month from the three letters after it, exact case; the day from the two
// characters six before it, or the one character five before it after a
// ";"; the year from the four characters ten after it. Days past a month's
// end run into the next month. Nothing when the letters name no month, a
// field is no number, or the day would lie before the line's start.
std::optional<basic::Date> ParseMonthDay(const QString& line, int tagPosition);

// The check-in pass as this reader runs it: per duty day the crew copied
// into at most 11 duty rows, latest first, and one "CheckIn" row at the
// earliest duty's Off less the check-in minutes of its kind.
readers::DutyPeriodForm HlfCheckInForm();

// The import from "Dienstplan.htm" ("Dienstplan.mht" when there is no
// ".htm"), without its calendar export. A page that cannot be read, or that
// holds no day header, is reported and leaves table Dienstplan untouched.
readers::ImportOutcome ImportHlfPage();

// The reader procedure the roster dispatch calls for "HLF": the import and,
// once the table holds the roster, the calendar export kalenderHLF.
void ReadHlfRoster();

} // namespace quillfare::airlines::hlf
