#include "ui/sources/frmAirlinebrowser.h"

#include "platform/registry/Registry.h"
#include "shared/modSprache.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/sources/PortalServer.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPointer>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <gtest/gtest.h>

// Read by the sanitizers alone (a plain build never calls them): Qt
// WebEngine's own Chromium code frees with a size that differs from its
// allocation and keeps some objects to the end of the process. Those findings
// lie inside the library, so this test program (and no other) lets those two
// kinds of finding pass; every other check stays on.
extern "C" const char* __asan_default_options()
{
    return "new_delete_type_mismatch=0";
}
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libQt6WebEngineCore.so\nleak:libfontconfig.so\n";
}

using namespace quillfare;
using namespace quillfare::test;

namespace {

const QString namePrompt =
    QStringLiteral("Enter the name for your roster to save it in your roster directory:");

// Runs the event loop until `done` holds or the time is up.
bool waitFor(const std::function<bool()>& done, int ms = 15000)
{
    QDeadlineTimer deadline(ms);
    QTimer tick; // wakes the loop, so the condition is looked at often
    tick.start(10);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    return true;
}

QByteArray contents(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QList<frmAirlinebrowser*> browserWindows()
{
    QList<frmAirlinebrowser*> found;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* b = qobject_cast<frmAirlinebrowser*>(w))
            found.append(b);
    return found;
}

class BrowserWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        setRosterFolder(env.rosterFolder());
        profile = new QWebEngineProfile; // off the record: no session survives the test
        frmAirlinebrowser::setRosterDispatch([this] { ++dispatched; });
        window = new frmAirlinebrowser(profile);
        window->show();
    }

    void TearDown() override
    {
        frmAirlinebrowser::setRosterDispatch({});
        qDeleteAll(browserWindows());
        delete profile;
    }

    // Loads `path` and waits until the page has loaded.
    void load(const QString& path)
    {
        bool loaded = false;
        auto c = QObject::connect(window->WebBrowser1, &QWebEngineView::loadFinished,
                                  [&](bool) { loaded = true; });
        window->Navigate(server.url(path));
        EXPECT_TRUE(waitFor([&] { return loaded; })) << path.toStdString();
        QObject::disconnect(c);
    }

    QString roster(const QString& file) const { return QDir(env.rosterFolder()).filePath(file); }

    QStringList rosterFolderEntries() const
    {
        return QDir(env.rosterFolder())
            .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System, QDir::Name);
    }

    static void setRosterFolder(const QString& folder)
    {
        registry::RegSetValueEx(registry::HKEY_CURRENT_USER, QString::fromLatin1(registry::RosterFolderKey),
                                QStringLiteral("Path"), registry::PathValue(folder));
    }

    // Waits until `n` questions were asked and every scripted answer was used.
    bool askedFor(std::size_t n)
    {
        return waitFor([&] { return ui.asked().size() >= n && ui.pendingAnswers() == 0; });
    }

    TestEnvironment env;
    ScriptedUserInterface ui;
    PortalServer server;
    QWebEngineProfile* profile = nullptr;
    frmAirlinebrowser* window = nullptr;
    int dispatched = 0;
};

} // namespace

TEST_F(BrowserWindowTest, SavesTheServersBytesWithThePortalSessionAndOffersTheImport)
{
    ui.answerInputBox(QStringLiteral("plan"), namePrompt)
        .answerInputBox(QStringLiteral("plan"), namePrompt)
        .answerMsgBox(mb::vbYes, QStringLiteral("Your roster plan was saved successfully! "
                                                "Do you want to import it now?"));

    // Not logged in: the portal refuses the fetch, and nothing is said.
    window->Navigate(server.url(QStringLiteral("/plan.htm")));
    ASSERT_TRUE(waitFor([&] { return server.count("/plan.htm") == 2; }));
    load(QStringLiteral("/login"));
    load(QStringLiteral("/plan.htm"));
    ASSERT_TRUE(waitFor([&] { return dispatched > 0; }));

    EXPECT_EQ(dispatched, 1);
    EXPECT_EQ(contents(roster(QStringLiteral("plan.htm"))), PortalServer::rosterBytes());
    EXPECT_EQ(rosterFolderEntries(), QStringList{QStringLiteral("plan.htm")});
    // Each showing of the page was followed by a fetch of its own, made with
    // the session the browser had at the time.
    std::vector<bool> sessions;
    for (const PortalServer::Request& r : server.requests())
        if (r.path == "/plan.htm")
            sessions.push_back(r.withSession);
    EXPECT_EQ(sessions, (std::vector<bool>{false, false, true, true}));

    ASSERT_EQ(ui.asked().size(), 3u);
    EXPECT_EQ(ui.asked()[0].title, QStringLiteral("Roster name"));
    EXPECT_EQ(ui.asked()[0].defaultText, QStringLiteral("plan"));
    EXPECT_EQ(ui.asked()[2].kind, Asked::Kind::Message);
    EXPECT_EQ(ui.asked()[2].title, QStringLiteral("Roster"));
    EXPECT_EQ(ui.asked()[2].buttons, mb::vbYesNo); // no icon
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tripdetails"));
}

TEST_F(BrowserWindowTest, RosterInAFrameIsOfferedAndReplacesAFileOfTheTypedName)
{
    {
        QFile old(roster(QStringLiteral("plan..htm")));
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("an older roster of the same name, longer than the new one ....................");
    }
    load(QStringLiteral("/login"));
    // "plan.html" proposes "plan."; the schedule frame and the frameset ask nothing.
    ui.answerInputBox(QStringLiteral("plan."), namePrompt)
        .answerMsgBox(mb::vbNo, QStringLiteral("Your roster plan. was saved successfully!"));
    load(QStringLiteral("/wtouch/wtouch.exe/index"));
    ASSERT_TRUE(waitFor([&] { return ui.pendingAnswers() == 0; }));

    EXPECT_EQ(ui.asked()[0].defaultText, QStringLiteral("plan."));
    EXPECT_EQ(contents(roster(QStringLiteral("plan..htm"))), PortalServer::rosterBytes());
    EXPECT_EQ(server.count("/wtouch/wtouch.exe/schedule"), 1);
    EXPECT_EQ(dispatched, 0);
}

TEST_F(BrowserWindowTest, TypedNameStaysInTheRosterFolder)
{
    load(QStringLiteral("/login"));
    ui.answerInputBox(QStringLiteral("../evil"), namePrompt)
        .answerMsgBox(mb::vbNo, QStringLiteral("Your roster evil was saved"));
    load(QStringLiteral("/plan.htm"));
    ASSERT_TRUE(askedFor(2));
    // Cancel saves nothing and says nothing: the next question is a name again.
    ui.answerInputBox(QString(), namePrompt);
    load(QStringLiteral("/plan.htm"));
    ASSERT_TRUE(askedFor(3));
    ui.answerInputBox(QString(), namePrompt);
    load(QStringLiteral("/plan.htm"));
    ASSERT_TRUE(askedFor(4));

    EXPECT_EQ(contents(roster(QStringLiteral("evil.htm"))), PortalServer::rosterBytes());
    EXPECT_FALSE(QFile::exists(QDir(env.root()).filePath(QStringLiteral("evil.htm"))));
    EXPECT_EQ(rosterFolderEntries(), QStringList{QStringLiteral("evil.htm")});
    EXPECT_EQ(server.count("/plan.htm"), 4); // three loads, one fetch
}

// A save that cannot be made is reported, and leaves nothing behind.
TEST_F(BrowserWindowTest, ASaveThatFailsTellsTheUser)
{
    const QString outside = QDir(env.root()).filePath(QStringLiteral("outside"));
    const struct {
        const char* what;
        QString typed;
        QString rosterFolder; // empty: the test's roster folder
        int message;
    } cases[] = {
        {"nothing usable in the name", QStringLiteral("...."), {}, 535},
        {"a name the file system refuses", QString(300, u'x'), {}, 536},
        {"no roster folder", QStringLiteral("plan"), QStringLiteral(" "), 440},
        {"roster folder through a file", QStringLiteral("plan"), outside + QStringLiteral("/rosters"), 440},
    };
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    load(QStringLiteral("/login"));
    std::size_t questions = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        setRosterFolder(c.rosterFolder.isEmpty() ? env.rosterFolder() : c.rosterFolder);
        ui.answerInputBox(c.typed, namePrompt).expectMessage(modSprache::Text(c.message));
        load(QStringLiteral("/plan.htm"));
        questions += 2;
        ASSERT_TRUE(askedFor(questions));
        EXPECT_EQ(ui.asked().back().icon(), mb::vbExclamation);
    }
    EXPECT_TRUE(rosterFolderEntries().isEmpty());
    EXPECT_EQ(contents(outside), QByteArray());
    EXPECT_EQ(dispatched, 0);
}

// A name in the roster folder that is a link is replaced as an entry; what it
// pointed at, outside the roster folder, is never written.
TEST_F(BrowserWindowTest, ASaveNeverWritesThroughALink)
{
    const QString outside = QDir(env.root()).filePath(QStringLiteral("outside.htm"));
    {
        QFile file(outside);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not a roster: must stay as it is");
    }
    const QString nowhere = QDir(env.root()).filePath(QStringLiteral("nowhere.htm"));
    ASSERT_TRUE(QFile::link(outside, roster(QStringLiteral("linked.htm"))));
    ASSERT_TRUE(QFile::link(nowhere, roster(QStringLiteral("dangling.htm"))));

    load(QStringLiteral("/login"));
    ui.answerInputBox(QStringLiteral("linked"), namePrompt)
        .answerMsgBox(mb::vbNo, QStringLiteral("Your roster linked was saved successfully!"));
    load(QStringLiteral("/plan.htm"));
    ASSERT_TRUE(askedFor(2));
    ui.answerInputBox(QStringLiteral("dangling"), namePrompt)
        .answerMsgBox(mb::vbNo, QStringLiteral("Your roster dangling was saved successfully!"));
    load(QStringLiteral("/plan.htm"));
    ASSERT_TRUE(askedFor(4));

    EXPECT_EQ(contents(outside), QByteArray("not a roster: must stay as it is"));
    EXPECT_FALSE(QFileInfo::exists(nowhere));
    for (const char* name : {"linked.htm", "dangling.htm"}) {
        const QFileInfo saved(roster(QString::fromLatin1(name)));
        EXPECT_FALSE(saved.isSymLink()) << name;
        EXPECT_EQ(contents(saved.filePath()), PortalServer::rosterBytes()) << name;
    }
    EXPECT_EQ(rosterFolderEntries(), (QStringList{QStringLiteral("dangling.htm"), QStringLiteral("linked.htm")}));
}

// Nothing of the portal window travels in the clear: neither a redirect of the
// portal to plain http, nor a plain frame (also one the portal redirects
// there), nor a page's plain pictures, scripts and WebSockets, nor the fetch
// of a page to save when the portal redirects it to plain http, reach a plain
// listener, not even as a connection. The user is told the address refused;
// the portal's own redirects to https are followed, by the window and by the
// fetch.
TEST_F(BrowserWindowTest, NothingGoesOverPlainHttpAndARefusedPageIsNamed)
{
    PortalServer plain(PortalServer::Scheme::Http);
    const QString plainPage = plain.url(QStringLiteral("/plan.htm"));
    const QString plainFrame = plain.url(QStringLiteral("/crew/plan.html"));
    const auto page = [](const QString& body) {
        return [body](const PortalServer::Request&, int) { return PortalServer::response("200 OK", body.toUtf8()); };
    };
    const auto redirect = [](const QString& to) {
        return [to](const PortalServer::Request&, int) { return PortalServer::redirect(to); };
    };
    // The window's visit is answered, the fetch that follows is redirected.
    const auto fetchRedirected = [](const QString& to) {
        return [to](const PortalServer::Request&, int seen) {
            return seen == 1 ? PortalServer::response("200 OK", "<html><body>Roster</body></html>")
                             : PortalServer::redirect(to);
        };
    };
    server.route("/start", redirect(plainPage));
    server.route("/framed",
                 page(QStringLiteral("<html><body><iframe src=\"%1\"></iframe><img src=\"%2\">"
                                     "<script src=\"%3\"></script><script>new WebSocket('%4');</script>"
                                     "</body></html>")
                          .arg(plainFrame, plain.url(QStringLiteral("/logo.gif")),
                               plain.url(QStringLiteral("/portal.js")),
                               plain.url(QStringLiteral("/socket")).replace(QStringLiteral("http:"),
                                                                             QStringLiteral("ws:")))));
    server.route("/hop", redirect(plainFrame));
    server.route("/framed-hop", page(QStringLiteral("<html><body><iframe src=\"/hop\"></iframe></body></html>")));
    server.route("/switch.htm", fetchRedirected(plainPage));
    server.route("/portal", redirect(server.url(QStringLiteral("/moved.htm"))));
    server.route("/moved.htm", fetchRedirected(QStringLiteral("/plan.htm")));

    const struct {
        const char* what;
        const char* path;
        const char* typed; // the name given for saving; null: no name is asked for
        int message;
        QString refused;
    } cases[] = {
        {"the start page redirects to plain http", "/start", nullptr, 711, plainPage},
        {"a plain frame, picture, script and WebSocket", "/framed", nullptr, 711, plainFrame},
        {"a frame the portal redirects to plain http", "/framed-hop", nullptr, 711, plainFrame},
        {"the fetch of a page to save is redirected to plain http", "/switch.htm", "switch", 534, plainPage},
    };
    load(QStringLiteral("/login"));
    std::size_t questions = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.typed) {
            ui.answerInputBox(QString::fromLatin1(c.typed), namePrompt);
            ++questions;
        }
        ui.expectMessage(modSprache::Text(c.message) + u' ' + c.refused);
        window->Navigate(server.url(QString::fromLatin1(c.path)));
        ASSERT_TRUE(askedFor(++questions));
        EXPECT_EQ(ui.asked().back().icon(), mb::vbExclamation);
    }
    ui.answerInputBox(QStringLiteral("moved"), namePrompt)
        .answerMsgBox(mb::vbNo, QStringLiteral("Your roster moved was saved successfully!"));
    window->Navigate(server.url(QStringLiteral("/portal")));
    questions += 2;
    ASSERT_TRUE(askedFor(questions));
    EXPECT_EQ(ui.asked()[questions - 2].defaultText, QStringLiteral("moved"));

    EXPECT_EQ(plain.connections(), 0);
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_EQ(server.count("/hop"), 1);
    EXPECT_EQ(server.count("/switch.htm"), 2);
    EXPECT_EQ(contents(roster(QStringLiteral("moved.htm"))), PortalServer::rosterBytes());
    EXPECT_EQ(rosterFolderEntries(), QStringList{QStringLiteral("moved.htm")});
    EXPECT_EQ(dispatched, 0);
}

TEST_F(BrowserWindowTest, ScriptCannotCloseTheWindow)
{
    bool closeAsked = false;
    QObject::connect(window->WebBrowser1->page(), &QWebEnginePage::windowCloseRequested,
                     [&] { closeAsked = true; });
    QPointer<frmAirlinebrowser> alive(window);
    window->Navigate(server.url(QStringLiteral("/closer")));
    ASSERT_TRUE(waitFor([&] { return closeAsked; }));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QCoreApplication::processEvents();

    ASSERT_TRUE(alive);
    EXPECT_TRUE(window->isVisible());
}

TEST_F(BrowserWindowTest, NewWindowRequestOpensAMaximisedBrowserWindowOfTheSameKind)
{
    load(QStringLiteral("/login"));
    // The new window offers its roster page like the first one does.
    ui.answerInputBox(QString(), namePrompt);
    window->Navigate(server.url(QStringLiteral("/opener")));
    ASSERT_TRUE(waitFor([&] { return browserWindows().size() == 2 && ui.pendingAnswers() == 0; }));

    frmAirlinebrowser* second = browserWindows().at(0) == window ? browserWindows().at(1)
                                                                  : browserWindows().at(0);
    EXPECT_TRUE(second->isVisible());
    EXPECT_TRUE(second->windowState() & Qt::WindowMaximized);
    EXPECT_EQ(second->windowTitle(), QStringLiteral("Tripdetails"));
    EXPECT_EQ(second->WebBrowser1->geometry(), QRect(5, 4, second->width(), second->height()));
    EXPECT_EQ(second->WebBrowser1->url(), QUrl(server.url(QStringLiteral("/plan.htm"))));
    EXPECT_EQ(ui.asked()[0].defaultText, QStringLiteral("plan"));
    EXPECT_EQ(window->WebBrowser1->url(), QUrl(server.url(QStringLiteral("/opener"))));

    // It lives until the user closes it.
    QPointer<frmAirlinebrowser> closed(second);
    second->close();
    EXPECT_TRUE(waitFor([&] { return closed.isNull(); }));
    EXPECT_TRUE(window->isVisible());
}

TEST(PortalProfile, KeptUnderTheDataFolderAndClosedWithTheProgram)
{
    TestEnvironment env;
    auto* first = new frmAirlinebrowser; // the program's own portal profile
    auto* second = new frmAirlinebrowser;
    QPointer<frmAirlinebrowser> a(first), b(second);
    QWebEngineProfile* profile = first->WebBrowser1->page()->profile();
    EXPECT_FALSE(profile->isOffTheRecord());
    EXPECT_EQ(profile, second->WebBrowser1->page()->profile());
    EXPECT_EQ(profile->persistentStoragePath(),
              QDir(env.dataFolder()).filePath(QStringLiteral("Quillfare/Portal")));

    // Pages go before their profile, which the application object owns.
    QTimer::singleShot(0, qApp, &QCoreApplication::quit);
    QApplication::exec();
    EXPECT_TRUE(a.isNull());
    EXPECT_TRUE(b.isNull());
}
