#pragma once

#include <QString>
#include <QStringList>

// The roster dispatch: the one way into a roster import. The user picks a
// roster in the roster folder (form "frmDienstplanRoster", modal), the old
// work files go, the pick is copied into the program folder under the work
// file the configured airline's reader expects, and that reader runs the rest
// of the import, calendar export included.
namespace quillfare::picker {

// What the roster picker shows in its Label3 (the roster folder) and holds
// selected in its File1 list (a name without folder; empty when nothing is
// selected). The picker keeps it current; the dispatch reads it once the
// picker has closed.
struct Selection {
    QString folder;
    QString file;
};
Selection& PickerSelection();

} // namespace quillfare::picker

namespace quillfare::modDispatch {

// The work files of an import, in the program folder.
QStringList WorkFiles();

// Deletes every work file of the last import; a missing one is no error.
void DeleteWorkFiles();

// The picked roster's path: the folder, a separator and the name, without
// blanks at either end of the whole.
QString SourcePath(const QString& folder, const QString& file);

// The dispatch itself (the main window's roster button, "&Ja" of the
// waiting-rosters question, the crew-portal browser after a saved page).
// Refuses, with a message, while another import or export runs.
void Dienstplan_wählen();

// --- Waiting-rosters question ---------------------------------------------

// How many PDF rosters wait in `folder`: the files directly in it whose name
// ends in "pdf", lower case exactly. 0 for a folder that cannot be read.
int WaitingRosterCount(const QString& folder);

// The question for `count` waiting rosters in the current language (texts
// 192/193 for one, 326/194 for more, then 191 on a second line); empty for
// none.
QString WaitingRostersQuestion(int count);

} // namespace quillfare::modDispatch
