/*
 * Only sets the main window's title from programTitle and its starting size, 640 by 120.
 */
#include "app/frmMDI.h"

#include "app/UserInterface.h"

namespace quillfare {

frmMDI::frmMDI(QWidget* parent) : QMainWindow(parent)
{
    setWindowTitle(QString::fromLatin1(programTitle));
    resize(640, 120);
}

} // namespace quillfare
