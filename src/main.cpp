#include "app/frmMDI.h"
#include "settings/frmPickFolder.h"
#include "settings/frmSetup.h"
#include "ui/FormRegistry.h"
#include "ui/QtUserInterface.h"
#include "ui/SingleInstance.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfare"));

    // A second start brings the running window forward and ends quietly.
    quillfare::SingleInstance instance;
    if (instance.activateRunningInstance())
        return 0;
    instance.onActivate([] {
        if (!quillfare::forms::isLoaded<quillfare::frmMDI>())
            return;
        auto& w = quillfare::forms::form<quillfare::frmMDI>();
        w.showNormal();
        w.raise();
        w.activateWindow();
    });

    quillfare::QtUserInterface ui;
    quillfare::setUserInterface(&ui);
    quillfare::frmPickFolder::Register();
    quillfare::frmSetup::Register();

    quillfare::forms::form<quillfare::frmMDI>().show();
    const int rc = QApplication::exec();
    quillfare::forms::unloadAll();
    quillfare::setUserInterface(nullptr);
    return rc;
}
