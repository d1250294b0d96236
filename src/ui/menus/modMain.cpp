/*
 * Keeps one cSuperClass and one iSuperClass, made by the first InstallMenuHook and never deleted,
 * and points them at MainWindowHandle for three menu messages, each seen before the window.
 * HandleMenuMessage routes those messages to modPicMenu. The popup opening prepares the popup and
 * still reaches the window. The size and paint messages are answered here and kept from the
 * window.
 */
#include "ui/menus/modMain.h"

#include "platform/log/Log.h"
#include "ui/menus/cSuperClass.h"
#include "ui/menus/iSuperClass.h"
#include "ui/menus/MenuMessages.h"
#include "ui/menus/modPicMenu.h"


namespace quillfare::modMain {
namespace {

menus::cSuperClass*& subclassSlot()
{
    static menus::cSuperClass* subclass = nullptr;
    return subclass;
}

menus::iSuperClass*& sinkSlot()
{
    static menus::iSuperClass* sink = nullptr;
    return sink;
}

} // namespace

menus::cSuperClass* MenuHookSubclass()
{
    return subclassSlot();
}

menus::iSuperClass* MenuHookSink()
{
    return sinkSlot();
}

void InstallMenuHook()
{
    if (!subclassSlot())
        subclassSlot() = new menus::cSuperClass; // lives as long as the program
    menus::cSuperClass& subclass = *subclassSlot();
    // A later main window takes the hook over from the one before.
    subclass.UnSubclass();
    // The pairs are added after UnSubclass, which empties the filter of a hooked object.
    subclass.AddMsg(menus::WM_INITMENUPOPUP, true);
    subclass.AddMsg(menus::WM_MEASUREITEM, true);
    subclass.AddMsg(menus::WM_DRAWITEM, true);
    if (!sinkSlot())
        sinkSlot() = new menus::iSuperClass;
    menus::DeliverMenuMessages(MainWindowHandle);
    if (!subclass.SubClass(MainWindowHandle, sinkSlot(), false))
        qCWarning(lcUi, "Menu hook not installed: no main window");
}

void HandleMenuMessage(long& lHandled, long& lReturn, QObject*, QEvent::Type uMsg, QEvent* event)
{
    if (uMsg == menus::WM_INITMENUPOPUP) {
        auto* message = dynamic_cast<menus::InitMenuPopupEvent*>(event);
        // The window menu's popup is not prepared, and lHandled stays 0 for every opening, so the
        // window still gets it.
        if (message && !message->windowMenu)
            modPicMenu::PrepareMenuPopup(message->hMenu);
    } else if (uMsg == menus::WM_MEASUREITEM) {
        // A size message is kept from the window even when it is not a MeasureItemEvent; lReturn
        // then stays 0.
        lHandled = 1;
        if (auto* message = dynamic_cast<menus::MeasureItemEvent*>(event))
            lReturn = modPicMenu::MeasureMenuItem(message);
    } else if (uMsg == menus::WM_DRAWITEM) {
        auto* message = dynamic_cast<menus::DrawItemEvent*>(event);
        // A paint message of any other class goes on to the window unhandled.
        if (!message)
            return;
        modPicMenu::DrawMenuItem(message);
        lReturn = 0;
        lHandled = 1;
    }
}

void ClearMenuHandles()
{
    modPicMenu::PreparedPopups().clear();
}

} // namespace quillfare::modMain
