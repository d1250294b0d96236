#pragma once

#include "platform/db/Connection.h"
#include "shared/MainToolbar.h"
#include "ui/menus/ImageList.h"

#include <QMainWindow>
#include <QString>

#include <memory>

class QAction;
class QLabel;
class QMenu;
class QToolBar;

namespace quillfare {

// The main window: toolbar tlbMDI, a background picture and three menus.
// Loading it (its first showing) runs the program's start-up sequence; its
// toolbar and menus start the roster import, the crew portal, the webmail,
// the inbox search, the settings, the help program and the about window.
class frmMDI : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMDI(QWidget* parent = nullptr);
    ~frmMDI() override;

    // Makes the form known under "frmMDI".
    static void Register();

    // The shared roster-database connection (mainwindow::conplan()).
    db::Connection& conplan;

    // Hands `Path` to the desktop (platform/shell): true when something started.
    bool ShellExec(const QString& Path, int WindowStyle, const QString& Operation);
    // The roster import and the inbox search, done elsewhere
    // (mainwindow::links()).
    void Dienstplan_wählen();
    void LTUdienstpläne_suchen();
    // Puts the pictures of the menu items in.
    void ResetMenu();

    // The start-up sequence; runs once, on the first showing.
    void Form_Load();
    // Toolbar click, by the clicked button's key.
    void tlbMDI_ButtonClick(const QString& key);
    void mnuSetup_Click();
    void mnuhelp_Click();
    void mnuabout_Click();
    void mnudienstplan_suchen_Click();

    QToolBar* tlbMDI;
    // Menu pictures by number: 2 information, 3 settings, 4 help.
    std::shared_ptr<menus::ImageList> imgmenu;
    QLabel* Picture1;
    QMenu* mnudienstplan;
    QAction* mnudienstplan_suchen;
    QMenu* mnuEinstellungen;
    QAction* mnuSetup;
    QMenu* mnuquestion;
    QAction* mnuhelp;
    QAction* mnuabout;

    // The toolbar button with `key`, nullptr when it is not there.
    QAction* button(const QString& key) const;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    class Toolbar;
    void Form_Unload();
    void fitToolbarToAirline();

    std::unique_ptr<Toolbar> toolbar_;
    bool loaded_ = false;
};

} // namespace quillfare
