/*
 * The default sink: After ignores every event, and Before passes each call unchanged to modMain's
 * menu dispatcher.
 */
#include "ui/menus/iSuperClass.h"

#include "ui/menus/modMain.h"

namespace quillfare::menus {

void iSuperClass::After(long&, QObject*, QEvent::Type, QEvent*) {}

void iSuperClass::Before(long& lHandled, long& lReturn, QObject* hWnd, QEvent::Type uMsg, QEvent* event)
{
    modMain::HandleMenuMessage(lHandled, lReturn, hWnd, uMsg, event);
}

} // namespace quillfare::menus
