#pragma once

#include <QLocalServer>
#include <QObject>
#include <QString>

#include <functional>

namespace quillfare {

// One running instance per user. The first instance listens on a local socket;
// a later start finds it, asks it to bring its main window to the front, and
// ends without showing anything.
class SingleInstance : public QObject {
public:
    // `name` is the socket name; the default is per user.
    explicit SingleInstance(QString name = defaultName());
    ~SingleInstance() override;

    // True when another instance answered and was asked to come forward; this
    // process should then end. False when this process is now the instance.
    bool activateRunningInstance(int timeoutMs = 1000);

    // Called in the running instance when a later start asks it to come forward.
    void onActivate(std::function<void()> handler) { handler_ = std::move(handler); }

    static QString defaultName();

private:
    void listen();

    QString name_;
    QLocalServer server_;
    std::function<void()> handler_;
};

} // namespace quillfare
