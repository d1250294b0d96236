#include "ui/ArchiveAndPeriodForms.h"

#include "app/frmDienstplanzeitraum.h"
#include "sources/frmDienstplanAblage.h"
#include "sources/frmDienstplanAblageSetup.h"

namespace quillfare {

void RegisterArchiveAndPeriodForms()
{
    frmDienstplanzeitraum::Register();
    frmDienstplanAblage::Register();
    frmDienstplanAblageSetup::Register();
}

} // namespace quillfare
