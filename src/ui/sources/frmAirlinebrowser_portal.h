#pragma once

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>

#include <functional>
#include <memory>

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

Q_SIGNALS:
    void documentComplete(const QString& address);
    // A page or frame at the plain `address` was not opened.
    void pageRefused(const QUrl& address);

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
};

class PortalPage;

// Whether a page may be fetched again with the portal session: only one that
// came over https, so the session never travels in the clear and what is saved
// came from the portal.
bool IsSecurePage(const QUrl& url);

// Whether a request to `url` would travel in the clear: plain http, or a
// WebSocket without TLS.
bool IsPlainAddress(const QUrl& url);

// Fetches `url` once more with the session of `page`'s profile and hands
// over the bytes the server sends, as they came. The engine sends the request
// from a page of its own that holds an empty document at the page's address
// (so the request is the portal's own, with every cookie of the session, also
// those kept from an earlier run) and whose rule lets it connect to https
// addresses only. The engine checks that rule before it follows a redirect,
// so a redirect elsewhere is refused before anything is sent there (refused()
// then names where it pointed). The portal's redirects to https are followed
// on its own host and port; one to another host fails, as the engine lets
// that host's answer reach the document only when that host agrees. Emits
// finished(true, bytes) once the whole page has arrived, finished(false, {})
// on any failure (not https, refused by the server, no answer within the time
// limit). One use.
class PageFetch : public QObject {
    Q_OBJECT
public:
    PageFetch(PortalPage* page, const QUrl& url, QObject* parent = nullptr);
    ~PageFetch() override;

    void start();
    // Where a redirect other than to https pointed; empty when there was none.
    QUrl refused() const { return refused_; }

    static constexpr int timeLimitMs = 60000;

Q_SIGNALS:
    void finished(bool ok, const QByteArray& bytes);

private:
    void onConsoleMessage(int level, const QString& message);
    void collect();
    void finish(bool ok, const QByteArray& bytes = {});
    void dropRequester();

    QPointer<PortalPage> page_;
    QUrl url_;
    QUrl refused_;
    QPointer<QWebEnginePage> requester_;
    QTimer timeLimit_;
    bool done_ = false;
};

} // namespace quillfare::portal
