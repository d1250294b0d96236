#pragma once

#include <QEvent>
#include <QPointer>
#include <QWidget>

namespace quillfare {

// The main window, stored while it loads; the menu hook watches it.
inline QPointer<QWidget> MainWindowHandle;

} // namespace quillfare

namespace quillfare::menus {
class cSuperClass;
class iSuperClass;
} // namespace quillfare::menus

// The menu hook: the main window's menu messages reach the picture menus
// before the window's own handling.
namespace quillfare::modMain {

// Hooks MainWindowHandle for the popup-opening, item-size and item-paint
// messages. Calling it again moves the hook to the window now stored.
void InstallMenuHook();
// The sink's Before: dispatches the three messages to the picture menus.
void HandleMenuMessage(long& lHandled, long& lReturn, QObject* hWnd, QEvent::Type uMsg, QEvent* event);
// Every popup is prepared afresh the next time it opens.
void ClearMenuHandles();

// The hook's objects, made on first use and kept for the program's life.
menus::cSuperClass* MenuHookSubclass();
menus::iSuperClass* MenuHookSink();

} // namespace quillfare::modMain
