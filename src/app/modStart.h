#pragma once

#include "platform/db/Status.h"

#include <functional>

// Program start.
namespace quillfare::modStart {

// Creates table Dienstplan (readers/common/RosterRow.h), the hand-over point
// between the roster readers and the calendar exports, in the program folder's
// Roster.mdb on a connection of its own. It fails when the table exists already or the database cannot
// be opened; the start ignores both.
db::Status CreateDienstplanTable();

// The program's start: when another instance runs, bring it forward and end;
// otherwise make sure table Dienstplan exists ("Database not found!" when
// Roster.mdb is missing) and show the main window "frmMDI". The program then
// lives as long as one of its windows is shown.
void Main();

// Asks a running instance to come forward; true when one did (this start then
// ends). Installed by the program; unset, every start runs.
using InstanceCheck = std::function<bool()>;
void setInstanceCheck(InstanceCheck check);

} // namespace quillfare::modStart
