#include "app/modStart.h"
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "shared/modSprache.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"
#include "ui/kit/SingleInstance.h"
#include "ui/ProgramWiring.h"

#include <QApplication>

#include <unistd.h>

int main(int argc, char* argv[])
{
    // The crew-portal browser's engine refuses to start its sandbox as root.
    if (getuid() == 0 && qEnvironmentVariableIsEmpty("QTWEBENGINE_CHROMIUM_FLAGS"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox");

    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfare"));
    using namespace quillfare;

    // A second start brings the running window forward and ends quietly.
    SingleInstance instance;
    modStart::setInstanceCheck([&instance] { return instance.activateRunningInstance(); });
    instance.onActivate([] {
        if (!forms::isLoaded(forms::frmMDI))
            return;
        QWidget* w = forms::form(forms::frmMDI);
        w->showNormal();
        w->raise();
        w->activateWindow();
    });

    QtUserInterface ui;
    setUserInterface(&ui);
    WireProgram();

    modStart::Main();
    // Main shows no window when another instance took over.
    const int rc = forms::isLoaded(forms::frmMDI) ? QApplication::exec() : 0;
    forms::unloadAll();
    modSprache::setRelabelHook(nullptr);
    setUserInterface(nullptr);
    return rc;
}
