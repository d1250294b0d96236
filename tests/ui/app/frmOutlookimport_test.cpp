/*
 * Tests the progress window frmOutlookimport as every reader and export drives it, through the
 * user-interface facade ui(). The fixture installs a QtUserInterface and registers the form, and
 * calls such as progressShow, progressSetText, progressSetMaximum and progressSetValue reach the
 * form loaded by name. The tests cover the caption language, which logo box shows for each airline
 * code, what happens to values outside the bar's range, and that text, value and animation survive
 * hiding. TearDown unloads the form and removes the facade before the language settings are
 * restored.
 */
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmOutlookimport.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"

#include <QFile>
#include <QLabel>
#include <QMovie>
#include <QProgressBar>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// A 1x1 GIF of two frames looping for ever, so the window has an animation
// to play.
const QByteArray tinyGif = QByteArray::fromHex(
    "47494638396101000100800000ffffff000000"
    "21ff0b4e45545343415045322e300301000000"
    "21f904000a0000002c00000000010001000002024401" "00"
    "21f904000a0000002c00000000010001000002024401" "00"
    "3b");

// The progress window driven the way every reader and export drives it:
// through the user-interface facade, which reaches the form by its slots.
class ProgressWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        setUserInterface(&qt);
        frmOutlookimport::Register();
    }
    void TearDown() override
    {
        forms::unload(forms::frmOutlookimport);
        setUserInterface(nullptr);
        settings::Setup().Optdeu = true;
        settings::Setup().Opteng = false;
        modSprache::setLanguageOffset(0);
    }

    // Loads the form on first use; after an unload the next call builds a fresh one that reads the
    // current language.
    frmOutlookimport& window()
    {
        return *qobject_cast<frmOutlookimport*>(forms::form(forms::frmOutlookimport));
    }

    test::TestEnvironment env;
    QtUserInterface qt;
};

} // namespace

TEST_F(ProgressWindow, CaptionFollowsTheConfiguredLanguage)
{
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Dienstplan"));
    // Unloaded first, so the English caption comes from a new form.
    forms::unload(forms::frmOutlookimport);
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    EXPECT_EQ(window().windowTitle(), QStringLiteral("Roster"));
}

TEST_F(ProgressWindow, ShowsTheLogoOfTheAirlineCodeOnly)
{
    struct Case {
        const char* code;
        const char* box; // empty: no logo
    };
    // Codes match exactly: several share Picture3, while "tyr", an empty code and BHP show no
    // logo.
    const Case cases[] = {
        {"DLH", "Picture3"}, {"LCA", "Picture3"}, {"TYR", "Picture20"}, {"HHA", "PictureHHA"},
        {"BHP", ""},         {"", ""},            {"tyr", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        ui().progressShow(QString::fromLatin1(c.code));
        EXPECT_TRUE(window().isVisible());
        EXPECT_EQ(window().visibleLogo(), QString::fromLatin1(c.box));
    }
    ui().progressShow(QStringLiteral("LTU"));
    // Pins the geometry of the Picture1 box after an LTU showing.
    EXPECT_EQ(window().logoBoxes.value(QStringLiteral("Picture1"))->geometry(), QRect(12, 25, 31, 30));
}

TEST_F(ProgressWindow, ValuesOutsideTheBarAreNotApplied)
{
    // Worked example: maximum 10, value 5; 11 and -1 are ignored, 10 is accepted, a maximum of 3
    // then clamps the value to 3, and a maximum of 0 is ignored.
    ui().progressSetMaximum(10);
    ui().progressSetValue(5);
    QProgressBar* bar = window().ProgressBar1;
    for (int outside : {11, -1}) {
        ui().progressSetValue(outside);
        EXPECT_EQ(bar->value(), 5) << outside;
    }
    ui().progressSetValue(10);
    EXPECT_EQ(bar->value(), 10);
    ui().progressSetMaximum(3);
    EXPECT_EQ(bar->maximum(), 3);
    EXPECT_EQ(bar->value(), 3) << "a smaller maximum brings the value down";
    ui().progressSetMaximum(0);
    EXPECT_EQ(bar->maximum(), 3) << "an empty roster's 0 keeps the bar as it was";
}

TEST_F(ProgressWindow, KeepsTextAndValueWhileHiddenAndRestartsTheAnimation)
{
    // The animation file is written to pics/ in the program folder before anything is shown.
    QFile gif(env.programFile(QStringLiteral("pics/tavimbra.gif")));
    ASSERT_TRUE(gif.open(QIODevice::WriteOnly));
    gif.write(tinyGif);
    gif.close();

    // Set before the window is ever shown.
    ui().progressSetText(modSprache::Text(142));
    ui().progressSetMaximum(40);
    ui().progressSetValue(17);
    // Before any showing the animation names a Bilder path; after a showing it names the pics file
    // written above.
    EXPECT_TRUE(window().animation()->fileName().endsWith(QStringLiteral("/Bilder/tavimbra.gif")));

    ui().progressShow(QStringLiteral("TYR"));
    EXPECT_EQ(window().Label1->text(), QStringLiteral("Dienstplan wird gelesen ....."));
    ui().progressHide();
    EXPECT_FALSE(window().isVisible());
    // Stopping the animation here lets the later check prove that a new showing restarts it.
    window().animation()->stop();

    ui().progressShow(QStringLiteral("TYR"));
    EXPECT_EQ(window().Label1->text(), QStringLiteral("Dienstplan wird gelesen ....."));
    EXPECT_EQ(window().ProgressBar1->value(), 17);
    EXPECT_TRUE(window().animation()->fileName().endsWith(QStringLiteral("/pics/tavimbra.gif")));
    // The Running check needs the GIF image plugin, so it is skipped where Qt cannot read GIF.
    if (QMovie::supportedFormats().contains("gif")) {
        EXPECT_EQ(window().animation()->state(), QMovie::Running);
    }
}
