#pragma once

#include <QEvent>
#include <QObject>
#include <QPointer>

#include <vector>

namespace quillfare::menus {

class iSuperClass;

// An event that carries an answer back to its sender, as a window message
// does: whoever handles it puts the result here.
class WindowMessage : public QEvent {
public:
    using QEvent::QEvent;
    long result = 0;
};

// Subclassing of one window: an event filter that hands chosen events of the
// window to a sink before the window sees them, or after it has handled them.
// The window's "previous procedure" is its own event handling (its event()).
//
// Pairs (event type, before) are added before SubClass; the first pair of a
// type decides. In the all-events mode every event goes to the window first
// and then to the sink's After. The sink is not owned; it must outlive the
// subclassing.
class cSuperClass : public QObject {
    Q_OBJECT
public:
    static constexpr int maxMessages = 34;

    cSuperClass();
    ~cSuperClass() override;

    // Appends a pair; false when the filter is full (the pair is refused).
    bool AddMsg(QEvent::Type MsgNum, bool Before);
    // Starts watching `hWndSub`. False (nothing watched) when the object is
    // subclassed already, the window or the sink is missing, or, selective,
    // the filter is empty.
    bool SubClass(QObject* hWndSub, iSuperClass* Owner, bool AllMsgs);
    // Stops watching and empties the filter; nothing when not subclassed.
    void UnSubclass();

    bool isSubclassed() const { return subclassed_; }
    QObject* window() const { return window_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Pair {
        QEvent::Type msg;
        bool before;
    };
    bool runAfter(QObject* watched, QEvent* event);

    QPointer<QObject> window_;
    iSuperClass* sink_ = nullptr;
    bool allMsgs_ = false;
    bool subclassed_ = false;
    std::vector<Pair> filter_;
    QMetaObject::Connection destroyed_;
};

} // namespace quillfare::menus
