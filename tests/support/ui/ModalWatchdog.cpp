/*
 * Polls every 50 ms for the application's active modal widget and, once the same one has stayed
 * active for the limit, reports it through the reporter and closes it. The one instance puts
 * itself in a file-level pointer for instance() and clears it when destroyed. tick() keeps a
 * guarded pointer to the window it saw and the time it first saw it.
 */
#include "support/ui/ModalWatchdog.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>

#include <gtest/gtest.h>

namespace quillfare::test {
namespace {
ModalWatchdog* theInstance = nullptr;

QString describe(QWidget* w)
{
    return QStringLiteral("%1 \"%2\"")
        .arg(QString::fromLatin1(w->metaObject()->className()), w->windowTitle());
}
} // namespace

ModalWatchdog::ModalWatchdog()
{
    theInstance = this;
    resetReporter();
    timer_.setInterval(50);
    connect(&timer_, &QTimer::timeout, this, [this] { tick(); });
    timer_.start();
}

ModalWatchdog::~ModalWatchdog()
{
    theInstance = nullptr;
}

ModalWatchdog* ModalWatchdog::instance()
{
    return theInstance;
}

void ModalWatchdog::setReporter(Reporter r)
{
    reporter_ = std::move(r);
}

void ModalWatchdog::resetReporter()
{
    reporter_ = [](const QString& what) {
        ADD_FAILURE() << "A modal window was left open: " << what.toStdString();
    };
}

void ModalWatchdog::tick()
{
    QWidget* modal = QApplication::activeModalWidget();
    const qint64 now = QDateTime::currentMSecsSinceEpoch();
    // A different modal window, or none, restarts the clock, so a window is reported only when it
    // stays the active one for limitMs_ (5000 ms by default).
    if (modal != seen_.data()) {
        seen_ = modal;
        seenSinceMs_ = now;
        return;
    }
    if (!modal || now - seenSinceMs_ < limitMs_)
        return;
    reporter_(describe(modal));
    // Clearing it means that if the window stays open after closing, the next tick starts a fresh
    // interval instead of reporting it on every tick.
    seen_.clear();
    if (auto* dialog = qobject_cast<QDialog*>(modal))
        dialog->reject();
    else
        modal->hide();
}

} // namespace quillfare::test
