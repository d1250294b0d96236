/*
 * Tests the frmPause notice: its captions in both languages and its two-second timer, which is
 * running from construction. Under QtUserInterface a modal showing ends only when that timer
 * unloads the form. setIntervalForTests(0) makes the timer fire at once, and -1 brings back
 * NoticeMs.
 */
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmPause.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/QtUserInterface.h"

#include <QCoreApplication>
#include <QEvent>
#include <QLabel>
#include <QMovie>
#include <QPointer>
#include <QTimer>

#include <gtest/gtest.h>

using namespace quillfare;

TEST(frmPause, NoticeTextsAndItsTwoSeconds)
{
    test::TestEnvironment env;
    {
        // Each notice lives in its own block, so it is destroyed before the language changes; the
        // title stays the same in both languages.
        frmPause f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavimbra"));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Der Dienstplan wird bearbeitet ....."));
        EXPECT_EQ(f.Timer1->interval(), 2000);
        EXPECT_TRUE(f.Timer1->isActive()) << "running from the load";
        EXPECT_TRUE(f.animation()->fileName().endsWith(QStringLiteral("/pics/bearbeiten.gif")));
    }
    settings::Setup().Optdeu = false;
    settings::Setup().Opteng = true;
    {
        frmPause f;
        EXPECT_EQ(f.windowTitle(), QStringLiteral("Tavimbra"));
        EXPECT_EQ(f.Label1->text(), QStringLiteral("Preparing roster for reading....."));
    }
    // Restores German so later tests start from the default language.
    settings::Setup().Optdeu = true;
    settings::Setup().Opteng = false;
    modSprache::setLanguageOffset(0);
}

TEST(frmPause, TheTimerEndsTheModalShowingAndEachShowingLoadsItAfresh)
{
    test::TestEnvironment env;
    QtUserInterface qt;
    setUserInterface(&qt);
    frmPause::Register();
    frmPause::setIntervalForTests(0);

    // Nobody touches the notice: only its timer can end the modal showing
    // (the watchdog fails the test otherwise).
    for (int i = 0; i < 2; ++i) {
        // The QPointer goes null once the notice is deleted; the second pass gets a newly loaded
        // notice.
        QPointer<QWidget> notice = forms::form(forms::frmPause);
        qt.showForm(forms::frmPause, true);
        // Runs the deferred delete the timer's unload posted, so the pointer check sees the
        // result.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_TRUE(notice.isNull()) << "unloaded by its timer";
        EXPECT_FALSE(forms::isLoaded(forms::frmPause));
    }

    // -1 drops the test interval, and a new notice again uses NoticeMs.
    frmPause::setIntervalForTests(-1);
    setUserInterface(nullptr);
    frmPause f;
    EXPECT_EQ(f.Timer1->interval(), frmPause::NoticeMs);
}
