/*
 * Registers the four roster import forms and joins the inbox search, the import guard and the
 * crew-portal browser.
 */
#include "ui/RosterImportForms.h"

#include "app/ImportGuard.h"
#include "app/modDispatch.h"
#include "sources/modMailSearch.h"
#include "ui/app/frmDienstplanabfrage.h"
#include "ui/app/frmDienstplanRoster.h"
#include "ui/app/frmOutlookimport.h"
#include "ui/app/frmPause.h"
#include "ui/sources/frmAirlinebrowser.h"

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
    // A refusing hook must tell the user itself, so the guard's message is given here before
    // false.
    modMailSearch::mayStartImport() = [] {
        if (!ImportGuard::Busy())
            return true;
        ImportGuard::TellBusy();
        return false;
    };
    // The guard in turn counts a running scan as busy, so other imports refuse while it runs.
    ImportGuard::AlsoBusyWhile(QStringLiteral("inbox search"), &modMailSearch::ScanRunning);
    frmAirlinebrowser::setRosterDispatch(&modDispatch::Dienstplan_wählen);
}

} // namespace quillfare
