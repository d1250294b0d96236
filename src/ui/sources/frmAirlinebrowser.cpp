#include "ui/sources/frmAirlinebrowser.h"

#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "platform/registry/Registry.h"
#include "sources/RosterPage.h"
#include "ui/sources/frmAirlinebrowser_portal.h"

#include <QApplication>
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
    completed_.append(URL);
    QTimer::singleShot(0, this, &frmAirlinebrowser::handleNextDocument);
}

void frmAirlinebrowser::handleNextDocument()
{
    if (handling_ || completed_.isEmpty())
        return;
    handling_ = true;
    WebBrowser1_DocumentComplete(completed_.takeFirst());
}

void frmAirlinebrowser::documentDone()
{
    handling_ = false;
    if (!completed_.isEmpty())
        QTimer::singleShot(0, this, &frmAirlinebrowser::handleNextDocument);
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
    const QString name = rosterpage::ConfinedName(answer);
    const QString target = rosterpage::RosterPagePath(registry::RosterFolder(), name);
    if (target.isEmpty()) {
        qCWarning(lcUi, "browser: no roster folder, or no usable name in \"%s\"; page not saved",
                 qPrintable(answer));
        return documentDone();
    }
    auto* fetch = new portal::PageFetch(page_, QUrl(URL), target, this);
    connect(fetch, &portal::PageFetch::finished, this, [this, fetch, name](bool ok) {
        fetch->deleteLater();
        // A failed fetch shows nothing; loading the page again asks again.
        if (ok)
            return offerImport(name);
        documentDone();
    });
    fetch->start();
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
