/*
 * Registers the period dialog, the archive dialog and the roster-folder editor, each under its
 * form name.
 */
#include "ui/ArchiveAndPeriodForms.h"

#include "ui/app/frmDienstplanzeitraum.h"
#include "ui/sources/frmDienstplanAblage.h"
#include "ui/sources/frmDienstplanAblageSetup.h"

namespace quillfare {

void RegisterArchiveAndPeriodForms()
{
    frmDienstplanzeitraum::Register();
    frmDienstplanAblage::Register();
    frmDienstplanAblageSetup::Register();
}

} // namespace quillfare
