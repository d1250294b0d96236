#pragma once

#include "ui/menus/cSuperClass.h"

#include <QPointer>
#include <QRect>
#include <QStyle>

class QAction;
class QMenu;
class QPainter;
class QWidget;

// The three menu messages a window receives about its popup menus, and what
// makes them arrive: a popup about to open, and the size and the painting of
// an owner-drawn item. A window whose popups deliver messages
// (DeliverMenuMessages) gets them as events; whoever answers them decides how
// owner-drawn items look. Unanswered, an item is sized and drawn as the
// application style does it.
namespace quillfare::menus {

// The event types carry the numbers of the messages they stand for.
inline constexpr QEvent::Type WM_DRAWITEM = QEvent::Type(QEvent::User + 43);
inline constexpr QEvent::Type WM_MEASUREITEM = QEvent::Type(QEvent::User + 44);
inline constexpr QEvent::Type WM_INITMENUPOPUP = QEvent::Type(QEvent::User + 279);

// Kind of control an owner-drawn item belongs to.
inline constexpr int ODT_MENU = 1;

class MenuMessage : public WindowMessage {
public:
    using WindowMessage::WindowMessage;
    // Set by DefWindowProc: the sender sizes or draws the item itself.
    bool passedToDefault = false;
};

// A popup is about to open. windowMenu: the window's own system menu (the
// program has none; kept so that the rule that leaves it alone holds).
class InitMenuPopupEvent : public MenuMessage {
public:
    InitMenuPopupEvent(QMenu* popup, bool windowMenu)
        : MenuMessage(WM_INITMENUPOPUP), hMenu(popup), windowMenu(windowMenu)
    {
    }
    QMenu* hMenu;
    bool windowMenu;
};

// The size of an owner-drawn item: the answer goes into itemWidth and
// itemHeight, which arrive preset with the application style's size.
class MeasureItemEvent : public MenuMessage {
public:
    MeasureItemEvent() : MenuMessage(WM_MEASUREITEM) {}
    int CtlType = ODT_MENU;
    QMenu* hMenu = nullptr;
    QAction* itemID = nullptr;
    int itemWidth = 0;
    int itemHeight = 0;
    long itemData = 0;
};

// Painting an owner-drawn item into rcItem of hDC, the popup's painter.
// itemState: QStyle::State_Enabled and State_Selected as the popup has them.
class DrawItemEvent : public MenuMessage {
public:
    DrawItemEvent() : MenuMessage(WM_DRAWITEM) {}
    int CtlType = ODT_MENU;
    QAction* itemID = nullptr;
    QStyle::State itemState;
    QMenu* hwndItem = nullptr;
    QPainter* hDC = nullptr;
    QRect rcItem;
    long itemData = 0;
};

// Makes the popup menus of `window` announce their opening to it, and send it
// the size and paint messages of their owner-drawn items: the popups in its
// widget tree now, and those added later to its menu bars (present now) or
// to its popups. Calling it again changes nothing.
void DeliverMenuMessages(QWidget* window);

// The window's own default answer: the sender handles the item as usual.
long DefWindowProc(QObject* hWnd, MenuMessage* message);

// The owner-draw flag and item data of a menu item. Making an item
// owner-drawn makes its popup size and draw such items through messages.
// Setting the caption of an owner-drawn item makes it a plain item again, as
// giving a menu item a new text does.
bool IsOwnerDraw(const QAction* item);
long ItemData(const QAction* item);
void SetOwnerDraw(QMenu* popup, QAction* item, long itemData);

// The item's text as the popup shows it: caption, and after a Tab the
// shortcut text when the popup shows one.
QString MenuItemText(const QMenu* popup, const QAction* item);

} // namespace quillfare::menus
