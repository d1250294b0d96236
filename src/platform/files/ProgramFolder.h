#pragma once

#include <QString>

// The program folder: where Roster.mdb, the work files, pics/, Bilder/ and the
// roster archive live.
namespace quillfare::files {

// QUILLFARE_HOME when set; else the executable's folder when it holds
// Roster.mdb (build tree, portable installation); else the per-user folder,
// laid out from the installed template on first use.
QString ProgramFolder();

// Path of `name` inside the program folder.
QString ProgramFile(const QString& name);

// Copies what the per-user folder lacks from `templateDir` (never overwrites).
// Returns false when something could not be copied.
bool SeedFolder(const QString& templateDir, const QString& target);

} // namespace quillfare::files
