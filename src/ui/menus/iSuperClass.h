#pragma once

#include <QEvent>

class QObject;

namespace quillfare::menus {

// The sink of a cSuperClass: it sees a window's chosen events before or after
// the window does. lReturn is the answer the window gives (for a message, its
// result; for any other event, 1 when the window took it); lHandled set to
// non-zero in Before keeps the event from the window.
//
// The program's own sink is this class as it stands: After does nothing and
// Before hands the menu messages to modMain::HandleMenuMessage. Tests derive
// from it to watch what arrives.
class iSuperClass {
public:
    virtual ~iSuperClass() = default;

    virtual void After(long& lReturn, QObject* hWnd, QEvent::Type uMsg, QEvent* event);
    virtual void Before(long& lHandled, long& lReturn, QObject* hWnd, QEvent::Type uMsg, QEvent* event);
};

} // namespace quillfare::menus
