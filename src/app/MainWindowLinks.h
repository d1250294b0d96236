#pragma once

#include "platform/db/Connection.h"

#include <QUrl>

#include <functional>

// What the main window shares with the rest of the program, and what it calls
// in other code. The main window opens `conplan` on Roster.mdb while it loads
// and keeps it open while the program runs. (Readers and calendar exports open
// connections of their own.)
namespace quillfare::mainwindow {

db::Connection& conplan();

// The work the main window's toolbar and menus start elsewhere. Each is set by
// the code that does the work; an unset one does nothing.
struct Links {
    // The roster button: Dienstplan_wählen.
    std::function<void()> rosterImport;
    // The crew-portal button: the browser window, navigated to `address`.
    std::function<void(const QUrl& address)> crewPortal;
    // The inbox search of the roster menu: LTUdienstpläne_suchen.
    std::function<void()> inboxSearch;
};
Links& links();

} // namespace quillfare::mainwindow
