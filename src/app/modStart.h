#pragma once

#include "platform/db/Status.h"

// Program start.
namespace quillfare::modStart {

// The statement that creates table Dienstplan, the hand-over point between
// the roster readers and the calendar exports.
extern const char* const kCreateDienstplanSql;

// Creates table Dienstplan in the program folder's Roster.mdb on a connection
// of its own. It fails when the table exists already or the database cannot
// be opened; the start ignores both.
db::Status CreateDienstplanTable();

} // namespace quillfare::modStart
