#include "ui/RosterImportForms.h"

#include "app/ImportGuard.h"
#include "app/frmDienstplanRoster.h"
#include "app/frmDienstplanabfrage.h"
#include "app/frmOutlookimport.h"
#include "app/frmPause.h"
#include "app/modDispatch.h"
#include "sources/frmAirlinebrowser.h"
#include "sources/modMailSearch.h"

namespace quillfare {

void RegisterRosterImportForms()
{
    frmDienstplanRoster::Register();
    frmOutlookimport::Register();
    frmPause::Register();
    frmDienstplanabfrage::Register();
}

void ConnectImportEntryPoints()
{
    modMailSearch::mayStartImport() = [] {
        if (!ImportGuard::Busy())
            return true;
        ImportGuard::TellBusy();
        return false;
    };
    ImportGuard::AlsoBusyWhile(QStringLiteral("inbox search"), &modMailSearch::ScanRunning);
    frmAirlinebrowser::setRosterDispatch(&modDispatch::Dienstplan_wählen);
}

} // namespace quillfare
