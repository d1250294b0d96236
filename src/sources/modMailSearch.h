#pragma once

#include "platform/pim/MailStore.h"

#include <QDateTime>
#include <QString>

#include <functional>
#include <optional>

// The roster mail search behind the main window's menu entry "Outlook
// Posteingang überprüfen": mails in the inbox whose subject is the configured
// one give up their PDF attachments to the roster folder and are filed in the
// roster mail folder; then the waiting-rosters question follows.
namespace quillfare::modMailSearch {

// The menu entry's click: checks the airline code and the mail subject (each
// missing one is reported and opens the settings dialog), then creates the
// roster mail folder, scans the inbox and shows "frmDienstplanabfrage".
void mnudienstplan_suchen_Click();

// Adds the roster mail folder below the inbox; a folder of that name that
// exists already is left as it is.
void CreateRosterMailFolder();

// Stores "exedatum" and files every roster mail of the inbox.
void LTUdienstpläne_suchen();

// Where the main window's one-import-at-a-time rule meets the scan. Asked
// before a scan starts; false refuses the scan (whoever refuses tells the
// user). Unset: only a scan already running refuses a second one.
std::function<bool()>& mayStartImport();

// True while a scan runs, so that the other import entry points can refuse.
bool ScanRunning();

// --- the parts, for their own tests --------------------------------------------------

// "<code>-Dienstpläne" (German) or "<code>-Rosters".
QString RosterMailFolderName(const QString& airlineCode, bool german);

// "\<store>\Posteingang\<code>-Dienstpläne" or "\<store>\Inbox\<code>-Rosters".
QString DefaultRosterMailFolderPath(const QString& storeName, const QString& airlineCode, bool german);

// The folder a "\store\folder\..." path names: the first name among the
// namespace's top folders, each further one below the one before. Nothing
// when a name is not found.
std::optional<pim::MailFolder> ResolveFolderPath(const pim::MailNamespace& ns, const QString& path);

// "Dienstplan" or "Roster", then day, month, year, hour and minute of
// `received` ("Dienstplan050320070904.pdf").
QString RosterFileName(const QDateTime& received, bool german);

// Whether an attachment is a roster: its name ends in ".pdf" in any letter
// case, as a mail program shows it; a part without a name is one when it is
// declared a PDF document ("application/pdf").
bool IsRosterAttachment(const pim::MailAttachment& attachment);

// Saves `attachment` into `folder` as `fileName`, or, when a file of that name
// is there already, as "<name> (2).pdf", "<name> (3).pdf" ...; an existing
// roster is never replaced, however many there are. The path written, or
// nothing on failure.
std::optional<QString> SaveRosterAttachment(const pim::MailAttachment& attachment, const QString& folder,
    const QString& fileName);

} // namespace quillfare::modMailSearch
