#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>
#include <memory>

class QWebEngineDownloadRequest;
class QWebEngineProfile;

// What the crew-portal browser window needs of Qt WebEngine beyond a plain
// view: a word for every document that finishes loading (frames included),
// new windows of its own kind, and fetching a page's address again with the
// portal session.
namespace quillfare::portal {

// The profile of the portal windows: cookies, login and cache kept under
// $XDG_DATA_HOME/Quillfare/Portal (cache under $XDG_CACHE_HOME/Quillfare/Portal),
// so a portal login outlives a restart as far as the portal's cookies allow.
// Created on first use, owned by the application object.
QWebEngineProfile* Profile();

// A page that reports each document that completes, in any frame, with the
// document's address. The report comes from a script in a world of its own,
// which the portal's scripts can neither see nor imitate (it carries a secret
// of this page).
//
// Nothing the page loads travels in the clear: a navigation to a plain address
// (a link, a redirect, a frame) is refused, and reported, before it is sent,
// and so is any other request to one (pictures, scripts, WebSockets).
class PortalPage : public QWebEnginePage {
    Q_OBJECT
public:
    using WindowFactory = std::function<QWebEnginePage*()>;

    explicit PortalPage(QWebEngineProfile* profile, QObject* parent = nullptr);
    ~PortalPage() override;

    // Called when a page asks for a new window; returns the new window's page.
    void setWindowFactory(WindowFactory factory) { windowFactory_ = std::move(factory); }

    // While a fetch runs, the page's main-frame requests go to https addresses
    // only: a fetch that the server sends elsewhere is stopped, and nothing
    // that comes from there is saved. (A fetch is no navigation: the engine
    // asks this page only after it has begun to follow a redirect, so the
    // stopped request may have left already; what is stopped for sure is its
    // answer.) The address stopped last is kept.
    void setFetchRunning(bool running);
    QUrl stoppedAddress() const { return stopped_; }

Q_SIGNALS:
    void documentComplete(const QString& address);
    // A page or frame at the plain `address` was not opened.
    void pageRefused(const QUrl& address);
    // A fetch was stopped on its way to `address` (not https).
    void fetchStopped(const QUrl& address);

protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame) override;
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;

private:
    class PlainRequestGuard;

    QString marker_;
    WindowFactory windowFactory_;
    std::unique_ptr<PlainRequestGuard> guard_;
    bool fetching_ = false;
    QUrl stopped_;
};

class PortalPage;

// Whether a page may be fetched again with the portal session: only one that
// came over https, so the session never travels in the clear and what is saved
// came from the portal.
bool IsSecurePage(const QUrl& url);

// Whether a request to `url` would travel in the clear: plain http, or a
// WebSocket without TLS.
bool IsPlainAddress(const QUrl& url);

// Fetches `url` once more through `page`'s profile (its cookies and login),
// the way a download does, and hands over the bytes the server sends. Only an
// https address is fetched, and a fetch that the server sends elsewhere than
// https is stopped (refused() then names where it was sent). Emits
// finished(true, bytes) once the whole page has arrived, finished(false, {})
// on any failure (not https, refused by the server, no answer within the time
// limit). One use.
class PageFetch : public QObject {
    Q_OBJECT
public:
    PageFetch(PortalPage* page, const QUrl& url, QObject* parent = nullptr);
    ~PageFetch() override;

    void start();
    // The address other than https the fetch was sent to and stopped at;
    // empty when it was not.
    QUrl refused() const { return refused_; }

    static constexpr int timeLimitMs = 60000;

Q_SIGNALS:
    void finished(bool ok, const QByteArray& bytes);

private:
    void onDownloadRequested(QWebEngineDownloadRequest* download);
    void onStateChanged();
    void finish(bool ok, const QByteArray& bytes = {});

    QPointer<PortalPage> page_;
    QUrl url_;
    QUrl refused_;
    QTemporaryDir workDir_;
    QPointer<QWebEngineDownloadRequest> download_;
    QTimer timeLimit_;
    bool done_ = false;
};

} // namespace quillfare::portal
