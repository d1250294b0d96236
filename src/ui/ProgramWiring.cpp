#include "ui/ProgramWiring.h"

#include "app/MainWindowLinks.h"
#include "app/frmMDI.h"
#include "app/frmSplash.h"
#include "app/frmaboutquillfare.h"
#include "app/modDispatch.h"
#include "app/modSprache.h"
#include "airlines/tyr/kalenderTYR.h"
#include "airlines/tyr/modTYR.h"
#include "settings/frmPickFolder.h"
#include "settings/frmSetup.h"
#include "sources/frmAirlinebrowser.h"
#include "sources/modMailSearch.h"
#include "ui/ArchiveAndPeriodForms.h"
#include "ui/FormRegistry.h"
#include "ui/Relabel.h"
#include "ui/RosterImportForms.h"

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

    modTYR::Register();
    airlines::tyr::RegisterKalenderTYR();

    auto& links = mainwindow::links();
    links.rosterImport = [] { modDispatch::Dienstplan_wählen(); };
    links.inboxSearch = [] { modMailSearch::mnudienstplan_suchen_Click(); };
    links.crewPortal = [](const QUrl& address) {
        auto& browser = forms::form<frmAirlinebrowser>();
        browser.show();
        browser.Navigate(address.toString());
    };
}

} // namespace quillfare
