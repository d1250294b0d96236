#pragma once

// The forms of the way into a roster import, registered under their names so
// that ui().showForm(name, modal) finds them: "frmDienstplanRoster",
// "frmOutlookimport", "frmPause", "frmDienstplanabfrage". The program calls
// this once at its start, before the first import.
namespace quillfare {

void RegisterRosterImportForms();

} // namespace quillfare
