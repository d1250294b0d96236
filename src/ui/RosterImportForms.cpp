#include "ui/RosterImportForms.h"

#include "app/frmDienstplanRoster.h"
#include "app/frmDienstplanabfrage.h"
#include "app/frmOutlookimport.h"
#include "app/frmPause.h"

namespace quillfare {

void RegisterRosterImportForms()
{
    frmDienstplanRoster::Register();
    frmOutlookimport::Register();
    frmPause::Register();
    frmDienstplanabfrage::Register();
}

} // namespace quillfare
