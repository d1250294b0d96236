#pragma once

#include <QString>
#include <QStringList>

#include <functional>

// The roster archive, the folder "Dienstplanablage" in the program folder, and
// what moves rosters into it or deletes them: the archive dialog that ends
// every calendar export, the roster-folder editor, and the settings dialog's
// items on the "Dienstplan" page.
//
// A roster leaves the roster folder only after its copy in the archive has
// been read back complete; otherwise it stays and the user is told. The
// program never creates the archive folder: it belongs to the installation.
namespace quillfare::sources {

// Program folder + "/Dienstplanablage".
QString ArchiveFolder();

// The page folder a roster saved from a web page comes with: the part of the
// name before its first "." (all of it without a "."). Only a roster whose
// name ends in ".htm" has one; a PDF never takes a folder along, and neither
// does a name whose page folder would be empty or "." / "..".
QString PageFolderName(const QString& rosterName);
bool HasPageFolder(const QString& rosterName);

// A name that can stand for a file directly in a folder: not empty, no
// separator, not "." or "..".
bool IsPlainFileName(const QString& name);

// How a move into the archive ended.
enum class MoveResult {
    Moved,        // in the archive, gone from the roster folder
    NotCopied,    // no complete copy in the archive: nothing was deleted
    NotRemoved,   // copied, but (part of) it could not leave the roster folder
};

struct MoveOutcome {
    MoveResult result = MoveResult::NotCopied;
    QStringList left;   // NotRemoved: the paths still in the roster folder
};

// Copies `folder`/`name` into the archive and deletes it from `folder` once
// the copy is verified. With `withPageFolder`, the roster's page folder (when
// it has one, and it exists) goes the same way. An archived roster is never
// replaced: a name taken in the archive (by the roster or by its page folder)
// is archived as "name (2).pdf", "name (3).pdf" ..., the page folder alike.
MoveOutcome MoveRosterToArchive(const QString& folder, const QString& name, bool withPageFolder);

// Deletes `folder`/`name` and, for an ".htm" roster, its page folder (read-only
// entries included). True when neither is left.
bool DeleteRoster(const QString& folder, const QString& name);

// Empties the archive as the settings dialog's "delete all" does: for the
// airline code "HLF" every "*.htm" file and every folder in it, for any other
// code every "*.pdf" file. Refused (false, nothing deleted) when the roster
// folder `rosterFolder` is the archive itself, or for "HLF" lies in one of
// the archive's folders: the rosters waiting there would go with it.
bool DeleteArchivedRosters(const QString& airlineCode, const QString& rosterFolder);

// The message after a move: text 210 with the program folder on success, a
// warning naming what is left where otherwise. Shown through ui().
void ReportMove(const MoveOutcome& outcome);

// The warning of a move that copied nothing (text 431 and the archive), also
// given when "delete all" is refused.
void ReportNotArchived();

// --- The settings dialog's three items on its "Dienstplan" page -------------

// Command7: shows the roster-folder editor (form "frmDienstplanAblageSetup")
// modeless.
void ShowRosterFolderEditor();
// Label13: asks text 164; on "Yes" empties the archive for the configured
// airline (settings Combo1). Nothing is reported afterwards, unless the
// roster folder is the archive (ReportNotArchived, as a move would be).
void AskDeleteAllArchivedRosters();
// Label85: starts the roster-folder set-up program of the interface
// language from the program folder ("QuillfareSetupD" while Optdeu is set,
// else "QuillfareSetupE"), without waiting for it; a failure is only logged.
void StartRosterFolderSetup();

// Path of the set-up program StartRosterFolderSetup starts.
QString RosterFolderSetupProgram();

// How a program outside the system is started: path and argument list,
// detached; false when it could not be started. Tests replace it; an empty
// function restores the real one.
using ProgramStarter = std::function<bool(const QString& program, const QStringList& arguments)>;
void setProgramStarter(ProgramStarter starter);

} // namespace quillfare::sources
