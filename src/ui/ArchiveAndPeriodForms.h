#pragma once

// Makes the period dialog ("frmDienstplanzeitraum"), the archive dialog
// ("frmDienstplanAblage") and the roster-folder editor
// ("frmDienstplanAblageSetup") loadable by name, so that the core shows them
// through ui().showForm.
namespace quillfare {

void RegisterArchiveAndPeriodForms();

} // namespace quillfare
