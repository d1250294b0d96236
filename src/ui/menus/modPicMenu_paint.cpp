// Painting of owner-drawn menu items: each item is painted on the off-screen
// surface and copied to the popup in one block.
#include "ui/menus/modMain.h"
#include "ui/menus/modPicMenu.h"
#include "ui/menus/modPicMenu_state.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QPainter>
#include <QPalette>

#include <cmath>
#include <stdexcept>

namespace quillfare::modPicMenu {
namespace {

// Edge kinds and sides, as the menus use them.
constexpr int BDR_SUNKENOUTER = 2;
constexpr int BDR_RAISEDINNER = 4;
constexpr int BF_LEFT = 0x1;
constexpr int BF_TOP = 0x2;
constexpr int BF_RIGHT = 0x4;
constexpr int BF_BOTTOM = 0x8;
constexpr int BF_RECT = BF_LEFT | BF_TOP | BF_RIGHT | BF_BOTTOM;

// Pictures are placed by a position counted in twips, 15 to the pixel.
constexpr double twipsPerPixel = 15.0;

// The check glyphs: a check mark, and a bullet for a radio item.
const QString checkGlyph = QString(QChar(0x2713));
const QString radioGlyph = QString(QChar(0x25CF));

// Unpacks 0x00BBGGRR with red in the low byte: 0x00FF8000 gives red 0, green 0x80, blue 0xFF. A
// negative value, such as TranslateColor's -1, gives an invalid colour.
QColor rgb(long colour)
{
    if (colour < 0)
        return QColor();
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void fill(QPainter& dc, const Rect& r, const QColor& colour)
{
    // Empty or inverted rectangles and invalid colours draw nothing, so an unknown system colour
    // leaves the area as it was.
    if (r.right > r.left && r.bottom > r.top && colour.isValid())
        dc.fillRect(r.toQRect(), colour);
}

// A sunken edge is dark at the top and left, light at the bottom and right;
// a raised one the other way round. The bottom-right colour wins the corners.
void DrawEdge(QPainter& dc, const Rect& r, int edge, int sides)
{
    // Only BDR_SUNKENOUTER counts as sunken; any other edge value draws raised.
    const bool sunken = edge == BDR_SUNKENOUTER;
    const QColor topLeft = SysColour(sunken ? COLOR_BTNSHADOW : COLOR_3DHILIGHT);
    const QColor bottomRight = SysColour(sunken ? COLOR_3DHILIGHT : COLOR_BTNSHADOW);
    if (sides & BF_LEFT)
        fill(dc, {r.left, r.top, r.left + 1, r.bottom}, topLeft);
    if (sides & BF_TOP)
        fill(dc, {r.left, r.top, r.right, r.top + 1}, topLeft);
    if (sides & BF_RIGHT)
        fill(dc, {r.right - 1, r.top, r.right, r.bottom}, bottomRight);
    if (sides & BF_BOTTOM)
        fill(dc, {r.left, r.bottom - 1, r.right, r.bottom}, bottomRight);
}

// A picture in its disabled state: its shape embossed, light one pixel
// down and right, shadow on top.
void drawDisabledPicture(QPainter& dc, const QPixmap& picture, int x, int y)
{
    const QImage source = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    auto shape = [&source](const QColor& colour) {
        QImage out(source.size(), QImage::Format_ARGB32);
        out.fill(Qt::transparent);
        // Pixels at least half opaque take the colour and the rest stay transparent, so soft edges
        // are cut off hard.
        for (int j = 0; j < source.height(); ++j)
            for (int i = 0; i < source.width(); ++i)
                if (qAlpha(source.pixel(i, j)) >= 128)
                    out.setPixelColor(i, j, colour);
        return out;
    };
    // The light copy is drawn first so the shadow lies on top of it.
    dc.drawImage(x + 1, y + 1, shape(SysColour(COLOR_3DHILIGHT)));
    dc.drawImage(x, y, shape(SysColour(COLOR_BTNSHADOW)));
}

// The picture's corner goes where the box's centre, counted in twips,
// points; at 15 twips per pixel that is near the box's top-left corner.
void drawPicture(QPainter& dc, const Rect& box, int picture, bool disabled, int shiftX)
{
    const State& s = state();
    if (!s.imageList)
        return;
    // The centre counts the box's extent inclusively: a box from 1 to 17 gives (17 - 1 + 1) / 2 +
    // 1 = 9.
    const int x = (box.right - box.left + 1) / 2 + box.left + shiftX;
    const int y = (box.bottom - box.top + 1) / 2 + box.top;
    // Twips are turned back into pixels: x = 9 gives lround(24 / 15.0) = 2.
    const int px = int(std::lround((x + 15) / twipsPerPixel));
    const int py = int(std::lround((y + 15) / twipsPerPixel));
    if (!disabled) {
        s.imageList->Draw(dc, picture, px, py);
        return;
    }
    const QPixmap pm = s.imageList->Picture(picture);
    if (!pm.isNull())
        drawDisabledPicture(dc, pm, px, py);
}

QPalette::ColorRole roleOf(long index, bool& known)
{
    // known says whether the number maps to a palette role; only the six colour numbers declared
    // in modPicMenu.h do.
    known = true;
    switch (index) {
    case COLOR_MENU:
        return QPalette::Window;
    case COLOR_MENUTEXT:
        return QPalette::WindowText;
    case COLOR_HIGHLIGHT:
        return QPalette::Highlight;
    case COLOR_HIGHLIGHTTEXT:
        return QPalette::HighlightedText;
    case COLOR_BTNSHADOW:
        return QPalette::Dark;
    case COLOR_3DHILIGHT:
        return QPalette::Light;
    default:
        known = false;
        return QPalette::NoRole;
    }
}

} // namespace

long TranslateColor(long colour)
{
    // Bit 31 marks a system colour: its number is the low byte, and bits 8 to 30 must be clear, or
    // the result is -1.
    if (colour & long(0x80000000u)) {
        bool known = false;
        const QPalette::ColorRole role = roleOf(colour & 0xFF, known);
        if (!known || (colour & 0x7FFFFF00) != 0)
            return -1;
        // The QMenu palette's active colour is read at each call, so palette changes show at once.
        const QColor c = QApplication::palette("QMenu").color(QPalette::Active, role);
        return long(c.red()) | (long(c.green()) << 8) | (long(c.blue()) << 16);
    }
    // An RGB value must fit in 24 bits; for example, 0x1000000 gives -1.
    return colour >= 0 && colour <= 0xFFFFFF ? colour : -1;
}

QColor SysColour(long index)
{
    return rgb(TranslateColor(SystemColour(index)));
}

void DrawMenuText(QPainter& hdc, const QString& text, const Rect& rect, unsigned format, bool disabled)
{
    int flags = Qt::TextShowMnemonic;
    if (format & DT_SINGLELINE)
        flags |= Qt::TextSingleLine;
    // Without DT_VCENTER the text sits at the top, and without DT_CENTER it sits at the left.
    flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : Qt::AlignTop;
    flags |= (format & DT_CENTER) ? Qt::AlignHCenter : Qt::AlignLeft;
    const QRect r = rect.toQRect();
    if (!disabled) {
        hdc.drawText(r, flags, text);
        return;
    }
    // Disabled text is embossed like pictures, with the light copy one pixel down and right and
    // the shadow on top; the pen is left at the shadow colour, so callers set it again.
    hdc.setPen(SysColour(COLOR_3DHILIGHT));
    hdc.drawText(r.translated(1, 1), flags, text);
    hdc.setPen(SysColour(COLOR_BTNSHADOW));
    hdc.drawText(r, flags, text);
}

void GradientFillRect(QPainter& hdc, const Rect& rect, long colour1, long colour2, bool vertical)
{
    const int span = vertical ? rect.bottom - rect.top : rect.right - rect.left;
    if (span <= 0)
        return; // nothing to spread the colours over
    const QColor c1 = rgb(colour1);
    const QColor c2 = rgb(colour2);
    if (!c1.isValid() || !c2.isValid())
        return;
    auto mix = [](int a, int b, double t) { return int(std::lround((1 - t) * a + t * b)); };
    Rect strip = rect;
    // One-pixel strips are drawn from the far edge back, strip i taking t = i / span. For width 4
    // the strips from right to left get t = 1, 0.75, 0.5 and 0.25; the last pass, t = 0, clamps to
    // an empty strip that fill skips.
    for (int i = span; i >= 0; --i) {
        const double t = double(i) / span;
        if (vertical)
            strip.top = qMax(strip.bottom - 1, rect.top);
        else
            strip.left = qMax(strip.right - 1, rect.left);
        fill(hdc, strip, QColor(mix(c1.red(), c2.red(), t), mix(c1.green(), c2.green(), t),
                                mix(c1.blue(), c2.blue(), t)));
        if (vertical)
            strip.bottom = strip.top;
        else
            strip.right = strip.left;
    }
}

long DrawMenuItem(menus::DrawItemEvent* message)
{
    if (message->CtlType != menus::ODT_MENU)
        return menus::DefWindowProc(MainWindowHandle, message);
    State& s = state();
    QAction* item = message->itemID;
    // Through the menu hook, a throw here reaches cSuperClass, which logs it; HandleMenuMessage
    // has not yet set lHandled, so the window gets the message.
    if (!s.surface || !message->hDC || !message->hwndItem || !item || !message->hwndItem->actions().contains(item))
        throw std::runtime_error("menu item cannot be painted");
    const QRect rc = message->rcItem;
    const int W = rc.width();
    const int H = rc.height();

    menus::cMemDC& surface = *s.surface;
    // The surface is one pixel larger than the item each way. It never shrinks, so after a wider
    // item it stays larger, and the final copy takes only W + 1 by H + 1.
    surface.setWidth(W + 1);
    surface.setHeight(H + 1);
    QPainter* dcp = surface.hdc();
    if (!dcp)
        throw std::runtime_error("no menu surface");
    QPainter& dc = *dcp;
    dc.save(); // the surface's font and colours come back at the end
    dc.setFont(GetMenuFontHandle());
    Rect R{0, 0, W, H};
    // The whole surface is cleared to the menu colour; the item area then starts one row down
    // (R.top = 1).
    fill(dc, {0, 0, surface.Width(), surface.Height()}, SysColour(COLOR_MENU));
    R.top = 1;
    dc.setBackgroundMode(Qt::TransparentMode);

    if (item->isSeparator()) {
        Rect L = R;
        // The separator's two-pixel sunken line sits near the middle: H = 8 gives top (8 - 3) / 2
        // + 1 = 3 and bottom 5, inset 12 pixels on each side.
        L.top = (H - 3) / 2 + 1;
        L.bottom = L.top + 2;
        L.left += 12;
        L.right -= 12;
        DrawEdge(dc, L, BDR_SUNKENOUTER, BF_TOP | BF_BOTTOM);
    } else {
        const bool radio = item->isCheckable() && item->actionGroup() && item->actionGroup()->isExclusive();
        const bool disabled = !(message->itemState & QStyle::State_Enabled);
        const bool checked = item->isCheckable() && item->isChecked();
        const bool highlighted = message->itemState & QStyle::State_Selected;
        // itemData is read as a 1-based store index; outside the store, entry is null and no
        // caption or shortcut is drawn.
        const long index = message->itemData;
        const MenuItemEntry* entry =
            index >= 1 && index <= long(s.store.size()) ? &s.store[size_t(index - 1)] : nullptr;
        const int picture = PictureOf(item, entry ? entry->Text : QString());
        const bool hasPicture = picture != -1;
        // G is where the highlight starts: past the square box of side H when there is a check or
        // picture, else at 0.
        const int G = checked || hasPicture ? H : 0;

        if (highlighted && !disabled) {
            // Gradient style fills solid highlight from G to G + H, then fades from highlight to
            // the menu colour from x = H to the right edge. Raised style fills nothing here and
            // frames the item at the end.
            if (s.style == GradientStyle) {
                fill(dc, {G, 1, G + H, H}, SysColour(COLOR_HIGHLIGHT));
                GradientFillRect(dc, {H, 1, W, H}, TranslateColor(SystemColour(COLOR_HIGHLIGHT)),
                                 TranslateColor(SystemColour(COLOR_MENU)), false);
            } else if (s.style != RaisedStyle) {
                fill(dc, {G, 1, W, H}, SysColour(COLOR_HIGHLIGHT));
            }
        }
        const QColor textColour =
            SysColour(disabled ? COLOR_3DHILIGHT : highlighted ? COLOR_HIGHLIGHTTEXT : COLOR_MENUTEXT);
        dc.setPen(textColour);

        // B is the check and picture box, inset 2 pixels in raised style, with its width set one
        // less than its height: H = 20 in flat style gives top 1, bottom 20, left 1, right 1 + 20
        // - 2 = 19.
        Rect B = s.style == RaisedStyle ? Rect{R.left + 2, R.top + 2, R.right - 2, R.bottom - 2}
                                        : Rect{R.left + 1, R.top, R.right, R.bottom};
        B.right = B.left + (B.bottom - B.top + 1) - 2;

        if (checked) {
            if (!highlighted) {
                // An unhighlighted checked box gets the dotted menu and light pattern, with the
                // background opaque only while it is drawn.
                dc.setBackgroundMode(Qt::OpaqueMode);
                if (s.dottedBrush)
                    s.dottedBrush->Rectangle(dc, B.left, B.top, B.right - B.left, B.bottom - B.top, 1,
                                             menus::cDottedBrush::PATCOPY, true,
                                             SysColour(COLOR_MENU), SysColour(COLOR_3DHILIGHT));
                dc.setBackgroundMode(Qt::TransparentMode);
                dc.setPen(textColour);
            }
            DrawEdge(dc, B, BDR_SUNKENOUTER, BF_RECT);
            if (!hasPicture) {
                // Without a picture, the check or radio glyph is drawn in the larger glyph font,
                // then the menu font and text colour are set back.
                dc.setFont(GetGlyphFontHandle());
                if (highlighted)
                    dc.setPen(SysColour(COLOR_MENUTEXT));
                DrawMenuText(dc, radio ? radioGlyph : checkGlyph, B, DT_SINGLELINE | DT_VCENTER | DT_CENTER,
                             disabled);
                dc.setFont(GetMenuFontHandle());
                dc.setPen(textColour);
            } else {
                drawPicture(dc, B, picture, disabled, 0);
            }
        } else if (hasPicture) {
            if (highlighted && !disabled && s.style != RaisedStyle)
                DrawEdge(dc, B, BDR_RAISEDINNER, BF_RECT);
            drawPicture(dc, B, picture, disabled, s.style == RaisedStyle ? 2 : 0);
        }

        if (entry) {
            Rect T = R;
            // Text starts two pixels right of the H-wide box column. The shortcut starts TextWidth
            // + 8 further on, and every entry of a popup shares the widest TextWidth, so all
            // shortcuts line up.
            T.left = H + 2;
            DrawMenuText(dc, entry->Text, T, DT_SINGLELINE | DT_VCENTER, disabled);
            if (!entry->Shortcut.isEmpty()) {
                T.left += entry->TextWidth + 8;
                DrawMenuText(dc, entry->Shortcut, T, DT_SINGLELINE | DT_VCENTER, disabled);
            }
        }
        if (s.style == RaisedStyle && highlighted && !disabled)
            DrawEdge(dc, {R.left + 2, R.top, R.right - 2, R.bottom}, BDR_RAISEDINNER, BF_RECT);
    }

    // Brings back the font, pen and background mode saved above, so the next item starts from the
    // surface's own settings.
    dc.restore();
    // Copies the item block, one pixel larger than the item each way, to the item's top-left
    // corner on the popup's painter.
    message->hDC->drawImage(rc.topLeft(), surface.image(), QRect(0, 0, W + 1, H + 1));
    return 0;
}

} // namespace quillfare::modPicMenu
