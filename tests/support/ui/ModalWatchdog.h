#pragma once

#include <QObject>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <QWidget>

#include <functional>

namespace quillfare::test {

// Fails the running test and closes a modal window that stays open longer
// than the limit, so that a real dialog nobody answers cannot hang the run.
// One instance lives for the whole test program (see test_main.cpp).
class ModalWatchdog : public QObject {
public:
    using Reporter = std::function<void(const QString& what)>;

    ModalWatchdog();
    ~ModalWatchdog() override;

    static ModalWatchdog* instance();

    void setLimitMs(int ms) { limitMs_ = ms; }
    int limitMs() const { return limitMs_; }
    // Default: ADD_FAILURE with the window's class and title.
    void setReporter(Reporter r);
    void resetReporter();

private:
    void tick();

    QTimer timer_;
    QPointer<QWidget> seen_;
    qint64 seenSinceMs_ = 0;
    int limitMs_ = 5000;
    Reporter reporter_;
};

} // namespace quillfare::test
