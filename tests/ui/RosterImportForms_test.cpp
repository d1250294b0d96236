/*
 * Checks that RegisterRosterImportForms registers the four import forms by name. It also checks
 * that while an ImportGuard is held, the inbox search refuses to start with message 403, and that
 * it is allowed again once the guard's scope ends. The second test connects the entry points
 * itself and clears the hooks afterwards.
 */
#include "app/ImportGuard.h"
#include "platform/dialogs/FormNames.h"
#include "shared/modSprache.h"
#include "sources/modMailSearch.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/kit/FormRegistry.h"
#include "ui/RosterImportForms.h"
#include "ui/sources/frmAirlinebrowser.h"

#include <gtest/gtest.h>

using namespace quillfare;

TEST(RosterImportForms, EveryFormIsKnownByItsName)
{
    RegisterRosterImportForms();
    for (QLatin1StringView name :
         {forms::frmDienstplanRoster, forms::frmOutlookimport, forms::frmPause, forms::frmDienstplanabfrage})
        EXPECT_TRUE(forms::isRegistered(name)) << name.data();
}

TEST(RosterImportForms, TheInboxSearchIsRefusedWhileAnImportRuns)
{
    test::TestEnvironment env;
    test::ScriptedUserInterface script;
    modSprache::setLanguageOffset(0);
    ConnectImportEntryPoints();
    {
        ImportGuard running(QStringLiteral("roster import"));
        script.expectMessage(modSprache::Text(403));
        // Refused before it looks at any setting or mail.
        modMailSearch::mnudienstplan_suchen_Click();
        EXPECT_EQ(script.asked().size(), 1u);
    }
    // With the guard's scope ended, the check installed by ConnectImportEntryPoints answers true
    // and asks nothing.
    EXPECT_TRUE(modMailSearch::mayStartImport()()) << "free again once the import has ended";
    EXPECT_EQ(script.asked().size(), 1u);

    // These hooks are cleared so that later tests in this program start without the entry points
    // connected here.
    modMailSearch::mayStartImport() = nullptr;
    ImportGuard::AlsoBusyWhile(QStringLiteral("inbox search"), {});
    frmAirlinebrowser::setRosterDispatch(nullptr);
}
