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
class PortalPage : public QWebEnginePage {
    Q_OBJECT
public:
    using WindowFactory = std::function<QWebEnginePage*()>;

    explicit PortalPage(QWebEngineProfile* profile, QObject* parent = nullptr);

    // Called when a page asks for a new window; returns the new window's page.
    void setWindowFactory(WindowFactory factory) { windowFactory_ = std::move(factory); }

Q_SIGNALS:
    void documentComplete(const QString& address);

protected:
    QWebEnginePage* createWindow(WebWindowType type) override;
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                  int lineNumber, const QString& sourceID) override;

private:
    QString marker_;
    WindowFactory windowFactory_;
};

// Fetches `url` once more through `page`'s profile (its cookies and login),
// the way a download does, and writes the bytes the server sends to `target`,
// replacing an existing file only once the whole page has arrived. Emits
// finished(true) on success, finished(false) on any failure (refused by the
// server, no answer within the time limit, file not writable). One use.
class PageFetch : public QObject {
    Q_OBJECT
public:
    PageFetch(QWebEnginePage* page, const QUrl& url, const QString& target,
              QObject* parent = nullptr);
    ~PageFetch() override;

    void start();

    static constexpr int timeLimitMs = 60000;

Q_SIGNALS:
    void finished(bool ok);

private:
    void onDownloadRequested(QWebEngineDownloadRequest* download);
    void onStateChanged();
    void finish(bool ok);

    QPointer<QWebEnginePage> page_;
    QUrl url_;
    QString target_;
    QTemporaryDir workDir_;
    QPointer<QWebEngineDownloadRequest> download_;
    QTimer timeLimit_;
    bool done_ = false;
};

} // namespace quillfare::portal
