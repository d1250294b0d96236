/*
 * Runs the program's one-time setup: the language relabel hook, the form registrations, the import
 * guard links, and then the main window's three actions. Each action is a closure that calls the
 * roster dispatch, the inbox search or the crew-portal browser.
 */
#include "ui/ProgramWiring.h"

#include "app/MainWindowLinks.h"
#include "app/modDispatch.h"
#include "shared/modSprache.h"
#include "sources/modMailSearch.h"
#include "ui/app/frmaboutquillfare.h"
#include "ui/app/frmMDI.h"
#include "ui/app/frmSplash.h"
#include "ui/ArchiveAndPeriodForms.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/RosterImportForms.h"
#include "ui/settings/frmPickFolder.h"
#include "ui/settings/frmSetup.h"
#include "ui/sources/frmAirlinebrowser.h"

#include <QUrl>

namespace quillfare {

void WireProgram()
{
    // A language chosen in the settings relabels every loaded window at once.
    modSprache::setRelabelHook(&modSprache::SetLanguage);

    frmPickFolder::Register();
    frmSetup::Register();
    frmMDI::Register();
    frmSplash::Register();
    frmaboutquillfare::Register();
    RegisterRosterImportForms();
    RegisterArchiveAndPeriodForms();
    ConnectImportEntryPoints();

    auto& links = mainwindow::links();
    links.rosterImport = [] { modDispatch::Dienstplan_wählen(); };
    links.inboxSearch = [] { modMailSearch::mnudienstplan_suchen_Click(); };
    // The crew-portal link shows the browser form first, then navigates it to the address, which
    // is passed on as text.
    links.crewPortal = [](const QUrl& address) {
        auto& browser = forms::form<frmAirlinebrowser>();
        browser.show();
        browser.Navigate(address.toString());
    };
}

} // namespace quillfare
