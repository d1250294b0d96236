#include "app/frmMDI.h"
#include "ui/FormRegistry.h"
#include "ui/QtUserInterface.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfare"));

    quillfare::QtUserInterface ui;
    quillfare::setUserInterface(&ui);

    quillfare::forms::form<quillfare::frmMDI>().show();
    const int rc = QApplication::exec();
    quillfare::forms::unloadAll();
    quillfare::setUserInterface(nullptr);
    return rc;
}
