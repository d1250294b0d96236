#include "ui/sources/frmAirlinebrowser.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "shared/modSprache.h"
#include "sources/RosterPage.h"
#include "ui/sources/frmAirlinebrowser_portal.h"

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>

#include <exception>

namespace quillfare {
namespace {

// WebBrowser1 sits 75 twips from the left and 60 from the top (15 twips a pixel).
constexpr int browserLeft = 75 / 15;
constexpr int browserTop = 60 / 15;

std::function<void()>& rosterDispatch()
{
    static std::function<void()> dispatch;
    return dispatch;
}

// The portal profile goes with the application object, and a profile must
// outlive its pages: so the windows on it go when the program ends, the
// default instance and those opened for new-window requests alike.
void closeWindowsOnPortalProfileAtQuit()
{
    static bool connected = false;
    if (connected)
        return;
    connected = true;
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        for (QWidget* w : windows)
            if (auto* b = qobject_cast<frmAirlinebrowser*>(w);
                b && b->WebBrowser1->page()->profile() == portal::Profile())
                delete b;
    });
}

} // namespace

frmAirlinebrowser::frmAirlinebrowser(QWebEngineProfile* profile, QWidget* parent)
    : QWidget(parent, Qt::Window), profile_(profile ? profile : portal::Profile())
{
    setObjectName(forms::frmAirlinebrowser);
    if (!profile)
        closeWindowsOnPortalProfileAtQuit();
    // Fixed: page titles do not change it.
    setWindowTitle(QStringLiteral("Tripdetails"));

    WebBrowser1 = new QWebEngineView(this);
    WebBrowser1->setObjectName(QStringLiteral("WebBrowser1"));
    page_ = new portal::PortalPage(profile_, WebBrowser1);
    WebBrowser1->setPage(page_);
    WebBrowser1->move(browserLeft, browserTop);
    // A page's window.close() reaches windowCloseRequested, which nothing here
    // answers: a script cannot close the window, only its close box can.
    connect(page_, &portal::PortalPage::documentComplete, this, &frmAirlinebrowser::queueDocument);
    connect(page_, &portal::PortalPage::pageRefused, this, &frmAirlinebrowser::queueRefusal);
    page_->setWindowFactory([this] { return WebBrowser1_NewWindow2(); });

    setWindowState(Qt::WindowMaximized);
    fitBrowser();
}

frmAirlinebrowser::~frmAirlinebrowser() = default;

void frmAirlinebrowser::Navigate(const QString& address)
{
    WebBrowser1->load(QUrl::fromUserInput(address));
}

void frmAirlinebrowser::setRosterDispatch(std::function<void()> dispatch)
{
    rosterDispatch() = std::move(dispatch);
}

QString frmAirlinebrowser::strLeft(const QString& sString, const basic::Variant& vDelimiter)
{
    return rosterpage::strLeft(sString, vDelimiter);
}

void frmAirlinebrowser::queueDocument(const QString& URL)
{
    pending_.append({false, URL});
    QTimer::singleShot(0, this, &frmAirlinebrowser::handleNextDocument);
}

void frmAirlinebrowser::queueRefusal(const QUrl& URL)
{
    pending_.append({true, URL.toDisplayString()});
    QTimer::singleShot(0, this, &frmAirlinebrowser::handleNextDocument);
}

void frmAirlinebrowser::handleNextDocument()
{
    if (handling_ || pending_.isEmpty())
        return;
    handling_ = true;
    const Pending next = pending_.takeFirst();
    if (next.refused)
        pageRefused(next.URL);
    else
        WebBrowser1_DocumentComplete(next.URL);
}

void frmAirlinebrowser::documentDone()
{
    handling_ = false;
    if (!pending_.isEmpty())
        QTimer::singleShot(0, this, &frmAirlinebrowser::handleNextDocument);
}

void frmAirlinebrowser::pageRefused(const QString& URL)
{
    tell(modSprache::Text(711) + u' ' + URL);
}

void frmAirlinebrowser::WebBrowser1_DocumentComplete(const QString& URL)
{
    if (rosterpage::IsRosterPage(URL))
        return saveRosterPage(URL);
    // A schedule page (".exe/schedule") would enable the main toolbar's
    // "Tripdetails" button; the toolbar has no such button, so it changes
    // nothing.
    documentDone();
}

void frmAirlinebrowser::saveRosterPage(const QString& URL)
{
    QPointer<frmAirlinebrowser> self(this);
    // Only a page that came over https is fetched again with the portal
    // session; another one is not offered, and the user is told why.
    if (!portal::IsSecurePage(QUrl(URL))) {
        qCWarning(lcUi, "browser: %s did not come over https; not offered", qPrintable(URL));
        return tell(modSprache::Text(534) + u' ' + URL);
    }
    QString answer;
    try {
        answer = ui().InputBox(
            QStringLiteral("Enter the name for your roster to save it in your roster directory:"),
            QStringLiteral("Roster name"), rosterpage::ProposedName(URL));
    } catch (const std::exception& e) {
        qCWarning(lcUi, "browser: name question failed: %s", e.what());
        answer.clear();
    }
    if (!self)
        return;
    if (answer.isEmpty())
        return documentDone();

    // The typed name is confined to one file in the roster folder; an
    // existing file of that name is replaced.
    const QString folder = registry::RosterFolder();
    if (folder.trimmed().isEmpty() || !files::FolderExists(folder))
        return tell(modSprache::Text(440));
    const QString name = rosterpage::ConfinedName(answer);
    const QString target = rosterpage::RosterPagePath(folder, name);
    if (target.isEmpty())
        return tell(modSprache::Text(535) + u' ' + answer);
    auto* fetch = new portal::PageFetch(page_, QUrl(URL), this);
    connect(fetch, &portal::PageFetch::finished, this,
            [this, fetch, folder, name, target](bool ok, const QByteArray& bytes) {
                fetch->deleteLater();
                // A fetch the server sent away from https is not saved, and
                // the user hears why; any other failed fetch shows nothing, and
                // loading the page again asks again.
                if (!ok && !fetch->refused().isEmpty())
                    return tell(modSprache::Text(534) + u' ' + fetch->refused().toDisplayString());
                if (!ok)
                    return documentDone();
                if (!files::ReplaceFileInFolder(folder, name + QLatin1String(".htm"), bytes))
                    return tell(modSprache::Text(536) + u' ' + QDir::toNativeSeparators(target));
                offerImport(name);
            });
    fetch->start();
}

void frmAirlinebrowser::tell(const QString& message)
{
    QPointer<frmAirlinebrowser> self(this);
    try {
        ui().MsgBox(message, mb::vbExclamation);
    } catch (const std::exception& e) {
        qCWarning(lcUi, "browser: message failed: %s", e.what());
    }
    if (self)
        documentDone();
}

void frmAirlinebrowser::offerImport(const QString& name)
{
    QPointer<frmAirlinebrowser> self(this);
    try {
        const int answer = ui().MsgBox(QStringLiteral("Your roster ") + name +
                                           QStringLiteral(" was saved successfully! Do you want to "
                                                          "import it now?"),
                                       mb::vbYesNo, QStringLiteral("Roster"));
        if (answer == mb::vbYes) {
            if (rosterDispatch())
                rosterDispatch()();
            else
                qCWarning(lcUi, "browser: no roster dispatch to import with");
        }
    } catch (const std::exception& e) {
        qCWarning(lcUi, "browser: import after saving failed: %s", e.what());
    }
    if (self)
        documentDone();
}

QWebEnginePage* frmAirlinebrowser::WebBrowser1_NewWindow2()
{
    auto* window = new frmAirlinebrowser(profile_);
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowState(Qt::WindowNoState);
    window->move(0, 0);
    window->show();
    window->setWindowState(Qt::WindowMaximized);
    fitBrowser();
    return window->page_;
}

void frmAirlinebrowser::fitBrowser()
{
    // The window's inner size at the browser's fixed offset, so the browser
    // overhangs the right and bottom edges by that offset, as it always has.
    WebBrowser1->resize(width(), height());
}

void frmAirlinebrowser::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    fitBrowser();
}

void frmAirlinebrowser::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isActiveWindow())
        fitBrowser();
}

void frmAirlinebrowser::focusInEvent(QFocusEvent* event)
{
    QWidget::focusInEvent(event);
    fitBrowser();
}

} // namespace quillfare
