/*
 * Checks the picture menu module on a main window of its own: item sizes, how captions split into
 * text and shortcut, when popups are prepared, pictures kept per caption, item painting in the
 * gradient, flat and raised styles, the gradient fill itself and the translation of colour values.
 * SetUp installs the menu hook with a one-picture image list, a solid red 16 × 16, so a painted
 * picture is found by its colour, and clears pictures and prepared popups left from before.
 * TearDown hides every popup and restores the gradient style. Each test opens popups through
 * popup() so the hook prepares them before their geometry and pixels are read.
 */
#include "ui/menus/ImageList.h"
#include "ui/menus/MenuMessages.h"
#include "ui/menus/modMain.h"
#include "ui/menus/modPicMenu.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::modPicMenu;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

QColor sys(long index)
{
    return SysColour(index);
}

// A window of its own with the picture menus installed on it.
class PictureMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        window.menuBar(); // the window's menu bar, before the hook
        // The hook works on the window named by MainWindowHandle, so that is set before
        // InstallMenuHook.
        MainWindowHandle = &window;
        InitPicMenu();
        SetMenuStyle(GradientStyle);
        modMain::InstallMenuHook();
        // The one picture is solid (200, 0, 0); SetMenuPicture refers to it as 1, and the painting
        // test finds it by that colour.
        auto pictures = std::make_shared<menus::ImageList>(QSize(16, 16));
        QPixmap red(16, 16);
        red.fill(QColor(200, 0, 0));
        pictures->Add(red);
        SetMenuImageList(pictures);
        // Pictures and prepared popups left from earlier are cleared so each test starts with
        // none.
        ClearMenuPictures();
        modMain::ClearMenuHandles();
    }

    void TearDown() override
    {
        for (QMenu* m : window.findChildren<QMenu*>())
            m->hide();
        SetMenuStyle(GradientStyle);
    }

    QMenu* menu(const char* title) { return window.menuBar()->addMenu(s(title)); }

    // Opens the popup as the user would (so the hook hears of it) and
    // returns what it shows.
    static QImage open(QMenu* popup, QAction* active = nullptr)
    {
        // Hidden after the grab so the next open() starts from a closed popup.
        popup->popup(QPoint(50, 50));
        popup->setActiveAction(active);
        QImage shown = popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
        popup->hide();
        return shown;
    }

    // The entries the last preparation of `popup` made.
    static std::vector<MenuItemEntry> entriesOf(QMenu* popup)
    {
        // Collects every store entry whose Menu is popup, from every preparation, in store order;
        // after a second preparation it returns both sets.
        std::vector<MenuItemEntry> result;
        for (const MenuItemEntry& e : MenuItemStore())
            if (e.Menu == popup)
                result.push_back(e);
        return result;
    }

    static int textWidth(const QString& text)
    {
        // One line with mnemonic handling, plus one pixel: "&Eins" is measured as "Eins" with its
        // underline, the ampersand taking no width.
        return QFontMetrics(GetMenuFont()).boundingRect(QRect(), Qt::TextSingleLine | Qt::TextShowMnemonic, text).width() +
               1;
    }

    QMainWindow window;
};

TEST_F(PictureMenus, ItemsAreAsWideAsTheWidestTextAndAsHighAsALine)
{
    QMenu* plain = menu("&Plain");
    QAction* a = plain->addAction(s("&Eins"));
    QAction* b = plain->addAction(s("Ein viel längerer Eintrag"));
    QAction* line = plain->addSeparator();
    plain->addAction(s("Drei")); // a separator at the end is not shown
    QMenu* keyed = menu("&Keyed");
    QAction* c = keyed->addAction(s("&Setup"));
    c->setShortcut(QKeySequence(s("Ctrl+S")));
    QAction* d = keyed->addAction(s("Info"));
    open(plain);
    open(keyed);

    // MenuTextHeight is the line height plus 2; items are the line height plus 8 high, and a
    // separator is 8 high.
    const int lineHeight = QFontMetrics(GetMenuFont()).height();
    EXPECT_EQ(MenuTextHeight(), lineHeight + 2);
    // The widest caption sets the width of every item in its popup: b's text plus 30 in the plain
    // one, and c's text plus the shortcut plus 38 in the keyed one.
    const int plainWidth = textWidth(b->text()) + 30;
    const int shortcutWidth = textWidth(s("Ctrl+S"));
    const int keyedWidth = textWidth(c->text()) + shortcutWidth + 38;
    struct Case {
        QMenu* popup;
        QAction* item;
        QSize size;
    };
    for (const Case& k : {Case{plain, a, {plainWidth, lineHeight + 8}}, Case{plain, b, {plainWidth, lineHeight + 8}},
                          Case{plain, line, {plainWidth, 8}}, Case{keyed, c, {keyedWidth, lineHeight + 8}},
                          Case{keyed, d, {keyedWidth, lineHeight + 8}}}) {
        SCOPED_TRACE(k.item->text().toStdString());
        EXPECT_EQ(k.popup->actionGeometry(k.item).size(), k.size);
    }
    // Every entry of the keyed popup records the same shortcut width, Info's too though it has
    // none; in the plain popup all record 0.
    for (const MenuItemEntry& e : entriesOf(keyed))
        EXPECT_EQ(e.ShortcutWidth, shortcutWidth);
    for (const MenuItemEntry& e : entriesOf(plain))
        EXPECT_EQ(e.ShortcutWidth, 0);
}

TEST_F(PictureMenus, CaptionAndShortcutAreSplitAtTheFirstTab)
{
    QMenu* popup = menu("&Texts");
    // The shortcut set on the action is expected as the shortcut part, later tabs stay in the
    // shortcut, an empty caption gives two empty parts, and a 200-character caption is cut to 127.
    popup->addAction(s("&Setup"))->setShortcut(QKeySequence(s("Ctrl+S")));
    popup->addAction(s("Links\tRechts\tmehr"));
    popup->addAction(QString());
    popup->addAction(QString(200, QLatin1Char('x')));
    open(popup);
    const std::vector<MenuItemEntry> entries = entriesOf(popup);
    ASSERT_EQ(entries.size(), 4u);
    EXPECT_EQ(entries[0].Text, s("&Setup"));
    EXPECT_EQ(entries[0].Shortcut, s("Ctrl+S"));
    EXPECT_EQ(entries[1].Text, s("Links"));
    EXPECT_EQ(entries[1].Shortcut, s("Rechts\tmehr"));
    EXPECT_EQ(entries[2].Text, QString());
    EXPECT_EQ(entries[2].Shortcut, QString());
    EXPECT_EQ(entries[3].Text, QString(127, QLatin1Char('x')));
}

TEST_F(PictureMenus, APopupIsPreparedOnceUntilItsHandlesAreCleared)
{
    QMenu* popup = menu("&Once");
    popup->addAction(s("Eins"));
    popup->addAction(s("Zwei"));
    // Opened twice, prepared once: two entries for the two items; after ClearMenuHandles the next
    // opening adds two more.
    open(popup);
    open(popup);
    EXPECT_EQ(entriesOf(popup).size(), 2u);
    modMain::ClearMenuHandles();
    open(popup);
    EXPECT_EQ(entriesOf(popup).size(), 4u);
}

TEST_F(PictureMenus, APictureFollowsItsItemThroughACaptionChange)
{
    QMenu* popup = menu("&Bild");
    QAction* item = popup->addAction(s("Posteingang"));
    // A later SetMenuPicture for the same caption replaces the earlier index, 2 by 1, and gives
    // the item an icon.
    SetMenuPicture(s("Posteingang"), 2);
    SetMenuPicture(s("Posteingang"), 1);
    EXPECT_EQ(PictureOf(item, s("Posteingang")), 1);
    EXPECT_FALSE(item->icon().isNull());
    open(popup);

    // Changing the text makes the item plain again until the next opening prepares it under the
    // new caption and measures it anew.
    item->setText(s("Inbox, a much longer caption"));
    EXPECT_FALSE(menus::IsOwnerDraw(item)); // a plain item again
    open(popup);
    EXPECT_TRUE(menus::IsOwnerDraw(item));
    EXPECT_EQ(entriesOf(popup).back().Text, s("Inbox, a much longer caption"));
    EXPECT_EQ(popup->actionGeometry(item).width(), textWidth(item->text()) + 30);
    EXPECT_EQ(PictureOf(item, item->text()), 1);

    // Index 0 removes the picture: PictureOf then gives −1 and the icon is cleared.
    SetMenuPicture(s("Inbox, a much longer caption"), 0);
    EXPECT_EQ(PictureOf(item, item->text()), -1);
    EXPECT_TRUE(item->icon().isNull());
}

TEST_F(PictureMenus, ItemPainting)
{
    QMenu* popup = menu("&Malen");
    QAction* pictured = popup->addAction(s("Mit Bild"));
    QAction* plain = popup->addAction(s("Ohne Bild"));
    QAction* line = popup->addSeparator();
    QAction* checked = popup->addAction(s("Markiert"));
    checked->setCheckable(true);
    checked->setChecked(true);
    SetMenuPicture(s("Mit Bild"), 1);

    const QColor menuColour = sys(COLOR_MENU);
    const QColor highlight = sys(COLOR_HIGHLIGHT);
    // Reads row y of r from left to right, so index x is the pixel x columns in from the item's
    // left edge.
    auto columns = [](const QImage& img, QRect r, int y) {
        std::vector<QColor> out;
        for (int x = r.left(); x <= r.right(); ++x)
            out.push_back(img.pixelColor(x, y));
        return out;
    };

    {
        SCOPED_TRACE("highlighted without picture: solid over the first H pixels, then the gradient");
        const QImage img = open(popup, plain);
        const QRect r = popup->actionGeometry(plain);
        const int H = r.height();
        const std::vector<QColor> row = columns(img, r, r.top() + 1);
        // For this item without a picture the first H columns are solid highlight, and the last
        // pixel of the row is the menu colour.
        for (int x = 0; x < H; ++x)
            EXPECT_EQ(row[x], highlight) << x;
        EXPECT_EQ(row.back(), menuColour);
        // The row above the item's first painted row keeps the menu colour.
        EXPECT_EQ(img.pixelColor(r.left() + 3, r.top()), menuColour);
        // Caption from H + 2 on: nothing of it left of that.
        for (int y = r.top() + 2; y < r.bottom(); ++y)
            for (int x = H; x < H + 2; ++x)
                EXPECT_NE(img.pixelColor(r.left() + x, y), sys(COLOR_HIGHLIGHTTEXT)) << x << "," << y;
    }
    {
        SCOPED_TRACE("highlighted with picture: column keeps the menu colour, picture in a raised box");
        const QImage img = open(popup, pictured);
        const QRect r = popup->actionGeometry(pictured);
        const int H = r.height();
        // The red picture covers (2, 2) to (17, 17) of the item, 16 pixels each way.
        EXPECT_EQ(img.pixelColor(r.left() + 2, r.top() + 2), QColor(200, 0, 0));
        EXPECT_EQ(img.pixelColor(r.left() + 17, r.top() + 17), QColor(200, 0, 0));
        EXPECT_EQ(img.pixelColor(r.left() + 1, r.top() + 1), sys(COLOR_3DHILIGHT));      // box top-left
        EXPECT_EQ(img.pixelColor(r.left() + H - 2, r.top() + H - 1), sys(COLOR_BTNSHADOW)); // bottom-right
        for (int y = r.top(); y <= r.bottom(); ++y)
            for (int x = 0; x < H; ++x)
                EXPECT_NE(img.pixelColor(r.left() + x, y), highlight);
        // Right of the column the gradient begins at once, so the pixel at H is no longer the menu
        // colour.
        EXPECT_NE(img.pixelColor(r.left() + H, r.top() + 1), menuColour);
    }
    {
        SCOPED_TRACE("separator: an etched line on rows 3 and 4, 12 pixels in from either side");
        const QImage img = open(popup);
        const QRect r = popup->actionGeometry(line);
        ASSERT_EQ(r.height(), 8);
        // A shadow row at y 3 over a light row at y 4, running from 12 in on the left to 12 in on
        // the right; 11 in, and the rows above and below, stay in the menu colour.
        EXPECT_EQ(img.pixelColor(r.left() + 12, r.top() + 3), sys(COLOR_BTNSHADOW));
        EXPECT_EQ(img.pixelColor(r.left() + 12, r.top() + 4), sys(COLOR_3DHILIGHT));
        EXPECT_EQ(img.pixelColor(r.right() - 12, r.top() + 4), sys(COLOR_3DHILIGHT));
        EXPECT_EQ(img.pixelColor(r.left() + 11, r.top() + 3), menuColour);
        EXPECT_EQ(img.pixelColor(r.right() - 11, r.top() + 3), menuColour);
        EXPECT_EQ(img.pixelColor(r.left() + 12, r.top() + 2), menuColour);
        EXPECT_EQ(img.pixelColor(r.left() + 12, r.top() + 5), menuColour);

        SCOPED_TRACE("checked, not highlighted: dotted box, sunken");
        const QRect c = popup->actionGeometry(checked);
        const int H = c.height();
        // The checked box is sunken, shadow at the top-left and light at the bottom-right, the
        // reverse of the raised picture box.
        EXPECT_EQ(img.pixelColor(c.left() + 1, c.top() + 1), sys(COLOR_BTNSHADOW));
        EXPECT_EQ(img.pixelColor(c.left() + H - 2, c.top() + H - 1), sys(COLOR_3DHILIGHT));
        // Inside the box, clear of the glyph: the checkerboard.
        const QPoint p = c.topLeft() + QPoint(2, 2);
        const QColor here = img.pixelColor(p);
        const QColor right = img.pixelColor(p + QPoint(1, 0));
        // Either phase of the checkerboard may fall at (2, 2), so both orders are accepted, and
        // the diagonal neighbour must match.
        EXPECT_TRUE((here == sys(COLOR_3DHILIGHT) && right == menuColour) ||
                    (here == menuColour && right == sys(COLOR_3DHILIGHT)));
        EXPECT_EQ(img.pixelColor(p + QPoint(1, 1)), here);
    }
    {
        SCOPED_TRACE("flat style: solid highlight from the glyph column to the right edge");
        // Style 0 is flat: the highlight covers the whole row, the picture column included.
        SetMenuStyle(0);
        const QImage img = open(popup, plain);
        const QRect r = popup->actionGeometry(plain);
        EXPECT_EQ(img.pixelColor(r.left(), r.top() + 1), highlight);
        EXPECT_EQ(img.pixelColor(r.right(), r.top() + 1), highlight);
        // The raised style puts light at (2, 1) and leaves (5, 3) in the menu colour; TearDown
        // returns to the gradient.
        SetMenuStyle(RaisedStyle);
        const QImage raised = open(popup, plain);
        EXPECT_EQ(raised.pixelColor(r.left() + 2, r.top() + 1), sys(COLOR_3DHILIGHT));
        EXPECT_EQ(raised.pixelColor(r.left() + 5, r.top() + 3), menuColour);
    }
}

TEST(GradientFillRect, StripsRunFromAlmostTheFirstColourToTheSecond)
{
    const long c1 = 0x000000FF; // red
    const long c2 = 0x00FF0000; // blue
    QImage img(20, 6, QImage::Format_RGB32);
    img.fill(Qt::green);
    {
        QPainter p(&img);
        // The rectangle reads as left 2, top 1, right 12, bottom 5 with the right and bottom edges
        // left out: it paints x 2 to 11 and y 1 to 4, a span of 10.
        GradientFillRect(p, {2, 1, 12, 5}, c1, c2, false);
    }
    // The strip d pixels after the near edge has t = (d + 1) / span.
    for (int d = 0; d < 10; ++d) {
        // The last strip, d = 9, has t = 1 and is pure blue, while the first, d = 0, has t = 0.1
        // and so is never pure red.
        const double t = (d + 1) / 10.0;
        EXPECT_EQ(img.pixelColor(2 + d, 3), QColor(int(std::lround((1 - t) * 255)), 0, int(std::lround(t * 255))))
            << d;
    }
    EXPECT_EQ(img.pixelColor(1, 3), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(12, 3), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(5, 0), QColor(Qt::green));
    EXPECT_EQ(img.pixelColor(5, 5), QColor(Qt::green));

    QImage down(4, 10, QImage::Format_RGB32);
    down.fill(Qt::green);
    {
        QPainter p(&down);
        GradientFillRect(p, {0, 0, 4, 4}, c1, c2, true);
        GradientFillRect(p, {0, 6, 4, 6}, c1, c2, true); // no span: nothing
    }
    // Vertically the span is 4 rows, so row 0 has t = 1/4: red 255 × 0.75 = 191.25, rounded 191,
    // and blue 63.75, rounded 64; row 3 reaches pure blue.
    EXPECT_EQ(down.pixelColor(1, 0), QColor(191, 0, 64));
    EXPECT_EQ(down.pixelColor(1, 3), QColor(0, 0, 255));
    EXPECT_EQ(down.pixelColor(1, 4), QColor(Qt::green));
    EXPECT_EQ(down.pixelColor(1, 6), QColor(Qt::green));
}

TEST(TranslateColor, SystemColoursComeFromTheMenuPaletteAtEachUse)
{
    // A plain colour value passes through unchanged, while the unknown system index 99 gives −1.
    EXPECT_EQ(TranslateColor(0x00123456), 0x00123456);
    EXPECT_EQ(TranslateColor(SystemColour(99)), -1);
    EXPECT_EQ(TranslateColor(0x7F000000), -1);

    // The QMenu palette is saved and put back so later tests see the style's own colours.
    const QPalette saved = QApplication::palette("QMenu");
    QPalette changed = saved;
    changed.setColor(QPalette::Highlight, QColor(0x12, 0x34, 0x56));
    QApplication::setPalette(changed, "QMenu");
    // The palette is read when the colour is translated, and the result keeps red in the low byte:
    // red 0x12, green 0x34, blue 0x56 give 0x00563412.
    EXPECT_EQ(TranslateColor(SystemColour(COLOR_HIGHLIGHT)), 0x00563412);
    QApplication::setPalette(saved, "QMenu");
}

} // namespace
