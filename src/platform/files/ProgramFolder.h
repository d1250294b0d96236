#pragma once

#include <QLatin1String>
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

// The roster database; the program folder is the folder that holds it.
inline constexpr QLatin1String RosterDatabase{"Roster.mdb"};
QString RosterDatabasePath();

// The work files of an import: the picked roster as the reader expects it
// ("Dienstplan.pdf" or "Dienstplan.htm") and the converter's text.
namespace workfile {
inline constexpr QLatin1String Pdf{"Dienstplan.pdf"};
inline constexpr QLatin1String Text{"Dienstplan.txt"};
inline constexpr QLatin1String Html{"Dienstplan.htm"};
inline constexpr QLatin1String Rtf{"Dienstplan.rtf"};
// The trace file an export may write (calendar::ExportProfile::traceFile).
inline constexpr QLatin1String ExportTrace{"ErrorDienstplan.txt"};
} // namespace workfile

// Copies what the per-user folder lacks from `templateDir` (never overwrites).
// Returns false when something could not be copied.
bool SeedFolder(const QString& templateDir, const QString& target);

} // namespace quillfare::files
