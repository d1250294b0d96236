/*
 * Checks how cSuperClass puts an iSuperClass sink between a QObject and the events sent to it.
 * Each type added with AddMsg carries a flag: true gives the sink a Before call ahead of the
 * window, false an After call once the window has answered, and subclassing with the all-events
 * flag sends every event to the window and then to After. A shared journal records in order what
 * the window and the sink each saw, and WindowMessage carries the answer back in result. A second
 * fixture installs the menu hook on a main window and checks which popup, measure and paint
 * messages reach that window.
 */
#include "ui/menus/cSuperClass.h"
#include "ui/menus/iSuperClass.h"
#include "ui/menus/MenuMessages.h"
#include "ui/menus/modMain.h"
#include "ui/menus/modPicMenu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>

#include <gtest/gtest.h>

#include <functional>

using namespace quillfare;
using menus::cSuperClass;
using menus::WindowMessage;

namespace {

// Two user event types; the journal records each by its offset from QEvent::User, 500 or 501.
const QEvent::Type First = QEvent::Type(QEvent::User + 500);
const QEvent::Type Second = QEvent::Type(QEvent::User + 501);

// Shared by Window and Sink so that one list shows the order of window handling, Before and After;
// each Subclassing test clears it in SetUp.
std::vector<std::string> journal;

// A window that notes what reaches its own handling and answers with `answer`.
class Window : public QObject {
public:
    // 7 is the answer a test reads whenever the window handled the event itself.
    long answer = 7;
    // Runs in the middle of the window's handling, so a test can act on the subclassing while an
    // event is still being delivered.
    std::function<void()> whileHandling;
    bool event(QEvent* e) override
    {
        journal.push_back("window " + std::to_string(e->type() - QEvent::User));
        if (whileHandling)
            whileHandling();
        // Only a WindowMessage can carry an answer; every event is reported as handled by
        // returning true.
        if (auto* m = dynamic_cast<WindowMessage*>(e))
            m->result = answer;
        return true;
    }
};

class Sink : public menus::iSuperClass {
public:
    // handled and before are copied into Before's outputs, so a non-zero handled keeps the event
    // from the window and before becomes the answer.
    long handled = 0;
    long before = 0;
    long after = -1; // -1: leave the answer
    // The checks that both outputs arrive as 0 show that cSuperClass clears them before each
    // Before call.
    void Before(long& lHandled, long& lReturn, QObject*, QEvent::Type uMsg, QEvent*) override
    {
        journal.push_back("before " + std::to_string(uMsg - QEvent::User));
        EXPECT_EQ(lHandled, 0);
        EXPECT_EQ(lReturn, 0);
        lHandled = handled;
        lReturn = before;
    }
    // lReturn arrives holding the window's answer, which the journal notes as "saw".
    void After(long& lReturn, QObject*, QEvent::Type uMsg, QEvent*) override
    {
        journal.push_back("after " + std::to_string(uMsg - QEvent::User) + " saw " + std::to_string(lReturn));
        if (after >= 0)
            lReturn = after;
    }
};

class Subclassing : public ::testing::Test {
protected:
    void SetUp() override { journal.clear(); }

    long send(QEvent::Type type)
    {
        // sendEvent delivers at once, so m.result holds the final answer when it returns.
        WindowMessage m(type);
        QCoreApplication::sendEvent(&window, &m);
        return m.result;
    }

    // Members are destroyed in reverse order, subclass first, so the subclassing ends while the
    // window and the sink still exist.
    Window window;
    Sink sink;
    cSuperClass subclass;
};

TEST_F(Subclassing, BeforeAndAfterPairs)
{
    ASSERT_TRUE(subclass.AddMsg(First, true));
    ASSERT_TRUE(subclass.AddMsg(Second, false));
    // false: only the two added types are intercepted, the rest pass straight to the window.
    ASSERT_TRUE(subclass.SubClass(&window, &sink, false));

    // Before, not handled: the window answers.
    sink.before = 99;
    // handled is 0, so after Before the window still answers, and its 7 replaces the sink's 99.
    EXPECT_EQ(send(First), 7);
    // Before, handled: the window never sees it and the sink's answer stands.
    sink.handled = 1;
    EXPECT_EQ(send(First), 99);
    // After: the window first, then the sink, which may change the answer.
    sink.after = 42;
    EXPECT_EQ(send(Second), 42);
    // An event not in the filter goes to the window alone.
    WindowMessage other(QEvent::Type(QEvent::User + 502));
    QCoreApplication::sendEvent(&window, &other);

    // Two Before calls for 500, the window handling the first but not the second, then After
    // seeing the window's 7 for 501, and 502 reaching the window alone.
    EXPECT_EQ(journal, (std::vector<std::string>{"before 500", "window 500", "before 500", "window 501",
                                                 "after 501 saw 7", "window 502"}));
}

TEST_F(Subclassing, TheFirstPairOfAnEventDecides)
{
    // First is added twice, as an After pair and then as a Before pair; only the first counts, so
    // handled = 1 has no effect and the window answers.
    subclass.AddMsg(First, false);
    subclass.AddMsg(First, true);
    subclass.SubClass(&window, &sink, false);
    sink.handled = 1;
    send(First);
    EXPECT_EQ(journal, (std::vector<std::string>{"window 500", "after 500 saw 7"}));
}

TEST_F(Subclassing, AllEventsGoToTheWindowThenToAfter)
{
    subclass.AddMsg(First, true);
    // true: every event is subclassed, and even First, added as a Before pair, gives the sink only
    // an After call.
    ASSERT_TRUE(subclass.SubClass(&window, &sink, true));
    sink.handled = 1;
    send(First);
    send(Second);
    EXPECT_EQ(journal, (std::vector<std::string>{"window 500", "after 500 saw 7", "window 501", "after 501 saw 7"}));
}

TEST_F(Subclassing, UnsubclassGivesTheWindowItsEventsBackAndCanSubclassAgain)
{
    subclass.AddMsg(First, true);
    subclass.SubClass(&window, &sink, false);
    sink.handled = 1;
    // After UnSubclass the window answers alone, although handled is still 1.
    subclass.UnSubclass();
    EXPECT_FALSE(subclass.isSubclassed());
    EXPECT_EQ(send(First), 7);
    EXPECT_EQ(journal, std::vector<std::string>{"window 500"});

    // The filter was emptied: a selective subclassing needs pairs again.
    EXPECT_FALSE(subclass.SubClass(&window, &sink, false));
    subclass.AddMsg(First, true);
    EXPECT_TRUE(subclass.SubClass(&window, &sink, false));
    // The answer is 0, the sink's before value, since handled is still 1 and the window never sees
    // the event.
    EXPECT_EQ(send(First), 0);
}

TEST_F(Subclassing, UnsubclassedWhileTheWindowHandlesAnEventSkipsAfter)
{
    subclass.AddMsg(Second, false);
    subclass.SubClass(&window, &sink, false);
    // UnSubclass runs during the window's own handling: the After call that would follow must not
    // happen, and the window's 7 is still returned.
    window.whileHandling = [this] { subclass.UnSubclass(); };
    EXPECT_EQ(send(Second), 7);
    EXPECT_EQ(journal, std::vector<std::string>{"window 501"});
}

TEST_F(Subclassing, RefusesAFullFilterAndMissingParts)
{
    EXPECT_FALSE(subclass.SubClass(&window, &sink, false)); // no pairs
    // Filling the filter with maxMessages distinct types makes one more AddMsg fail, while a full
    // filter still lets SubClass succeed.
    for (int i = 0; i < cSuperClass::maxMessages; ++i)
        EXPECT_TRUE(subclass.AddMsg(QEvent::Type(QEvent::User + 600 + i), true));
    EXPECT_FALSE(subclass.AddMsg(First, true));
    EXPECT_FALSE(subclass.SubClass(nullptr, &sink, false));
    EXPECT_FALSE(subclass.SubClass(&window, nullptr, false));
    EXPECT_TRUE(subclass.SubClass(&window, &sink, false));
    EXPECT_FALSE(subclass.SubClass(&window, &sink, false)); // already
}

TEST_F(Subclassing, DestroyingEitherSideEndsTheSubclassing)
{
    {
        // shortLived goes out of scope while the window is subclassed, so afterwards the window
        // answers on its own even with handled set.
        cSuperClass shortLived;
        shortLived.AddMsg(First, true);
        shortLived.SubClass(&window, &sink, false);
        sink.handled = 1;
    }
    EXPECT_EQ(send(First), 7);

    auto* gone = new Window;
    subclass.AddMsg(First, true);
    subclass.SubClass(gone, &sink, false);
    delete gone;
    // isSubclassed turns false once the subclassed object is deleted, with no UnSubclass call.
    EXPECT_FALSE(subclass.isSubclassed());
}

// The menu hook on a window of its own.
class RecordingWindow : public QMainWindow {
public:
    // Only the three menu message types are recorded, to see which of them the hook lets through
    // to the window.
    std::vector<QEvent::Type> menuMessages;
    bool event(QEvent* e) override
    {
        if (e->type() == menus::WM_INITMENUPOPUP || e->type() == menus::WM_MEASUREITEM ||
            e->type() == menus::WM_DRAWITEM)
            menuMessages.push_back(e->type());
        return QMainWindow::event(e);
    }
};

class MenuHook : public ::testing::Test {
protected:
    void SetUp() override
    {
        popup = window.menuBar()->addMenu(QStringLiteral("&Datei"));
        item = popup->addAction(QStringLiteral("&Neu"));
        // MainWindowHandle names the window the hook works on, so it is set before
        // InstallMenuHook; ClearMenuHandles then forgets popups prepared before this test.
        MainWindowHandle = &window;
        modPicMenu::InitPicMenu();
        modPicMenu::SetMenuStyle(1);
        modMain::InstallMenuHook();
        modMain::ClearMenuHandles();
    }

    // A popup counts as prepared once it is in the module's set of prepared popups.
    bool prepared() const { return modPicMenu::PreparedPopups().contains(popup); }

    RecordingWindow window;
    QMenu* popup;
    QAction* item;
};

TEST_F(MenuHook, APopupOpeningIsPreparedOnceAndStillReachesTheWindow)
{
    // An opening flagged true is left unprepared, yet the window still receives it.
    menus::InitMenuPopupEvent windowMenu(popup, true);
    QCoreApplication::sendEvent(&window, &windowMenu);
    EXPECT_FALSE(prepared());

    const size_t stored = modPicMenu::MenuItemStore().size();
    for (int i = 0; i < 2; ++i) {
        menus::InitMenuPopupEvent opening(popup, false);
        QCoreApplication::sendEvent(&window, &opening);
    }
    EXPECT_TRUE(prepared());
    // Two openings add one store entry, for the single item, since the popup is prepared once; all
    // three openings reach the window.
    EXPECT_EQ(modPicMenu::MenuItemStore().size(), stored + 1);
    EXPECT_TRUE(menus::IsOwnerDraw(item));
    EXPECT_EQ(window.menuMessages, std::vector<QEvent::Type>(3, menus::WM_INITMENUPOPUP));

    // After ClearMenuHandles the next opening prepares again; the item keeps
    // its first entry.
    const long data = menus::ItemData(item);
    modMain::ClearMenuHandles();
    menus::InitMenuPopupEvent again(popup, false);
    QCoreApplication::sendEvent(&window, &again);
    EXPECT_EQ(modPicMenu::MenuItemStore().size(), stored + 2);
    EXPECT_EQ(menus::ItemData(item), data);
    EXPECT_EQ(modPicMenu::FindMenuItem(item), data);
}

TEST_F(MenuHook, SizeAndPaintMessagesNeverReachTheWindow)
{
    menus::InitMenuPopupEvent opening(popup, false);
    QCoreApplication::sendEvent(&window, &opening);
    window.menuMessages.clear();

    menus::MeasureItemEvent measure;
    measure.itemID = item;
    // A measure of a prepared item is answered with a positive height, is not passed to the
    // default handling and is kept from the window.
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &measure));
    EXPECT_GT(measure.itemHeight, 0);
    EXPECT_FALSE(measure.passedToDefault);

    // Not a menu item: the default answer, and still not the window's own.
    menus::MeasureItemEvent control;
    control.CtlType = 2;
    control.itemID = item;
    control.itemWidth = 5;
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &control));
    EXPECT_TRUE(control.passedToDefault);
    // The default handling leaves the preset width of 5 as it was.
    EXPECT_EQ(control.itemWidth, 5);

    // An item the store does not hold keeps the preset size.
    QAction stranger(QStringLiteral("x"));
    menus::MeasureItemEvent unknown;
    unknown.itemID = &stranger;
    unknown.itemWidth = 5;
    unknown.itemHeight = 6;
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &unknown));
    EXPECT_EQ(QSize(unknown.itemWidth, unknown.itemHeight), QSize(5, 6));

    // hDC carries the painter into the 200 × 40 image, and rcItem gives the 150 × 20 area of the
    // item.
    QImage target(200, 40, QImage::Format_RGB32);
    QPainter painter(&target);
    menus::DrawItemEvent draw;
    draw.itemID = item;
    draw.hwndItem = popup;
    draw.hDC = &painter;
    draw.rcItem = QRect(0, 0, 150, 20);
    draw.itemData = menus::ItemData(item);
    draw.itemState = QStyle::State_Enabled;
    EXPECT_TRUE(QCoreApplication::sendEvent(&window, &draw));
    // None of the measures nor this paint reached the window's own handler.
    EXPECT_TRUE(window.menuMessages.empty());

    // A paint that fails before the item is read goes to the window instead.
    menus::DrawItemEvent broken;
    broken.itemID = &stranger;
    broken.hwndItem = popup;
    broken.hDC = &painter;
    broken.rcItem = QRect(0, 0, 150, 20);
    // The stranger is not in the store, so this WM_DRAWITEM becomes the one message the window
    // records.
    QCoreApplication::sendEvent(&window, &broken);
    EXPECT_EQ(window.menuMessages, std::vector<QEvent::Type>{menus::WM_DRAWITEM});
}

} // namespace
