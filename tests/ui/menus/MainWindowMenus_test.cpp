/*
 * Exercises the picture menus on the application's main MDI window: each test opens one of its
 * popups, grabs what it shows and checks pixels and item sizes against the module's system colours
 * and menu font. SetUp resets the settings store, its hooks and the language offset, installs a
 * test database and stores a set of options in the registry before the main form is loaded and
 * shown. TearDown unloads every form and carries out the deletions that are still posted, so the
 * next test builds its forms anew. The pictures compared come from the form's own image list, by
 * index.
 */
#include "platform/dialogs/FormNames.h"
#include "platform/registry/Registry.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmMDI.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Relabel.h"
#include "ui/menus/modPicMenu.h"

#include <QAction>
#include <QFontMetrics>
#include <QKeySequence>
#include <QCoreApplication>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

class MainWindowMenus : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Settings and hooks go back to their defaults before the form is registered; offset 0
        // gives the German captions the tests compare with.
        settings::Setup() = settings::Store{};
        settings::hooks() = settings::Hooks{};
        modSprache::setLanguageOffset(0);
        frmMDI::Register();
        // A fatal failure in SetUp keeps the test body from running, so no test works without its
        // database.
        ASSERT_TRUE(env.installDatabase());
        for (auto [key, value] : {std::pair{"txttlc.Text", "ABC"}, {"txtname.Text", "Anna"},
                                  {"txtsurname.Text", "Berger"}, {"Combo1.text", "TYR"}, {"optdeu", "True"},
                                  {"opteng", "False"}})
            ASSERT_TRUE(registry::SaveSetting(s("Dodazed"), s("Optionen"), s(key), s(value)));
        w = static_cast<frmMDI*>(forms::form(forms::frmMDI));
        w->show();
    }

    void TearDown() override
    {
        forms::unloadAll();
        // Posted deferred deletions are carried out here, before the next test's SetUp loads the
        // forms again.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settings::hooks() = settings::Hooks{};
        settings::Setup() = settings::Store{};
        modSprache::setLanguageOffset(0);
    }

    // The popup as it shows, with `active` highlighted.
    static QImage open(QMenu* popup, QAction* active = nullptr)
    {
        // popup() shows the menu so that its geometry is laid out and the hook hears of the
        // opening before grab() paints it; RGB32 makes every grabbed pixel opaque for comparison.
        popup->popup(QPoint(100, 100));
        popup->setActiveAction(active);
        return popup->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface ui;
    frmMDI* w = nullptr;
};

QColor sys(long index)
{
    return modPicMenu::SysColour(index);
}

// The menu picture `number` lies at (2, 2) of the item, drawn over the menu
// colour: every opaque pixel of it shows.
bool showsPicture(const QImage& shown, const QRect& item, const QPixmap& picture)
{
    // Only fully opaque pixels are compared, and each source pixel gets 0xFF in its top byte
    // because RGB32 pixels read back with it; a picture with no opaque pixel counts as not shown,
    // so an empty pixmap cannot pass.
    const QImage pic = picture.toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x)
            if (qAlpha(pic.pixel(x, y)) == 255) {
                ++opaque;
                if (shown.pixel(item.left() + 2 + x, item.top() + 2 + y) != (pic.pixel(x, y) | 0xFF000000u))
                    return false;
            }
    return opaque > 0;
}

TEST_F(MainWindowMenus, HighlightedItemWithItsPictureAndADisabledOne)
{
    w->mnuabout->setEnabled(false);
    const QImage shown = open(w->mnuquestion, w->mnuhelp);
    const QRect help = w->mnuquestion->actionGeometry(w->mnuhelp);
    // The tests take the picture column to be H pixels wide, the item's own height.
    const int H = help.height();

    // Picture column: the picture at (2, 2) in a raised box, no highlight.
    EXPECT_TRUE(showsPicture(shown, help, w->imgmenu->Picture(4)));
    // The raised box is light at its top-left corner, one pixel in, and dark at the bottom row H −
    // 2 across.
    EXPECT_EQ(shown.pixelColor(help.left() + 1, help.top() + 1), sys(modPicMenu::COLOR_3DHILIGHT));
    EXPECT_EQ(shown.pixelColor(help.left() + H - 2, help.bottom()), sys(modPicMenu::COLOR_BTNSHADOW));
    for (int y = help.top(); y <= help.bottom(); ++y)
        for (int x = help.left(); x < help.left() + H; ++x)
            ASSERT_NE(shown.pixelColor(x, y), sys(modPicMenu::COLOR_HIGHLIGHT)) << x << "," << y;

    // The gradient: from the highlight colour at H to the menu colour at the
    // right edge, on the item's first painted row.
    const int y = help.top() + 1;
    // The pixel just right of the column must be within 3 of the highlight in each channel; the
    // one halfway to the right edge must lie more than 20 from both ends in red.
    const QColor nearEnd = shown.pixelColor(help.left() + H, y);
    const QColor highlight = sys(modPicMenu::COLOR_HIGHLIGHT);
    EXPECT_NEAR(nearEnd.red(), highlight.red(), 3);
    EXPECT_NEAR(nearEnd.green(), highlight.green(), 3);
    EXPECT_NEAR(nearEnd.blue(), highlight.blue(), 3);
    EXPECT_EQ(shown.pixelColor(help.right(), y), sys(modPicMenu::COLOR_MENU));
    const QColor middle = shown.pixelColor(help.left() + (H + help.width()) / 2, y);
    EXPECT_GT(middle.red(), highlight.red() + 20);
    EXPECT_LT(middle.red(), sys(modPicMenu::COLOR_MENU).red() - 20);

    // The disabled item: embossed in the light and shadow colours, never in
    // the menu text colour, its picture too.
    const QRect info = w->mnuquestion->actionGeometry(w->mnuabout);
    // The disabled item must hold more than 50 shadow and more than 20 light pixels, and not one
    // pixel in the menu text colour.
    int shadow = 0;
    int light = 0;
    for (int yy = info.top(); yy <= info.bottom(); ++yy)
        for (int x = info.left(); x <= info.right(); ++x) {
            const QColor c = shown.pixelColor(x, yy);
            ASSERT_NE(c, sys(modPicMenu::COLOR_MENUTEXT)) << x << "," << yy;
            shadow += c == sys(modPicMenu::COLOR_BTNSHADOW);
            light += c == sys(modPicMenu::COLOR_3DHILIGHT);
        }
    EXPECT_GT(shadow, 50);
    EXPECT_GT(light, 20);
    // Picture 2 must not show in its own colours; the point 7 pixels into it is expected in the
    // shadow colour, drawn embossed like the caption.
    EXPECT_FALSE(showsPicture(shown, info, w->imgmenu->Picture(2)));
    EXPECT_EQ(shown.pixelColor(info.left() + 2 + 7, info.top() + 2 + 7), sys(modPicMenu::COLOR_BTNSHADOW));
}

TEST_F(MainWindowMenus, PicturesSurviveALanguageSwitch)
{
    struct Step {
        int offset;
        const char* caption;
    };
    // Switching to offset 1000 and back checks that picture and width follow each caption shown,
    // not only the first one.
    for (const Step& step : {Step{0, "Outlook Posteingang überprüfen"}, Step{1000, "Check Outlook Inbox"},
                             Step{0, "Outlook Posteingang überprüfen"}}) {
        SCOPED_TRACE(step.caption);
        modSprache::SetLanguage(step.offset);
        ASSERT_EQ(w->mnudienstplan_suchen->text(), s(step.caption));
        const QImage shown = open(w->mnudienstplan);
        const QRect item = w->mnudienstplan->actionGeometry(w->mnudienstplan_suchen);
        EXPECT_TRUE(showsPicture(shown, item, w->imgmenu->Picture(2)));
        // Measured afresh for the caption it shows now.
        const int textWidth = QFontMetrics(modPicMenu::GetMenuFont()).horizontalAdvance(s(step.caption)) + 1;
        EXPECT_EQ(item.width(), textWidth + 30);
        // Hidden again so the next step's popup() opens a closed menu under the new caption.
        w->mnudienstplan->hide();
    }
    // PictureOf returns a value above 0 for an item that has a picture, and these three must still
    // have one after the switches.
    for (QAction* item : {w->mnuSetup, w->mnuhelp, w->mnuabout})
        EXPECT_GT(modPicMenu::PictureOf(item, item->text()), 0) << item->text().toStdString();
}

TEST_F(MainWindowMenus, ShortcutsStandInTheirOwnColumn)
{
    const QImage shown = open(w->mnuEinstellungen);
    const QRect setup = w->mnuEinstellungen->actionGeometry(w->mnuSetup);
    const QFontMetrics fm(modPicMenu::GetMenuFont());
    const int textWidth = fm.boundingRect(QRect(), Qt::TextShowMnemonic, s("&Setup")).width() + 1;
    // Measured as the item measures it: the text's extent ("Strg+S" under
    // the German interface, whose Qt texts name the keys in German).
    const int shortcutWidth =
        fm.boundingRect(QRect(), Qt::TextShowMnemonic, QKeySequence(s("Ctrl+S")).toString(QKeySequence::NativeText))
            .width() +
        1;
    // An item with a shortcut is 38 wider than its text and shortcut together, where one without
    // is 30 wider than its text.
    EXPECT_EQ(setup.width(), textWidth + shortcutWidth + 38);
    EXPECT_TRUE(showsPicture(shown, setup, w->imgmenu->Picture(3)));
}

} // namespace
