#pragma once

#include "ui/menus/ImageList.h"
#include "ui/menus/MenuMessages.h"

#include <QColor>
#include <QFont>
#include <QHash>
#include <QPointer>
#include <QString>

#include <memory>
#include <vector>

class QAction;
class QMenu;
class QPainter;

// Picture menus: the main window's popups show each item with an optional
// picture at its left, the caption in the system's menu font, the shortcut
// further right, check marks, a highlight chosen by a style number and
// embossed disabled items. The main window sets them up; the menu hook
// (modMain) hands over the popup openings and the item size and paint
// messages.
namespace quillfare::modPicMenu {

// One item as it was when its popup was prepared.
struct MenuItemInfo {
    QPointer<QAction> wID;
    bool separator = false;
    bool radioCheck = false;
    bool ownerDraw = false;
    long itemData = 0;
};

struct MenuItemEntry {
    QPointer<QMenu> Menu;
    MenuItemInfo Info;
    QString Text;     // caption before the first Tab, "&" included
    QString Shortcut; // after the first Tab
    int TextWidth = 0;
    int ShortcutWidth = 0;
};

// Highlight styles: 1 gradient (the main window's choice), 2 raised frame,
// any other value flat.
inline constexpr int GradientStyle = 1;
inline constexpr int RaisedStyle = 2;

// Called by the main window.
void InitPicMenu();
void SetMenuStyle(int style);
void SetMenuImageList(std::shared_ptr<const menus::ImageList> imageList);
void ClearMenuPictures();
// Gives every item whose caption is `caption` picture `imageIndex` (0 takes
// it away). The picture stays with the item when its caption changes later
// (a language switch); a caption set afterwards on another item finds it too.
void SetMenuPicture(const QString& caption, int imageIndex);

// Called by the menu hook.
void PrepareMenuPopup(QMenu* hMenu);
long MeasureMenuItem(menus::MeasureItemEvent* message);
long DrawMenuItem(menus::DrawItemEvent* message);

// Inside the module, and for tests.
bool IsMenuPrepared(QMenu* hMenu);
int AddMenuItem(QMenu* hMenu, const MenuItemInfo& info, const QString& text);
void StoreMenuItem(int index, QMenu* hMenu, const MenuItemInfo& info, const QString& text);
int FindMenuItem(const QAction* commandId);
const std::vector<MenuItemEntry>& MenuItemStore();
QList<QPointer<QMenu>>& PreparedPopups();
int MenuTextHeight();
int MenuStyle();
// The menu font's description, read afresh from MenuMetrics at each call.
QFont GetMenuFont();
// The fonts the items are measured and painted with: the menu font's handle
// (MenuMetrics keeps it) and GlyphFont's, each the same font at every call.
QFont GetMenuFontHandle();
QFont GetGlyphFontHandle();
// The picture of an item: the one bound to it, else the one its entry's
// caption has; -1 for none.
int PictureOf(const QAction* item, const QString& caption);

// Painting.
// A rectangle with its right and bottom edges outside.
struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    QRect toQRect() const { return QRect(left, top, right - left, bottom - top); }
};

// System colours by number: a colour reference is an RGB value, or a
// system colour number with bit 31 set.
inline constexpr long COLOR_MENU = 4;
inline constexpr long COLOR_MENUTEXT = 7;
inline constexpr long COLOR_HIGHLIGHT = 13;
inline constexpr long COLOR_HIGHLIGHTTEXT = 14;
inline constexpr long COLOR_BTNSHADOW = 16;
inline constexpr long COLOR_3DHILIGHT = 20;
constexpr long SystemColour(long index)
{
    return long(0x80000000u) | index;
}
// The RGB value (0x00BBGGRR) of a colour reference, read afresh from the
// desktop's menu colours for a system colour; -1 when it cannot be told.
long TranslateColor(long colour);
// The same as a QColor (invalid for -1).
QColor SysColour(long index);

// DrawText format bits used by the menus.
inline constexpr unsigned DT_CENTER = 0x1;
inline constexpr unsigned DT_VCENTER = 0x4;
inline constexpr unsigned DT_SINGLELINE = 0x20;

void DrawMenuText(QPainter& hdc, const QString& text, const Rect& rect, unsigned format, bool disabled);
void GradientFillRect(QPainter& hdc, const Rect& rect, long colour1, long colour2, bool vertical);

} // namespace quillfare::modPicMenu
