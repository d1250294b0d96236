/*
 * Checks the splash form's look for each airline code read from the settings: which logo it shows
 * and where, the colours, the row positions, the welcome language, centring over the main window,
 * closing itself on a timer and the version text. Each test writes the code and the language flags
 * into the settings store, then builds the form. The fixture clears the settings and the language
 * offset before and after every test. The form is held in a QPointer, so teardown can delete it
 * whether or not it has already deleted itself.
 */
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/Version.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/app/frmMDI.h"
#include "ui/app/frmSplash.h"
#include "ui/kit/FormRegistry.h"
#include "ui/kit/Twips.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QRegularExpression>
#include <QTimer>

#include <gtest/gtest.h>

#include <memory>
#include <optional>

using namespace quillfare;

namespace {

QString s(const char* text)
{
    return QString::fromUtf8(text);
}

QColor back(const QWidget* w)
{
    return w->palette().color(QPalette::Window);
}

QColor text(const QWidget* w)
{
    return w->palette().color(QPalette::WindowText);
}

class SplashTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Starts from an empty settings store, so a code or language flag left by an earlier test
        // cannot change this one.
        settings::Setup() = settings::Store{};
        modSprache::setLanguageOffset(0);
    }
    void TearDown() override
    {
        // The QPointer is null once the form has deleted itself, and deleting a null pointer does
        // nothing, so this holds either way.
        delete splash.data();
        forms::unloadAll();
        // Flushes forms queued with deleteLater, so they are gone before the next test starts.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // Undoes the shortened interval that ClosesItselfAfterItsInterval sets.
        frmSplash::timerScale = 1;
        settings::Setup() = settings::Store{};
        modSprache::setLanguageOffset(0);
    }

    // The code and both language flags are written before the form is built, so the new form sees
    // them; the flags are set as a pair so that exactly one is true.
    frmSplash& open(const QString& code, bool english = false)
    {
        settings::Setup().Combo1 = code;
        settings::Setup().Optdeu = !english;
        settings::Setup().Opteng = english;
        splash = new frmSplash;
        return *splash;
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface ui;
    QPointer<frmSplash> splash;
};

// The blue the window and panel keep when a code changes nothing, as with unknown codes and GTI.
const QColor designed(102, 153, 255);

TEST_F(SplashTest, TyroleanLayout)
{
    frmSplash& w = open(s("TYR"));
    ASSERT_NE(w.logo, nullptr);
    EXPECT_EQ(w.logo->objectName(), s("PictureTYR"));
    EXPECT_EQ(w.logo->parentWidget(), w.Frame1);
    // Positions are given in twips and converted, so the expectation follows the same conversion
    // the form uses.
    EXPECT_EQ(w.logo->geometry(), twips::rect(4020, 2190, 2040, 1560));
    EXPECT_TRUE(w.logo->isVisibleTo(&w));
    EXPECT_FALSE(w.logo->pixmap().isNull());

    EXPECT_EQ(back(&w), QColor(192, 0, 0));
    EXPECT_EQ(back(w.Label2), QColor(192, 0, 0));
    for (QWidget* panel : {static_cast<QWidget*>(w.Frame1), static_cast<QWidget*>(w.Label3),
                           static_cast<QWidget*>(w.Label4), static_cast<QWidget*>(w.lblVersion),
                           static_cast<QWidget*>(w.Picture4)})
        EXPECT_EQ(back(panel), QColor(Qt::white)) << panel->objectName().toStdString();
    for (QLabel* l : {w.Label3, w.Label4, w.lblVersion, w.Label2})
        EXPECT_EQ(text(l), QColor(Qt::black)) << l->objectName().toStdString();
    // The "für:" line stays hidden for TYR; among the codes tested, only LTU shows it.
    EXPECT_FALSE(w.Label6->isVisibleTo(&w));

    EXPECT_EQ(w.Label3->text(), s("Willkommen zu"));
    EXPECT_EQ(w.Label4->text(), s("Quillfare"));
    // Built from the version constants, so this check follows any change of version.
    EXPECT_EQ(w.lblVersion->text(), frmSplash::VersionText(version::major, version::minor, version::revision));
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(w.size(), twips::size(10290, 5250));
}

// Tops in twips of the welcome line, the emblem, the title and the version line.
struct RowCase {
    const char* code;
    int label3, picture4, label4, version;
};

// Combines the splash fixture with a RowCase parameter, so each code in the list runs the same
// test.
class SplashTitleRow : public SplashTest, public ::testing::WithParamInterface<RowCase> {};

TEST_P(SplashTitleRow, SitsWhereTheSchemeSays)
{
    const RowCase c = GetParam();
    frmSplash& w = open(s(c.code));
    EXPECT_EQ(w.Label3->y(), twips::px(c.label3));
    EXPECT_EQ(w.Picture4->y(), twips::px(c.picture4));
    EXPECT_EQ(w.Label4->y(), twips::px(c.label4));
    EXPECT_EQ(w.lblVersion->y(), twips::px(c.version));
}

INSTANTIATE_TEST_SUITE_P(Codes, SplashTitleRow,
                         ::testing::Values(RowCase{"TYR", 660, 1740, 1770, 1905},
                                           RowCase{"GFA", 660, 1350, 1380, 1515},
                                           RowCase{"RYR", 660, 1350, 1380, 1515},
                                           RowCase{"ETD", 400, 1000, 1030, 1165}),
                         [](const auto& info) { return std::string(info.param.code); });

TEST_F(SplashTest, SchemesThatDifferFromTheUsualShape)
{
    {
        frmSplash& w = open(s("GTI")); // the logo box lies on the window
        ASSERT_NE(w.logo, nullptr);
        EXPECT_EQ(w.logo->objectName(), s("PictureATL"));
        EXPECT_EQ(w.logo->parentWidget(), &w);
        EXPECT_EQ(back(&w), designed);
        // Each block deletes its form before the next open() replaces the pointer; otherwise the
        // earlier form would stay alive until the end of the test.
        delete splash.data();
    }
    {
        frmSplash& w = open(s("EWG")); // navy panel without a border in a dark red window
        EXPECT_EQ(back(&w), QColor(192, 0, 0));
        EXPECT_EQ(back(w.Frame1), QColor(0, 0, 128));
        EXPECT_EQ(w.Frame1->frameShape(), QFrame::NoFrame);
        EXPECT_EQ(text(w.Label4), QColor(255, 255, 0));
        delete splash.data();
    }
    {
        frmSplash& w = open(s("LTU")); // "für:" shown
        EXPECT_TRUE(w.Label6->isVisibleTo(&w));
        EXPECT_EQ(w.Label6->text(), s("für:"));
        delete splash.data();
    }
    {
        frmSplash& w = open(s("NLY")); // footer white, the other three red
        EXPECT_EQ(text(w.Label2), QColor(255, 255, 255));
        EXPECT_EQ(text(w.Label4), QColor(226, 15, 81));
        EXPECT_EQ(text(w.Label3), QColor(226, 15, 81));
    }
}

TEST_F(SplashTest, CodesWithoutALogoKeepTheDesignedLook)
{
    // An empty code, an unknown one and TYR in lower case all give no logo, so codes are matched
    // as written, case included.
    for (const char* code : {"BWG", "", "tyr", "KLM"}) {
        SCOPED_TRACE(code);
        frmSplash& w = open(s(code));
        EXPECT_EQ(w.logo, nullptr);
        // Matches every child named Picture plus anything except exactly "4", so no logo label of
        // any scheme may exist, while the Picture4 emblem is allowed.
        EXPECT_TRUE(w.findChildren<QLabel*>(QRegularExpression(s("^Picture(?!4$)"))).isEmpty());
        EXPECT_EQ(back(&w), designed);
        EXPECT_EQ(back(w.Frame1), designed);
        EXPECT_NE(w.Frame1->frameShape(), QFrame::NoFrame);
        EXPECT_FALSE(w.Label6->isVisibleTo(&w));
        delete splash.data();
    }
}

TEST_F(SplashTest, WelcomesInEnglish)
{
    frmSplash& w = open(s("TYR"), true);
    EXPECT_EQ(w.Label3->text(), s("Welcome to"));
    // The English choice also switches the global text offset to 1000.
    EXPECT_EQ(modSprache::LanguageOffset(), 1000);
}

TEST_F(SplashTest, CentredOverTheMainWindow)
{
    frmMDI::Register();
    QWidget* main = forms::form(forms::frmMDI);
    main->move(100, 40);
    frmSplash& w = open(s("TYR"));
    const QRect m = main->frameGeometry();
    // The expected point is the main window's frame corner plus half the difference in size,
    // rounded. For example, a frame 600 wide at x 100 and a splash 400 wide give 100 + 100 = 200.
    const QPoint centre(m.x() + qRound((m.width() - w.width()) / 2.0), m.y() + qRound((m.height() - w.height()) / 2.0));
    EXPECT_EQ(w.pos(), centre);
}

TEST_F(SplashTest, ClosesItselfAfterItsInterval)
{
    {
        frmSplash& w = open(s("TYR"));
        EXPECT_EQ(w.Timer1->interval(), 3000);
        EXPECT_TRUE(w.Timer1->isActive());
        delete splash.data();
    }
    // The 3000 ms interval is multiplied by this scale. It must be set before the form is created
    // through the registry below.
    frmSplash::timerScale = 0.001; // 3 ms
    frmSplash::Register();
    // Loaded through the registry, so that after it closes isLoaded can show that the registry
    // dropped it as well.
    splash = static_cast<frmSplash*>(forms::form(forms::frmSplash));
    splash->show();
    QDeadlineTimer deadline(5000);
    // Pumps events and deferred deletes until the form's QPointer clears, giving up after 5
    // seconds.
    while (splash && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    EXPECT_TRUE(splash.isNull());
    EXPECT_FALSE(forms::isLoaded(forms::frmSplash));
}

TEST(SplashVersion, NumbersJoinedWithoutLeadingZeros)
{
    // Numbers are joined with dots after "Version ", with no padding, so 0 stays "0" and 38 stays
    // "38".
    EXPECT_EQ(frmSplash::VersionText(1, 0, 38), s("Version 1.0.38"));
    EXPECT_EQ(frmSplash::VersionText(2, 0, 15), s("Version 2.0.15"));
}

} // namespace
