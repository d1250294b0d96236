#pragma once

#include "platform/basic/Variant.h"

#include <QList>
#include <QString>
#include <QWidget>

#include <functional>

class QUrl;
class QWebEnginePage;
class QWebEngineProfile;
class QWebEngineView;

namespace quillfare {

namespace portal {
class PortalPage;
}

// The crew-portal browser window. The user logs in to the airline's portal
// and browses; a page whose address ends in ".htm" or ".html" is offered for
// saving into the roster folder, under a name the user types, and then for
// import. Pages that open new windows get further windows of this kind.
// Texts of this window are English only.
class frmAirlinebrowser : public QWidget {
    Q_OBJECT
public:
    // `profile` holds the portal session (cookies, login); by default the
    // program's persistent portal profile. It must outlive the window.
    explicit frmAirlinebrowser(QWebEngineProfile* profile = nullptr, QWidget* parent = nullptr);
    ~frmAirlinebrowser() override;

    // The main toolbar's call: load `address` in the browser.
    void Navigate(const QString& address);

    // What the window calls when the user wants a saved page imported now:
    // the main window's roster dispatch (Dienstplan_wählen). Set once by the
    // application; shared by every browser window.
    static void setRosterDispatch(std::function<void()> dispatch);

    static QString strLeft(const QString& sString, const basic::Variant& vDelimiter);

    QWebEngineView* WebBrowser1 = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

private:
    void WebBrowser1_DocumentComplete(const QString& URL);
    QWebEnginePage* WebBrowser1_NewWindow2();
    void fitBrowser();

    // Tells the user that a page or frame at a plain http address was not opened.
    void pageRefused(const QString& URL);

    // Documents and refused pages are handled one after another, so the
    // questions and messages about the frames of one page come one at a time.
    struct Pending {
        bool refused = false; // a page that was not opened; else a completed document
        QString URL;
    };
    void queueDocument(const QString& URL);
    void queueRefusal(const QUrl& URL);
    void handleNextDocument();
    void documentDone();

    void saveRosterPage(const QString& URL);
    // Shows a warning, then goes on with the next document.
    void tell(const QString& message);
    void offerImport(const QString& name);

    QWebEngineProfile* profile_;
    portal::PortalPage* page_;
    QList<Pending> pending_;
    bool handling_ = false;
};

} // namespace quillfare
