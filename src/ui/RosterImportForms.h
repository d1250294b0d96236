#pragma once

// The way into a roster import, as the program sets it up once at its start.
namespace quillfare {

// Registers the forms under their names, so that ui().showForm(name, modal)
// finds them: "frmDienstplanRoster", "frmOutlookimport", "frmPause",
// "frmDienstplanabfrage".
void RegisterRosterImportForms();

// Joins the import entry points to the one-import-at-a-time guard: the inbox
// search asks the guard before it scans (and tells the user when it must
// not), a running scan keeps the guard busy, and the crew-portal browser's
// "import now" runs the roster dispatch.
void ConnectImportEntryPoints();

} // namespace quillfare
