#pragma once

#include <QString>

#include <functional>

// One import at a time. The readers yield to the event loop after every roster
// line and the calendar exports while they write, so the main window stays
// live during an import; without this a second import could start inside the
// first one and both would empty and fill the same table. Every way into an
// import or export (the roster button, "&Ja" of the waiting-rosters question,
// the crew-portal browser, the inbox search, an export started on its own)
// takes the guard first and gives up when it is held.
namespace quillfare {

class ImportGuard {
public:
    // Takes the guard when it is free (Busy() is false). `what` names the holder for the
    // debugging log.
    explicit ImportGuard(const QString& what = QString());
    ~ImportGuard();
    ImportGuard(const ImportGuard&) = delete;
    ImportGuard& operator=(const ImportGuard&) = delete;

    // Whether this object holds the guard (false: another import runs).
    bool held() const { return held_; }

    // Whether an import or export runs now.
    static bool Busy();

    // Work that runs without this guard but counts as an import all the same
    // (the inbox search keeps its own running flag): while `running` answers
    // true, the guard is busy. One predicate per `name`: a later one replaces
    // it, an empty one removes it.
    static void AlsoBusyWhile(const QString& name, std::function<bool()> running);

    // Tells the user that an import or export is still running (text 403).
    static void TellBusy();

private:
    bool held_ = false;
};

} // namespace quillfare
