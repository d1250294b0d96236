/*
 * Keeps one instance per user through a named local socket. activateRunningInstance connects as a
 * client; if a server answers, it sends the activate request, and otherwise this process becomes
 * the server. The server reads each incoming connection and calls the onActivate handler when the
 * data starts with the request.
 */
#include "ui/kit/SingleInstance.h"

#include "platform/log/Log.h"

#include <QLocalSocket>

#include <unistd.h>

namespace quillfare {

namespace {
const QByteArray activateRequest = "activate\n";
} // namespace

SingleInstance::SingleInstance(QString name) : name_(std::move(name)) {}

SingleInstance::~SingleInstance()
{
    server_.close();
}

QString SingleInstance::defaultName()
{
    // The user id keeps users apart, e.g. user 1000 gets quillfare-1000.
    return QStringLiteral("quillfare-%1").arg(getuid());
}

bool SingleInstance::activateRunningInstance(int timeoutMs)
{
    QLocalSocket socket;
    socket.connectToServer(name_);
    if (socket.waitForConnected(timeoutMs)) {
        socket.write(activateRequest);
        socket.waitForBytesWritten(timeoutMs);
        socket.disconnectFromServer();
        return true;
    }
    // Reached on timeout or refusal, so only a start that nobody answered becomes the server.
    listen();
    return false;
}

void SingleInstance::listen()
{
    server_.setSocketOptions(QLocalServer::UserAccessOption);
    if (!server_.listen(name_)) {
        // A socket left behind by an instance that crashed: nobody answered
        // on it, so it may go.
        QLocalServer::removeServer(name_);
        if (!server_.listen(name_))
            qCWarning(lcUi, "Single-instance socket %s: %s", qPrintable(name_), qPrintable(server_.errorString()));
    }
    connect(&server_, &QLocalServer::newConnection, this, [this] {
        while (QLocalSocket* s = server_.nextPendingConnection()) {
            connect(s, &QLocalSocket::readyRead, this, [this, s] {
                // Matched without the request's newline; nothing runs until onActivate has set a
                // handler.
                if (s->readAll().startsWith(activateRequest.trimmed()) && handler_)
                    handler_();
            });
            connect(s, &QLocalSocket::disconnected, s, &QObject::deleteLater);
        }
    });
}

} // namespace quillfare
