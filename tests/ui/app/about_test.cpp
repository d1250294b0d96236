/*
 * Tests the about window loaded through the form registry. It checks its texts in German and
 * English, and that showing it again returns the loaded window with the texts of its load. It
 * checks that closing unloads and destroys it, and that it plays the GIF animation when that file
 * exists and otherwise shows a static image. The fixture resets the settings and language offset
 * around each test and unloads all forms in TearDown, flushing the deferred deletions.
 */
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/Version.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmaboutquillfare.h"
#include "ui/app/frmSplash.h"
#include "ui/kit/FormRegistry.h"

#include <QCoreApplication>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMovie>
#include <QPointer>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// The expected texts hold characters such as ß and ü, so the literals are read as UTF-8.
QString s(const char* text)
{
    return QString::fromUtf8(text);
}

class AboutTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        settings::Setup() = settings::Store{};
        modSprache::setLanguageOffset(0);
        frmaboutquillfare::Register();
    }
    void TearDown() override
    {
        forms::unloadAll();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settings::Setup() = settings::Store{};
        modSprache::setLanguageOffset(0);
    }

    frmaboutquillfare& open(bool english)
    {
        // The language flags are set before the window is fetched, because its texts are fixed
        // when it loads.
        settings::Setup().Optdeu = !english;
        settings::Setup().Opteng = english;
        auto* w = static_cast<frmaboutquillfare*>(forms::form(forms::frmaboutquillfare));
        w->show();
        return *w;
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface ui;
};

TEST_F(AboutTest, TextsInBothLanguages)
{
    struct Expected {
        bool english;
        const char* box;
        const char* first;
        const char* second;
    };
    for (const Expected& e :
         {Expected{false, "Haftungsausschluß",
                   "Für Flugverspätungen oder Flugausfälle kann der Autor keine Verantwortung übernehmen!",
                   "Bindend sind die Angaben im originalen Dienstplan!"},
          Expected{true, "Disclaimer", "The author is not liable for any FLIGHT DELAYS or FLIGHT CANCELLATIONS!",
                   "Always follow the information in your original roster!"}}) {
        SCOPED_TRACE(e.english ? "English" : "German");
        frmaboutquillfare& w = open(e.english);
        EXPECT_EQ(w.windowTitle(), s("About Quillfare"));
        EXPECT_EQ(w.Frame1->title(), s(e.box));
        EXPECT_EQ(w.Label8->text(), s(e.first));
        EXPECT_EQ(w.Label9->text(), s(e.second));
        EXPECT_EQ(w.lblTitle->text(), s("Quillfare"));
        // The version label must match what the splash screen's VersionText builds from the same
        // version numbers.
        EXPECT_EQ(w.lblVersion->text(), frmSplash::VersionText(version::major, version::minor, version::revision));
        // Unloading is needed so that the next round loads a fresh window in the other language;
        // otherwise form() would return this window with its old texts.
        forms::unload(forms::frmaboutquillfare);
    }
}

TEST_F(AboutTest, ShowingItAgainKeepsTheWindowClosingUnloadsIt)
{
    frmaboutquillfare& first = open(false);
    // Switching to English after the load must not change the window that is already loaded.
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    QWidget* again = forms::form(forms::frmaboutquillfare);
    EXPECT_EQ(again, &first);
    EXPECT_EQ(first.Frame1->title(), s("Haftungsausschluß")) << "texts stay those of its load";

    QPointer<QWidget> guard(again);
    // close() only queues the deletion; the form is gone once the DeferredDelete events are
    // delivered.
    again->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_FALSE(forms::isLoaded(forms::frmaboutquillfare));
}

TEST_F(AboutTest, PlaysTheAnimationOrShowsTheEmblem)
{
    {
        frmaboutquillfare& w = open(false);
        // With no animation file, no movie is created and Gif89a1 holds a still pixmap.
        EXPECT_EQ(w.animation(), nullptr);
        EXPECT_FALSE(w.Gif89a1->pixmap().isNull());
        forms::unload(forms::frmaboutquillfare);
    }
    // The smallest GIF: one pixel.
    const QByteArray gif = QByteArray::fromHex("474946383961010001008000000000ffffff2c00000000010001000002024401003b");
    // The GIF is written into the environment's program folder under Bilder, where the window
    // looks for its animation on load.
    QFile f(env.programFile(s("Bilder/tavimbra.gif")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(gif);
    f.close();
    frmaboutquillfare& w = open(false);
    ASSERT_NE(w.animation(), nullptr);
    EXPECT_EQ(w.animation()->fileName(), env.programFile(s("Bilder/tavimbra.gif")));
    EXPECT_EQ(w.Gif89a1->movie(), w.animation());
}

} // namespace
