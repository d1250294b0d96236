#include "ui/sources/frmAirlinebrowser_portal.h"

#include "platform/log/Log.h"

#include <QCoreApplication>
#include <QDir>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QWebEngineProfile>
#include <QWebEngineScript>
#include <QWebEngineScriptCollection>
#include <QWebEngineSettings>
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

// Pages and frames are refused (and reported) before they get here; what
// comes here is what a page loads: pictures, scripts, sockets.
class PortalPage::PlainRequestGuard : public QWebEngineUrlRequestInterceptor {
public:
    void interceptRequest(QWebEngineUrlRequestInfo& info) override
    {
        const QUrl url = info.requestUrl();
        if (!IsPlainAddress(url))
            return;
        info.block(true);
        qCWarning(lcUi, "portal: %s is not https; refused", qPrintable(url.toDisplayString()));
    }
};

PortalPage::PortalPage(QWebEngineProfile* profile, QObject* parent)
    : QWebEnginePage(profile, parent), guard_(std::make_unique<PlainRequestGuard>())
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

namespace {

// The document a fetch is sent from. Its one rule: requests go to https
// addresses only, redirects included.
const QString fetchDocument = QStringLiteral(
    "<!DOCTYPE html><html><head><meta http-equiv=\"Content-Security-Policy\" "
    "content=\"default-src 'none'; connect-src https:\"></head></html>");

// What the fetch says on the console when it ends.
const QString fetchedReport = QStringLiteral("quillfare-fetch:fetched");
const QString failedReport = QStringLiteral("quillfare-fetch:failed");

// Fetches the document's own address (the page's) with the session, without
// the cache, and keeps the body as the server sent it, base64 in a data URL.
const QString fetchScript = QStringLiteral(
    "(function () {"
    "  var report = function (what) { console.log('quillfare-fetch:' + what); };"
    "  fetch(location.href, {credentials: 'include', cache: 'no-store'})"
    "    .then(function (response) {"
    "      if (!response.ok) throw new Error('status ' + response.status);"
    "      return response.blob();"
    "    })"
    "    .then(function (body) {"
    "      var reader = new FileReader();"
    "      reader.onload = function () { window.fetched = reader.result; report('fetched'); };"
    "      reader.onerror = function () { report('failed'); };"
    "      reader.readAsDataURL(body);"
    "    })"
    "    .catch(function () { report('failed'); });"
    "})();");

// The first quoted address in `message` that is not https: the engine names
// the address a rule refused that way ("Refused to connect to 'http://...'
// because it violates the following Content Security Policy directive ...").
QUrl PlainAddressIn(const QString& message)
{
    for (qsizetype open = message.indexOf(u'\''); open >= 0;) {
        const qsizetype close = message.indexOf(u'\'', open + 1);
        if (close < 0)
            break;
        const QUrl address(message.mid(open + 1, close - open - 1));
        if (address.isValid() && !address.scheme().isEmpty() && !IsSecurePage(address))
            return address;
        open = message.indexOf(u'\'', close + 1);
    }
    return {};
}

// The page a fetch is sent from: a portal page, with its guards, whose
// console goes to the fetch. Nothing but the fetch's own script runs in it.
class RequesterPage : public PortalPage {
public:
    using Listener = std::function<void(int level, const QString& message)>;

    RequesterPage(QWebEngineProfile* profile, Listener listener, QObject* parent)
        : PortalPage(profile, parent), listener_(std::move(listener))
    {
        settings()->setAttribute(QWebEngineSettings::AutoLoadIconsForPage, false);
    }

protected:
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel level, const QString& message, int,
                                  const QString&) override
    {
        listener_(level, message);
    }

private:
    Listener listener_;
};

} // namespace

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
    done_ = true;
    delete requester_.data();
}

void PageFetch::start()
{
    if (!page_ || !IsSecurePage(url_)) {
        qCWarning(lcUi, "portal: cannot fetch %s", qPrintable(url_.toDisplayString()));
        QTimer::singleShot(0, this, [this] { finish(false); });
        return;
    }
    requester_ = new RequesterPage(
        page_->profile(), [this](int level, const QString& message) { onConsoleMessage(level, message); },
        this);
    connect(requester_, &QWebEnginePage::loadFinished, this, [this](bool ok) {
        if (done_)
            return;
        if (!ok) {
            qCWarning(lcUi, "portal: cannot prepare the fetch of %s", qPrintable(url_.toDisplayString()));
            return finish(false);
        }
        requester_->runJavaScript(fetchScript, QWebEngineScript::MainWorld);
    });
    timeLimit_.start();
    // The page's address as the document's own: the document is the portal's.
    requester_->setHtml(fetchDocument, url_);
}

void PageFetch::onConsoleMessage(int level, const QString& message)
{
    if (done_)
        return;
    if (message == fetchedReport)
        return collect();
    if (message == failedReport) {
        qCWarning(lcUi, "portal: fetching %s failed", qPrintable(url_.toDisplayString()));
        return finish(false);
    }
    // The engine reports the refused redirect before the fetch ends.
    if (level == QWebEnginePage::ErrorMessageLevel && message.contains(QLatin1String("Content Security Policy"))) {
        const QUrl to = PlainAddressIn(message);
        refused_ = to.isEmpty() ? url_ : to;
        qCWarning(lcUi, "portal: fetch sent to %s, not https; stopped", qPrintable(refused_.toDisplayString()));
    }
}

void PageFetch::collect()
{
    requester_->runJavaScript(QStringLiteral("window.fetched"), QWebEngineScript::MainWorld,
                              [self = QPointer<PageFetch>(this)](const QVariant& result) {
                                  if (!self || self->done_)
                                      return;
                                  const QString data = result.toString();
                                  const qsizetype comma = data.lastIndexOf(u',');
                                  if (!data.startsWith(QLatin1String("data:")) || comma < 0)
                                      return self->finish(false);
                                  self->finish(true, QByteArray::fromBase64(data.mid(comma + 1).toLatin1()));
                              });
}

void PageFetch::finish(bool ok, const QByteArray& bytes)
{
    if (done_)
        return;
    done_ = true;
    timeLimit_.stop();
    dropRequester();
    Q_EMIT finished(ok, bytes);
}

void PageFetch::dropRequester()
{
    // Going away stops what it still loads; not at once, since this may run
    // inside one of its own calls.
    if (requester_) {
        disconnect(requester_, nullptr, this, nullptr);
        requester_->deleteLater();
    }
}

} // namespace quillfare::portal
