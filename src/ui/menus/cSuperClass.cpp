/*
 * Watches one window as an event filter and, by event type, lets a sink act before the window or
 * after it. Before may set lHandled to swallow the event. For After, the filter calls the window's
 * event() itself, then calls the sink, then swallows the event so the window does not get it
 * twice. WindowMessage events carry the result both ways through storeResult. The window's
 * destroyed signal drops the subclassing, so a dead window is never watched.
 */
#include "ui/menus/cSuperClass.h"

#include "platform/log/Log.h"
#include "ui/menus/iSuperClass.h"


#include <exception>

namespace quillfare::menus {
namespace {

void storeResult(QEvent* event, long result)
{
    if (auto* message = dynamic_cast<WindowMessage*>(event))
        message->result = result;
}

} // namespace

cSuperClass::cSuperClass() = default;

cSuperClass::~cSuperClass()
{
    UnSubclass();
}

bool cSuperClass::AddMsg(QEvent::Type MsgNum, bool Before)
{
    // Duplicate types count towards maxMessages as well; pairs stay until UnSubclass or the
    // window's destruction empties the filter.
    if (filter_.size() >= maxMessages) {
        qCWarning(lcUi, "Subclassing filter is full; event %d not added", int(MsgNum));
        return false;
    }
    filter_.push_back({MsgNum, Before});
    return true;
}

bool cSuperClass::SubClass(QObject* hWndSub, iSuperClass* Owner, bool AllMsgs)
{
    // A second SubClass is refused until UnSubclass or the window's destruction, so one object
    // never watches two windows.
    if (subclassed_ || !hWndSub || !Owner || (!AllMsgs && filter_.empty()))
        return false;
    window_ = hWndSub;
    sink_ = Owner;
    allMsgs_ = AllMsgs;
    subclassed_ = true;
    hWndSub->installEventFilter(this);
    // A window that goes away takes its subclassing with it.
    destroyed_ = connect(hWndSub, &QObject::destroyed, this, [this] {
        // The filter is emptied too, so selective pairs must be added again before the next
        // SubClass.
        subclassed_ = false;
        filter_.clear();
        window_ = nullptr;
    });
    return true;
}

void cSuperClass::UnSubclass()
{
    if (!subclassed_)
        return;
    disconnect(destroyed_);
    // window_ is a QPointer and is null once the window is gone, so the filter is removed only
    // from a live window.
    if (window_)
        window_->removeEventFilter(this);
    filter_.clear();
    subclassed_ = false;
}

bool cSuperClass::runAfter(QObject* watched, QEvent* event)
{
    // The window handles the event here, inside the filter; for a plain event lReturn is 1 when
    // event() returned true, and a WindowMessage's own result replaces that.
    const bool taken = watched->event(event);
    long lReturn = taken ? 1 : 0;
    if (auto* message = dynamic_cast<WindowMessage*>(event))
        lReturn = message->result;
    // Unsubclassed while the window was busy with it: the window's answer stands.
    if (!subclassed_)
        return true;
    try {
        // After may change lReturn; the changed value is what a WindowMessage carries back.
        sink_->After(lReturn, watched, event->type(), event);
    } catch (const std::exception& e) {
        qCWarning(lcUi, "After failed: %s", e.what());
    }
    storeResult(event, lReturn);
    // The window has had the event already; it must not get it twice.
    return true;
}

bool cSuperClass::eventFilter(QObject* watched, QEvent* event)
{
    if (!subclassed_ || watched != window_)
        return false;
    if (allMsgs_)
        return runAfter(watched, event);
    const QEvent::Type type = event->type();
    // Only the first pair whose type matches is used; later pairs of the same type never run.
    for (const Pair& pair : filter_) {
        if (pair.msg != type)
            continue;
        if (!pair.before)
            return runAfter(watched, event);
        long lHandled = 0;
        long lReturn = 0;
        try {
            sink_->Before(lHandled, lReturn, watched, type, event);
        } catch (const std::exception& e) {
            // The sink's failure is ignored; the flags stand as they were.
            qCWarning(lcUi, "Before failed: %s", e.what());
        }
        // A zero lHandled lets the event on to the window, and lReturn is dropped.
        if (lHandled == 0)
            return false;
        storeResult(event, lReturn);
        return true;
    }
    return false;
}

} // namespace quillfare::menus
