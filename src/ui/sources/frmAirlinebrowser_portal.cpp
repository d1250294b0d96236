#include "ui/sources/frmAirlinebrowser_portal.h"

#include "platform/log/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QSaveFile>
#include <QStandardPaths>
#include <QWebEngineDownloadRequest>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>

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

PortalPage::PortalPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent)
{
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

PageFetch::PageFetch(QWebEnginePage* page, const QUrl& url, const QString& target, QObject* parent)
    : QObject(parent), page_(page), url_(url), target_(target)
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
    if (download_ && !download_->isFinished())
        download_->cancel();
}

void PageFetch::start()
{
    if (!page_ || !workDir_.isValid()) {
        qCWarning(lcUi, "portal: cannot fetch %s", qPrintable(url_.toDisplayString()));
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    connect(page_->profile(), &QWebEngineProfile::downloadRequested, this,
            &PageFetch::onDownloadRequested);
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
        QSaveFile out(target_);
        const bool ok = fetched.open(QIODevice::ReadOnly) && out.open(QIODevice::WriteOnly) &&
                        out.write(fetched.readAll()) == fetched.size() && out.commit();
        if (!ok)
            qCWarning(lcUi, "portal: cannot write %s", qPrintable(target_));
        return finish(ok);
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

void PageFetch::finish(bool ok)
{
    if (done_)
        return;
    done_ = true;
    timeLimit_.stop();
    if (page_)
        disconnect(page_->profile(), nullptr, this, nullptr);
    if (download_ && !download_->isFinished())
        download_->cancel();
    Q_EMIT finished(ok);
}

} // namespace quillfare::portal
