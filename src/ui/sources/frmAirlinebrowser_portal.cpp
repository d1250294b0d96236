#include "ui/sources/frmAirlinebrowser_portal.h"

#include "platform/log/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineUrlRequestInfo>
#include <QWebEngineUrlRequestInterceptor>

namespace quillfare::portal {

QWebEngineProfile* Profile()
{
    static QPointer<QWebEngineProfile> profile;
    if (!profile) {
        profile = new QWebEngineProfile(QStringLiteral("Portal"), QCoreApplication::instance());
        const auto under = [](QStandardPaths::StandardLocation root) {
            return QDir(QStandardPaths::writableLocation(root))
                .filePath(QStringLiteral("Quillfare/Portal"));
        };
        profile->setPersistentStoragePath(under(QStandardPaths::GenericDataLocation));
        profile->setCachePath(under(QStandardPaths::GenericCacheLocation));
    }
    return profile;
}

class PortalPage::PlainRequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    explicit PlainRequestGuard(PortalPage* page) : page_(page) {}

    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        const bool fetchLeaves = page_->fetching_ &&
                                 info.resourceType() == QWebEngineUrlRequestInfo::ResourceTypeMainFrame &&
                                 !IsSecurePage(url);
        if (!fetchLeaves && !IsPlainAddress(url))
            return;
        info.block(true);
        if (fetchLeaves) {
            qCWarning(lcUi, "portal: fetch sent to %s, not https; stopped", qPrintable(url.toDisplayString()));
            page_->stopped_ = url;
            // The stopped request never becomes a download: tell the fetch, once
            // the engine is done with this request.
            QMetaObject::invokeMethod(
                page_, [page = QPointer<PortalPage>(page_), url] {
                    if (page)
                        Q_EMIT page->fetchStopped(url);
                },
                Qt::QueuedConnection);
            return;
        }
        // Pages and frames are refused (and reported) before they get here;
        // what comes here is what a page loads: pictures, scripts, sockets.
        qCWarning(lcUi, "portal: %s is not https; refused", qPrintable(url.toDisplayString()));
    }

private:
    PortalPage* page_;
};

PortalPage::PortalPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), guard_(std::make_unique<PlainRequestGuard>(this))
{
    setUrlRequestInterceptor(guard_.get());
    const quint64 secret[2] = {QRandomGenerator::system()->generate64(),
                               QRandomGenerator::system()->generate64()};
    marker_ = QStringLiteral("quillfare-document-complete:%1%2:")
                  .arg(secret[0], 16, 16, QLatin1Char('0'))
                  .arg(secret[1], 16, 16, QLatin1Char('0'));

    // Runs in every frame; reports once the frame's document has loaded
    // completely (its own subframes included), as a browser's
    // document-complete event does.
    QWebEngineScript script;
    script.setName(QStringLiteral("quillfare-document-complete"));
    script.setInjectionPoint(QWebEngineScript::DocumentReady);
    script.setWorldId(QWebEngineScript::ApplicationWorld);
    script.setRunsOnSubFrames(true);
    script.setSourceCode(QStringLiteral("(function () {"
                                        "  var report = function () { console.log('%1' + document.URL); };"
                                        "  if (document.readyState === 'complete') report();"
                                        "  else window.addEventListener('load', report, {once: true});"
                                        "})();")
                             .arg(marker_));
    scripts().insert(script);
}

PortalPage::~PortalPage()
{
    setUrlRequestInterceptor(nullptr);
}

void PortalPage::setFetchRunning(bool running)
{
    fetching_ = running;
    if (running)
        stopped_.clear();
}

bool PortalPage::acceptNavigationRequest(const QUrl& url, NavigationType type, bool isMainFrame)
{
    // Asked before a navigation's request is sent, and again before each
    // redirect is followed: the only place where a redirect to plain http can
    // be stopped before it leaves.
    if (!IsPlainAddress(url))
        return QWebEnginePage::acceptNavigationRequest(url, type, isMainFrame);
    qCWarning(lcUi, "portal: %s is not https; not opened", qPrintable(url.toDisplayString()));
    Q_EMIT pageRefused(url);
    return false;
}

QWebEnginePage* PortalPage::createWindow(WebWindowType)
{
    return windowFactory_ ? windowFactory_() : nullptr;
}

void PortalPage::javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message,
                                          int lineNumber, const QString& sourceID)
{
    if (message.startsWith(marker_)) {
        Q_EMIT documentComplete(message.mid(marker_.size()));
        return;
    }
    QWebEnginePage::javaScriptConsoleMessage(level, message, lineNumber, sourceID);
}

bool IsSecurePage(const QUrl& url)
{
    return url.isValid() && url.scheme() == QLatin1String("https");
}

bool IsPlainAddress(const QUrl& url)
{
    return url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("ws");
}

PageFetch::PageFetch(PortalPage* page, const QUrl& url, QObject* parent)
    : QObject(parent), page_(page), url_(url)
{
    timeLimit_.setSingleShot(true);
    timeLimit_.setInterval(timeLimitMs);
    connect(&timeLimit_, &QTimer::timeout, this, [this] {
        qCWarning(lcUi, "portal: no answer for %s in time", qPrintable(url_.toDisplayString()));
        finish(false);
    });
}

PageFetch::~PageFetch()
{
    if (!done_ && page_)
        page_->setFetchRunning(false);
    if (download_ && !download_->isFinished())
        download_->cancel();
}

void PageFetch::start()
{
    if (!page_ || !workDir_.isValid() || !IsSecurePage(url_)) {
        qCWarning(lcUi, "portal: cannot fetch %s", qPrintable(url_.toDisplayString()));
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    connect(page_->profile(), &QWebEngineProfile::downloadRequested, this,
            &PageFetch::onDownloadRequested);
    connect(page_, &PortalPage::fetchStopped, this, [this] { finish(false); });
    page_->setFetchRunning(true);
    timeLimit_.start();
    page_->download(url_, QStringLiteral("page"));
}

void PageFetch::onDownloadRequested(QWebEngineDownloadRequest* download)
{
    // The profile serves every window; take only the fetch this object started.
    if (done_ || download_ || download->page() != page_ || download->url() != url_ ||
        download->isSavePageDownload())
        return;
    download_ = download;
    download->setDownloadDirectory(workDir_.path());
    download->setDownloadFileName(QStringLiteral("page"));
    connect(download, &QWebEngineDownloadRequest::stateChanged, this, &PageFetch::onStateChanged);
    download->accept();
}

void PageFetch::onStateChanged()
{
    if (done_)
        return;
    if (!download_)
        return finish(false);
    switch (download_->state()) {
    case QWebEngineDownloadRequest::DownloadCompleted: {
        QFile fetched(QDir(download_->downloadDirectory()).filePath(download_->downloadFileName()));
        if (!fetched.open(QIODevice::ReadOnly)) {
            qCWarning(lcUi, "portal: cannot read the fetched %s", qPrintable(url_.toDisplayString()));
            return finish(false);
        }
        return finish(true, fetched.readAll());
    }
    case QWebEngineDownloadRequest::DownloadCancelled:
    case QWebEngineDownloadRequest::DownloadInterrupted:
        qCWarning(lcUi, "portal: fetching %s failed: %s", qPrintable(url_.toDisplayString()),
                 qPrintable(download_->interruptReasonString()));
        return finish(false);
    default:
        return;
    }
}

void PageFetch::finish(bool ok, const QByteArray& bytes)
{
    if (done_)
        return;
    done_ = true;
    timeLimit_.stop();
    if (page_) {
        disconnect(page_->profile(), nullptr, this, nullptr);
        disconnect(page_, nullptr, this, nullptr);
        refused_ = page_->stoppedAddress();
        page_->setFetchRunning(false);
    }
    if (download_ && !download_->isFinished())
        download_->cancel();
    Q_EMIT finished(ok, bytes);
}

} // namespace quillfare::portal
