#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace quillfare::test {

// A small crew portal on 127.0.0.1 for the browser tests, run by the test's
// own event loop: over https by default (a certificate of its own, which the
// test program's browser engine accepts), or over plain http. "/login" sets
// the session cookie (HttpOnly, as portals set theirs); the roster pages
// answer only with it (403 without).
// Nothing is cached, so every fetch reaches it. A test adds pages of its own
// with route().
class PortalServer {
public:
    enum class Scheme { Https, Http };

    struct Request {
        QByteArray path;
        bool withSession = false;
    };

    // Answers a request; `seen` counts the requests for its path so far, this
    // one included.
    using Route = std::function<QByteArray(const Request& request, int seen)>;

    explicit PortalServer(Scheme scheme = Scheme::Https) : scheme_(scheme)
    {
        if (scheme == Scheme::Https) {
            auto ssl = std::make_unique<QSslServer>();
            QSslConfiguration config = QSslConfiguration::defaultConfiguration();
            config.setLocalCertificate(QSslCertificate(certificatePem()));
            config.setPrivateKey(QSslKey(keyPem(), QSsl::Ec));
            config.setPeerVerifyMode(QSslSocket::VerifyNone);
            ssl->setSslConfiguration(config);
            server_ = std::move(ssl);
        } else {
            server_ = std::make_unique<QTcpServer>();
        }
        if (!server_->listen(QHostAddress::LocalHost, 0))
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        // An https connection is pending once its handshake is done.
        QObject::connect(server_.get(), &QTcpServer::pendingConnectionAvailable, server_.get(), [this] {
            while (QTcpSocket* socket = server_->nextPendingConnection()) {
                ++connections_;
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { serve(socket); });
                if (socket->bytesAvailable() > 0)
                    serve(socket);
            }
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("%1://127.0.0.1:%2%3")
            .arg(scheme_ == Scheme::Https ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(server_->serverPort())
            .arg(path);
    }

    void route(const QByteArray& path, Route answer) { routes_[path] = std::move(answer); }

    const std::vector<Request>& requests() const { return requests_; }

    // The connections accepted so far (over https: those past their
    // handshake), whether or not a request came on them. Connections still
    // waiting in the system's queue are accepted first, so none is missed.
    int connections()
    {
        while (server_->waitForNewConnection(0)) {
        }
        return connections_;
    }

    int count(const QByteArray& path) const
    {
        int n = 0;
        for (const Request& r : requests_)
            n += r.path == path;
        return n;
    }

    // The roster as the portal sends it: capitals, unclosed cells, CRLF,
    // trailing blanks and a Windows-1252 umlaut, all of which a page
    // rebuilt from the rendered document would change.
    static QByteArray rosterBytes()
    {
        return QByteArray("<HTML><HEAD><TITLE>Roster</TITLE></HEAD><BODY>\r\n"
                          "<TABLE border=1><TR><TD>01.03.08<TD>LH 400  FRA 10:00 JFK 18:40   \r\n"
                          "<TR><TD>02.03.08<TD>Crew: M\xFC" "ller\r\n"
                          "</TABLE></BODY></HTML>\r\n");
    }

    static QByteArray response(const QByteArray& status, const QByteArray& body,
                               const QByteArray& extra = {},
                               const QByteArray& type = "text/html; charset=utf-8")
    {
        return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\n" + extra +
               "Connection: close\r\n\r\n" + body;
    }

    static QByteArray redirect(const QString& location)
    {
        return response("302 Found", {}, "Location: " + location.toUtf8() + "\r\n");
    }

private:
    // A throwaway key for this test server on 127.0.0.1, and nothing else.
    static QByteArray certificatePem()
    {
        return "-----BEGIN CERTIFICATE-----\n"
               "MIIBkDCCATagAwIBAgIUc3W9wJEM9+fQZ6dqCzC6KODZ6HEwCgYIKoZIzj0EAwIw\n"
               "FDESMBAGA1UEAwwJMTI3LjAuMC4xMCAXDTI2MTIxNDExMjgyN1oYDzIxMjYxMTIw\n"
               "MTEyODI3WjAUMRIwEAYDVQQDDAkxMjcuMC4wLjEwWTATBgcqhkjOPQIBBggqhkjO\n"
               "PQMBBwNCAASXdnsUW72aCRvTthh5zFAQSMPWAc3j9+ah2fhUbj6ICnaiICZgmtxP\n"
               "tLo08Yb0S5pEQ7RbHCG73unFQdAgOg0uo2QwYjAdBgNVHQ4EFgQUSW+7vMis5sss\n"
               "ecgfN90XHMEbdhkwHwYDVR0jBBgwFoAUSW+7vMis5sssecgfN90XHMEbdhkwDwYD\n"
               "VR0TAQH/BAUwAwEB/zAPBgNVHREECDAGhwR/AAABMAoGCCqGSM49BAMCA0gAMEUC\n"
               "IBWPbkOtug2P39CllbMPuCyvDMxejUXDSJxjgMWzqSXnAiEAn9TPXiYDlHWKs/0b\n"
               "T8PyhSr4vNBmbY9rCurgUFSRVF8=\n"
               "-----END CERTIFICATE-----\n";
    }

    static QByteArray keyPem()
    {
        return "-----BEGIN PRIVATE KEY-----\n"
               "MIGHAgEAMBMGByqGSM49AgEGCCqGSM49AwEHBG0wawIBAQQgnzzd+7rJb0MU6DMi\n"
               "ETaEglSG7oU7aQ8caxejjZcHNLahRANCAASXdnsUW72aCRvTthh5zFAQSMPWAc3j\n"
               "9+ah2fhUbj6ICnaiICZgmtxPtLo08Yb0S5pEQ7RbHCG73unFQdAgOg0u\n"
               "-----END PRIVATE KEY-----\n";
    }

    void serve(QTcpSocket* socket)
    {
        QByteArray& buffer = buffers_[socket];
        buffer += socket->readAll();
        const qsizetype end = buffer.indexOf("\r\n\r\n");
        if (end < 0)
            return;
        const QList<QByteArray> lines = buffer.left(end).split('\n');
        buffers_.erase(socket);
        const QList<QByteArray> requestLine = lines.value(0).trimmed().split(' ');
        Request request{requestLine.value(1), false};
        for (const QByteArray& line : lines)
            if (line.toLower().startsWith("cookie:") && line.contains("portal=granted"))
                request.withSession = true;
        requests_.push_back(request);
        const auto own = routes_.find(request.path);
        socket->write(own != routes_.end() ? own->second(request, count(request.path)) : respond(request));
        socket->disconnectFromHost();
    }

    static QByteArray respond(const Request& r)
    {
        QByteArray status = "200 OK";
        QByteArray extra;
        QByteArray body;
        QByteArray type = "text/html; charset=utf-8";
        if (r.path == "/login") {
            extra = "Set-Cookie: portal=granted; Path=/; Secure; HttpOnly\r\n";
            body = "<html><body>Welcome</body></html>";
        } else if (r.path == "/plan.htm" || r.path == "/crew/plan.html") {
            if (r.withSession) {
                type = "text/html; charset=windows-1252";
                body = rosterBytes();
            } else {
                status = "403 Forbidden";
                body = "<html><body>Please log in</body></html>";
            }
        } else if (r.path == "/wtouch/wtouch.exe/index") {
            body = "<html><frameset rows=\"30%,70%\">"
                   "<frame src=\"/wtouch/wtouch.exe/schedule\"><frame src=\"/crew/plan.html\">"
                   "</frameset></html>";
        } else if (r.path == "/wtouch/wtouch.exe/schedule") {
            body = "<html><body>Schedule</body></html>";
        } else if (r.path == "/closer") {
            body = "<html><body><script>window.close();</script></body></html>";
        } else if (r.path == "/opener") {
            body = "<html><body><a id=\"trip\" href=\"/plan.htm\" target=\"_blank\">Trip</a>"
                   "<script>document.getElementById('trip').click();</script></body></html>";
        } else {
            status = "404 Not Found";
            body = "<html><body>Not found</body></html>";
        }
        return response(status, body, extra, type);
    }

    Scheme scheme_;
    std::unique_ptr<QTcpServer> server_;
    std::map<QByteArray, Route> routes_;
    std::vector<Request> requests_;
    std::map<QTcpSocket*, QByteArray> buffers_;
    int connections_ = 0;
};

} // namespace quillfare::test
