/*
 * Holds the picture-menu state (metrics, off-screen surface, glyph font, image list,
 * caption-to-picture map, item store) and prepares popups for owner drawing. Each time a popup is
 * prepared, PrepareMenuPopup appends one store entry per visible item, hands plain items their
 * 1-based index through SetOwnerDraw, and gives every entry of that popup the widest caption and
 * shortcut widths. MeasureMenuItem then sizes items from those widths. Pictures are bound to items
 * through a property and listed in boundItems so that ClearMenuPictures can undo them.
 */
#include "ui/menus/modPicMenu.h"

#include "platform/log/Log.h"
#include "ui/menus/cDottedBrush.h"
#include "ui/menus/cMemDC.h"
#include "ui/menus/cNCMetrics.h"
#include "ui/menus/modMain.h"
#include "ui/menus/modPicMenu_state.h"

#include <QAction>
#include <QActionGroup>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QIcon>
#include <QMenu>
#include <QScreen>

namespace quillfare::modPicMenu {
namespace {

// The bound picture index is kept on the QAction itself, so it follows the item through caption
// changes.
const char* const pictureProperty = "menuPicture";

// Item texts are read through a buffer of 128 characters.
constexpr int textBuffer = 128;

// Every item of the main window's popups.
QList<QAction*> mainWindowItems()
{
    QList<QAction*> items;
    if (!MainWindowHandle)
        return items;
    // An action shown in several popups is listed once, so it is bound or unbound once.
    for (QMenu* popup : MainWindowHandle->findChildren<QMenu*>())
        for (QAction* a : popup->actions())
            if (!items.contains(a))
                items << a;
    return items;
}

void bindPicture(QAction* item, int imageIndex)
{
    State& s = state();
    item->setProperty(pictureProperty, imageIndex);
    if (!s.boundItems.contains(item))
        s.boundItems << item;
    // Without an image list, or when it gives a null pixmap for the index, the icon is cleared but
    // the binding stays.
    const QPixmap picture = s.imageList ? s.imageList->Picture(imageIndex) : QPixmap();
    item->setIcon(picture.isNull() ? QIcon() : QIcon(picture));
}

void unbindPicture(QAction* item)
{
    item->setProperty(pictureProperty, QVariant());
    item->setIcon(QIcon());
    state().boundItems.removeAll(item);
}

// A popup prepared before holds an item that is plain again: its caption was
// set since (a language switch).
bool hasPlainItem(const QMenu* hMenu)
{
    // Invisible items are skipped, just as PrepareMenuPopup skips them.
    for (const QAction* a : hMenu->actions())
        if (a->isVisible() && !menus::IsOwnerDraw(a))
            return true;
    return false;
}

} // namespace

State& state()
{
    // Kept for the program's life; never destroyed after the application.
    static State* s = new State;
    return *s;
}

void InitPicMenu()
{
    State& s = state();
    s.metrics = std::make_unique<menus::cNCMetrics>();
    if (!s.metrics->GetMetrics())
        qCWarning(lcUi, "Menu metrics not read");
    s.surface = std::make_unique<menus::cMemDC>();
    const QScreen* screen = QGuiApplication::primaryScreen();
    // The surface starts as wide as the primary screen (1024 without one) and 24 high;
    // DrawMenuItem grows it further for larger items.
    s.surface->setWidth(screen ? screen->geometry().width() : 1024);
    s.surface->setHeight(24);
    // No symbol font with check glyphs is at hand here: the glyphs are drawn
    // as characters of the menu font, 1.2 times its size.
    const QFont menuFont = GetMenuFont();
    s.glyphFont = menuFont;
    // A font set in pixels reports a point size of -1, so its pixel size is scaled instead; for
    // example, 15 px becomes qRound(18.0) = 18.
    if (menuFont.pointSizeF() > 0)
        s.glyphFont.setPointSizeF(menuFont.pointSizeF() * 1.2);
    else
        s.glyphFont.setPixelSize(qRound(menuFont.pixelSize() * 1.2));
    s.glyphFont.setBold(false);
    s.glyphFont.setItalic(false);
    s.dottedBrush = std::make_unique<menus::cDottedBrush>();
    s.dottedBrush->Create();
}

void SetMenuStyle(int style)
{
    state().style = style;
}

void SetMenuImageList(std::shared_ptr<const menus::ImageList> imageList)
{
    state().imageList = std::move(imageList);
}

void ClearMenuPictures()
{
    State& s = state();
    s.pictureMap.clear();
    // The loop runs over a copy because unbindPicture removes items from boundItems; the final
    // clear drops entries whose actions are gone.
    for (const QPointer<QAction>& item : QList<QPointer<QAction>>(s.boundItems))
        if (item)
            unbindPicture(item);
    s.boundItems.clear();
}

void SetMenuPicture(const QString& caption, int imageIndex)
{
    State& s = state();
    // Any earlier picture of the caption is removed first, so index 0 leaves the caption without
    // one.
    s.pictureMap.remove(caption);
    if (imageIndex != 0)
        s.pictureMap.insert(caption, imageIndex);
    for (QAction* item : mainWindowItems()) {
        if (item->text() != caption)
            continue;
        if (imageIndex != 0)
            bindPicture(item, imageIndex);
        else
            unbindPicture(item);
    }
}

int PictureOf(const QAction* item, const QString& caption)
{
    if (item) {
        // A property never set reads as 0, which falls through to the caption map; the result is
        // -1 when the caption has no picture either.
        const int bound = item->property(pictureProperty).toInt();
        if (bound > 0)
            return bound;
    }
    return state().pictureMap.value(caption, -1);
}

bool IsMenuPrepared(QMenu* hMenu)
{
    QList<QPointer<QMenu>>& prepared = state().prepared;
    for (const QPointer<QMenu>& p : prepared)
        if (p == hMenu)
            return true;
    // The first call for a popup records it and answers false; later calls answer true until
    // ClearMenuHandles empties the list.
    prepared.append(hMenu);
    return false;
}

void StoreMenuItem(int index, QMenu* hMenu, const MenuItemInfo& info, const QString& text)
{
    // index is 1-based, and entry index - 1 must already exist.
    MenuItemEntry& entry = state().store[index - 1];
    entry.Menu = hMenu;
    entry.Info = info;
    // Only the first Tab splits: "&Open\tCtrl+O" gives Text "&Open" and Shortcut "Ctrl+O", and any
    // later Tab stays in the shortcut.
    const qsizetype tab = text.indexOf(QLatin1Char('\t'));
    if (tab < 0) {
        entry.Text = text;
        entry.Shortcut.clear();
    } else {
        entry.Text = text.left(tab);
        entry.Shortcut = text.mid(tab + 1);
    }
}

int AddMenuItem(QMenu* hMenu, const MenuItemInfo& info, const QString& text)
{
    // Entries are only ever appended, so the first is 1 and 0 is free to mean "not found" in
    // FindMenuItem.
    state().store.emplace_back();
    const int index = int(state().store.size());
    StoreMenuItem(index, hMenu, info, text);
    return index;
}

int FindMenuItem(const QAction* commandId)
{
    const std::vector<MenuItemEntry>& store = state().store;
    // The lowest index holding this action is returned; entries whose action was deleted hold null
    // and never match.
    for (size_t i = 0; i < store.size(); ++i)
        if (store[i].Info.wID && store[i].Info.wID == commandId)
            return int(i) + 1;
    return 0;
}

void PrepareMenuPopup(QMenu* hMenu)
{
    if (!hMenu)
        return;
    // IsMenuPrepared also records the popup the first time. A recorded popup is prepared again
    // only when it shows a plain item, and each such pass appends new entries.
    if (IsMenuPrepared(hMenu) && !hasPlainItem(hMenu))
        return;
    State& s = state();
    const QFontMetrics fm(GetMenuFontHandle());
    int widestText = 0;
    int widestShortcut = 0;
    for (QAction* a : hMenu->actions()) {
        if (!a->isVisible())
            continue; // not in the popup as it opens
        MenuItemInfo info;
        info.wID = a;
        info.separator = a->isSeparator();
        info.radioCheck = a->isCheckable() && a->actionGroup() && a->actionGroup()->isExclusive();
        info.ownerDraw = menus::IsOwnerDraw(a);
        info.itemData = menus::ItemData(a);
        // Captions are cut to textBuffer - 1 = 127 characters; separators get no text.
        const QString text = info.separator ? QString() : menus::MenuItemText(hMenu, a).left(textBuffer - 1);
        const int index = AddMenuItem(hMenu, info, text);
        // Items that are already owner-drawn keep the data they had; only plain items get the new
        // index.
        if (!info.ownerDraw)
            menus::SetOwnerDraw(hMenu, a, index);
        const MenuItemEntry& entry = s.store[index - 1];
        const int flags = Qt::TextSingleLine | Qt::TextShowMnemonic;
        // TextShowMnemonic turns "&" into an underline, so it adds no width; one pixel is added to
        // each measured width.
        widestText = qMax(widestText, fm.boundingRect(QRect(), flags, entry.Text).width() + 1);
        if (!entry.Shortcut.isEmpty())
            widestShortcut = qMax(widestShortcut, fm.boundingRect(QRect(), flags, entry.Shortcut).width() + 1);
        // If the popup has no visible item, textHeight keeps its earlier value.
        s.textHeight = fm.height() + 2;
    }
    // Every entry of this popup, including those from earlier preparations, gets the new widths.
    for (MenuItemEntry& entry : s.store)
        if (entry.Menu == hMenu) {
            entry.TextWidth = widestText;
            entry.ShortcutWidth = widestShortcut;
        }
}

long MeasureMenuItem(menus::MeasureItemEvent* message)
{
    if (message->CtlType != menus::ODT_MENU)
        return menus::DefWindowProc(MainWindowHandle, message);
    const int index = FindMenuItem(message->itemID);
    if (index == 0)
        return 0; // not in the store: the preset size stays
    const MenuItemEntry& entry = state().store[index - 1];
    // With a shortcut the width is text + shortcut + 38, e.g. 60 + 40 + 38 = 138; without one it
    // is 60 + 30 = 90. Separators are 8 high, and other items are textHeight + 6.
    message->itemWidth = entry.ShortcutWidth > 0 ? entry.TextWidth + entry.ShortcutWidth + 38 : entry.TextWidth + 30;
    message->itemHeight = entry.Info.separator ? 8 : state().textHeight + 6;
    return 0;
}

const std::vector<MenuItemEntry>& MenuItemStore()
{
    return state().store;
}

QList<QPointer<QMenu>>& PreparedPopups()
{
    return state().prepared;
}

int MenuTextHeight()
{
    return state().textHeight;
}

int MenuStyle()
{
    return state().style;
}

QFont GetMenuFont()
{
    const State& s = state();
    return s.metrics ? s.metrics->Font(menus::cNCMetrics::MenuFont) : QFont();
}

QFont GetMenuFontHandle()
{
    State& s = state();
    return s.metrics ? s.metrics->FontHandle(menus::cNCMetrics::MenuFont) : QFont();
}

QFont GetGlyphFontHandle()
{
    return state().glyphFont;
}

} // namespace quillfare::modPicMenu
