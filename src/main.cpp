#include "app/frmMDI.h"
#include "app/frmSplash.h"
#include "app/frmaboutquillfare.h"
#include "app/modSprache.h"
#include "app/modStart.h"
#include "settings/frmPickFolder.h"
#include "ui/FormRegistry.h"
#include "ui/QtUserInterface.h"
#include "ui/Relabel.h"
#include "ui/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfare"));
    using namespace quillfare;

    // A second start brings the running window forward and ends quietly.
    SingleInstance instance;
    modStart::setInstanceCheck([&instance] { return instance.activateRunningInstance(); });
    instance.onActivate([] {
        if (!forms::isLoaded(QStringLiteral("frmMDI")))
            return;
        QWidget* w = forms::form(QStringLiteral("frmMDI"));
        w->showNormal();
        w->raise();
        w->activateWindow();
    });

    QtUserInterface ui;
    setUserInterface(&ui);
    // A language chosen in the settings relabels every loaded window at once.
    modSprache::setRelabelHook(&modSprache::SetLanguage);
    frmPickFolder::Register();
    frmMDI::Register();
    frmSplash::Register();
    frmaboutquillfare::Register();

    modStart::Main();
    // Main shows no window when another instance took over.
    const int rc = forms::isLoaded(QStringLiteral("frmMDI")) ? QApplication::exec() : 0;
    forms::unloadAll();
    modSprache::setRelabelHook(nullptr);
    setUserInterface(nullptr);
    return rc;
}
