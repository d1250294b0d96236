#pragma once

#include "platform/basic/Variant.h"

#include <QString>

// The text work of the crew-portal browser window: which pages are rosters,
// the name proposed for a page, and where a saved page goes. Plain functions,
// so that the window itself only wires them to the browser and the questions.
namespace quillfare::rosterpage {

// The address's ending: from its last "." to the end, in lower case; empty
// when the address has no ".". ".htm" and ".html" mark a roster page,
// ".exe/schedule" a portal's schedule page.
QString Ending(const QString& address);

// True for the endings of a page the window offers to save as a roster.
bool IsRosterPage(const QString& address);

// The name proposed for a roster page: its file name (after the last "/")
// without the last four characters, so "plan.htm" gives "plan" and
// "plan.html" gives "plan.".
QString ProposedName(const QString& address);

// The typed name made safe for a file name: path separators, ".." and control
// characters removed. Empty when nothing usable is left.
QString ConfinedName(const QString& typed);

// Where the page saved under `name` goes: `rosterFolder`/`name`.htm. Empty
// when the folder is not set or the name (after ConfinedName) is empty, so a
// typed name can never lead out of the roster folder.
QString RosterPagePath(const QString& rosterFolder, const QString& name);

// Basic-style left part: with a text delimiter, up to and including the first
// character of its first occurrence (the whole text when it does not occur);
// with a number, that many characters, rounded half to even. A negative count
// (True counts as -1) or Null throws std::invalid_argument.
QString strLeft(const QString& sString, const basic::Variant& vDelimiter);

} // namespace quillfare::rosterpage
