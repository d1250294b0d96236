/*
 * Turns the opening, sizing and painting of popup menu items into events sent to the owning
 * window. DeliverMenuMessages tags each popup with that window, hooks its aboutToShow and watches
 * for submenus added later. SetOwnerDraw marks an action and puts one shared proxy style on its
 * popup; for marked items that style asks the owner for size and painting, and keeps the
 * application style's result when the owner passes them to DefWindowProc.
 */
#include "ui/menus/MenuMessages.h"

#include <QAction>
#include <QActionEvent>
#include <QActionGroup>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionMenuItem>

namespace quillfare::menus {
namespace {

// Dynamic property names: on a popup, its owning window; on an action, the owner-draw flag, its
// item data, the caption key taken when it was made owner-drawn, and whether its changed signal is
// already hooked.
const char* const ownerProperty = "menuOwner";
const char* const ownerDrawProperty = "ownerDraw";
const char* const itemDataProperty = "itemData";
const char* const ownerDrawCaptionProperty = "ownerDrawCaption";
const char* const watchedProperty = "ownerDrawWatched";

QObject* ownerOf(const QMenu* popup)
{
    return popup->property(ownerProperty).value<QObject*>();
}

// What a caption change is judged by: the caption and the shortcut.
QString captionKey(const QAction* item)
{
    return item->text() + QLatin1Char('\t') + item->shortcut().toString();
}

// A popup of a menu bar (or below one) shows every shortcut; others only
// those meant for context menus. QMenu decides the same way.
bool showsShortcut(const QMenu* popup, const QAction* item)
{
    if (item->isShortcutVisibleInContextMenu())
        return true;
    const QWidget* p = popup->parentWidget();
    // Climbs through nested popups, so a submenu of a menu bar's popup also counts as being under
    // the bar.
    while (qobject_cast<const QMenu*>(p))
        p = p->parentWidget();
    return qobject_cast<const QMenuBar*>(p) != nullptr;
}

QString shortcutText(const QMenu* popup, const QAction* item)
{
    const QString text = MenuItemText(popup, item);
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    return tab < 0 ? QString() : text.mid(tab + 1);
}

// QMenu widens every item by the widest shortcut on top of the style's
// size; an owner-drawn size already holds it.
int reservedShortcutWidth(const QMenu* popup)
{
    int widest = 0;
    const QFontMetrics fm = popup->fontMetrics();
    for (const QAction* a : popup->actions())
        if (a->isVisible() && !a->isSeparator())
            widest = qMax(widest, fm.horizontalAdvance(shortcutText(popup, a)));
    return widest;
}

// The popup's item that a size request is about: QMenu's options carry no
// action, so it is found by its text and kind.
QAction* itemForSize(const QMenu* popup, const QStyleOptionMenuItem& option)
{
    // The first visible item with the same text and separator kind wins, so two identical items
    // are both measured as the first.
    const bool separator = option.menuItemType == QStyleOptionMenuItem::Separator;
    for (QAction* a : popup->actions())
        if (a->isVisible() && a->isSeparator() == separator && MenuItemText(popup, a) == option.text)
            return a;
    return nullptr;
}

// Owner-drawn items are sized and painted by their popup's owner, through
// the menu messages; every other item as the application style does it.
class OwnerDrawMenuStyle final : public QProxyStyle {
public:
    OwnerDrawMenuStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {}

    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        const QSize base = QProxyStyle::sizeFromContents(type, option, size, widget);
        const auto* popup = qobject_cast<const QMenu*>(widget);
        const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option);
        if (type != CT_MenuItem || !popup || !item)
            return base;
        QAction* action = itemForSize(popup, *item);
        QObject* owner = ownerOf(popup);
        if (!action || !owner || !IsOwnerDraw(action))
            return base;
        // QMenu adds the widest shortcut to the returned width, so the owner is offered the full
        // width and the reserve comes off its answer: with base 120 and reserve 40 the offer is
        // 160, and an owner keeping 160 gets back 120, which QMenu shows as 160.
        const int reserved = reservedShortcutWidth(popup);
        MeasureItemEvent message;
        message.hMenu = const_cast<QMenu*>(popup);
        message.itemID = action;
        message.itemWidth = base.width() + reserved;
        message.itemHeight = base.height();
        message.itemData = ItemData(action);
        QCoreApplication::sendEvent(owner, &message);
        // The owner handed the item to DefWindowProc, so its numbers are ignored.
        if (message.passedToDefault)
            return base;
        return QSize(message.itemWidth - reserved, message.itemHeight);
    }

    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override
    {
        const auto* popup = qobject_cast<const QMenu*>(widget);
        if (element == CE_MenuItem && popup) {
            // A draw option carries no action, so the item is taken to be the one under the centre
            // of the rectangle being painted.
            QAction* action = popup->actionAt(option->rect.center());
            QObject* owner = ownerOf(popup);
            if (action && owner && IsOwnerDraw(action)) {
                DrawItemEvent message;
                message.itemID = action;
                message.itemState = option->state;
                message.hwndItem = const_cast<QMenu*>(popup);
                message.hDC = painter;
                message.rcItem = option->rect;
                message.itemData = ItemData(action);
                // Saving around the send stops the pen, brush or transform the owner changes from
                // carrying into the rest of the menu's painting.
                painter->save();
                const bool answered = QCoreApplication::sendEvent(owner, &message);
                painter->restore();
                // The style draws the item itself unless the owner's event handler reported it
                // handled and did not pass it to the default.
                if (answered && !message.passedToDefault)
                    return;
            }
        }
        QProxyStyle::drawControl(element, option, painter, widget);
    }
};

QStyle* ownerDrawStyle()
{
    // One style serves all owner-drawn popups and is parented to the application; the QPointer
    // makes a new one if it was deleted.
    static QPointer<OwnerDrawMenuStyle> style;
    if (!style) {
        style = new OwnerDrawMenuStyle;
        style->setParent(QCoreApplication::instance());
    }
    return style;
}

void attach(QMenu* popup, QWidget* window);

// Menus added later to a menu bar or a popup of the window deliver too.
class MenuWatcher final : public QObject {
public:
    explicit MenuWatcher(QWidget* window) : QObject(window), window_(window) {}

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only an added action that carries a submenu matters; that submenu is attached to this
        // window.
        if (event->type() == QEvent::ActionAdded)
            if (QMenu* popup = static_cast<QActionEvent*>(event)->action()->menu<QMenu*>())
                attach(popup, window_);
        return false;
    }

private:
    QWidget* window_;
};

MenuWatcher* watcherOf(QWidget* window)
{
    // One watcher per window: an existing child watcher is reused, otherwise a new one becomes the
    // window's child.
    for (QObject* child : window->children())
        if (auto* w = dynamic_cast<MenuWatcher*>(child))
            return w;
    return new MenuWatcher(window);
}

void attach(QMenu* popup, QWidget* window)
{
    // A popup that already has an owner, this window or another, keeps its first one, which also
    // keeps repeated calls from hooking aboutToShow twice.
    if (ownerOf(popup))
        return;
    popup->setProperty(ownerProperty, QVariant::fromValue<QObject*>(window));
    popup->installEventFilter(watcherOf(window));
    QObject::connect(popup, &QMenu::aboutToShow, popup, [popup, owner = QPointer<QWidget>(window)] {
        if (!owner)
            return;
        InitMenuPopupEvent message(popup, false);
        QCoreApplication::sendEvent(owner, &message);
    });
}

} // namespace

void DeliverMenuMessages(QWidget* window)
{
    if (!window)
        return;
    MenuWatcher* watcher = watcherOf(window);
    for (QMenuBar* bar : window->findChildren<QMenuBar*>()) {
        // Removing before installing leaves one watcher filter per bar however often this runs.
        bar->removeEventFilter(watcher);
        bar->installEventFilter(watcher);
    }
    // Only popups in the window's object tree are found here; submenus added later come through
    // the watcher.
    for (QMenu* popup : window->findChildren<QMenu*>())
        attach(popup, window);
}

long DefWindowProc(QObject*, MenuMessage* message)
{
    if (message)
        message->passedToDefault = true;
    return 0;
}

bool IsOwnerDraw(const QAction* item)
{
    return item && item->property(ownerDrawProperty).toBool();
}

long ItemData(const QAction* item)
{
    return item ? item->property(itemDataProperty).value<long>() : 0;
}

void SetOwnerDraw(QMenu* popup, QAction* item, long itemData)
{
    if (!popup || !item)
        return;
    item->setProperty(ownerDrawProperty, true);
    item->setProperty(itemDataProperty, QVariant::fromValue(itemData));
    // The caption key is recorded now so that a later caption change can be told apart from other
    // changes.
    item->setProperty(ownerDrawCaptionProperty, captionKey(item));
    // The flag keeps repeated calls from connecting changed more than once.
    if (!item->property(watchedProperty).toBool()) {
        item->setProperty(watchedProperty, true);
        QObject::connect(item, &QAction::changed, item, [item] {
            // changed also fires for enabling or checking; only a different text or shortcut
            // clears the owner-draw flag.
            if (IsOwnerDraw(item) && item->property(ownerDrawCaptionProperty).toString() != captionKey(item))
                item->setProperty(ownerDrawProperty, false);
        });
    }
    if (popup->style() != ownerDrawStyle())
        popup->setStyle(ownerDrawStyle());
}

QString MenuItemText(const QMenu* popup, const QAction* item)
{
    QString text = item->text();
    // A caption that already holds a Tab keeps its own shortcut text.
    if (!text.contains(QLatin1Char('\t')) && !item->shortcut().isEmpty() && showsShortcut(popup, item))
        text += QLatin1Char('\t') + item->shortcut().toString(QKeySequence::NativeText);
    return text;
}

} // namespace quillfare::menus
