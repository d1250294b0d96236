#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <optional>

// The file operations of the file-system object the readers, the dispatch
// and the archive use. Failures are reported by the result, never thrown.
namespace quillfare::files {

bool FileExists(const QString& path);
bool FolderExists(const QString& path);

// Copies a file, replacing an existing target when `overwrite` is true.
// True when the target now holds a complete copy.
bool CopyFile(const QString& from, const QString& to, bool overwrite = true);

// Writes `bytes` as the file `name` directly in `folder`: into a new file of
// that folder first, which is then renamed onto `name`, so the old file stays
// whole until the new one is complete. Whatever entry carries the name is
// replaced as an entry: a link is replaced, never followed, so nothing outside
// the folder is written. False for a name that is not a plain file name, a
// name the file system refuses (too long), a folder of that name, a missing
// folder, or a write that fails; the folder is then left as it was.
bool ReplaceFileInFolder(const QString& folder, const QString& name, const QByteArray& bytes);

// The n-th name a program tries for a file it names itself, so that it never
// replaces one: n = 1 the name itself, else " (n)" before the name's first "."
// ("Roster.pdf", "Roster (2).pdf"; "page.htm" and its page folder "page" go
// to "page (2).htm" and "page (2)").
QString NumberedName(const QString& name, int n);

// True when both paths exist and name the same file or folder, links followed
// (a link to a folder and the folder itself, or one folder by two paths).
bool SameEntry(const QString& a, const QString& b);

// Deletes a file, read-only or not. A missing file is not an error: the
// result is true when no file of that name is left (a folder is not
// deleted and gives false).
bool DeleteFile(const QString& path);

// Whether `name` matches one of the wildcard patterns of `patternList`,
// separated by ";" ("*.pdf;*htm"): "*" any run of characters, "?" one
// character, compared without regard to case, as on Windows.
bool MatchesPattern(const QString& name, const QString& patternList);

// Names (without folder) of the files in `folder` that match `patternList`,
// sorted without regard to case. Folders are not listed.
QStringList ListFiles(const QString& folder, const QString& patternList);

// Names of the folders directly in `folder`, sorted without regard to case.
QStringList ListFolders(const QString& folder);

// Deletes the files in `folder` that match `patternList` (read-only ones
// too). True when none of them is left; no match is no error.
bool DeleteFiles(const QString& folder, const QString& patternList);

// The time the file was last written (local time); nothing for a missing
// file.
std::optional<QDateTime> FileDateTime(const QString& path);

// Copies a folder with everything below it into `to` (created when
// missing), replacing files of the same name when `overwrite` is true.
bool CopyFolder(const QString& from, const QString& to, bool overwrite = true);

// Deletes a folder with everything below it, read-only entries included. A
// missing folder is not an error.
bool DeleteFolder(const QString& path);

} // namespace quillfare::files
