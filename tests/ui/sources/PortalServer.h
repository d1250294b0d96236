#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <gtest/gtest.h>

#include <map>
#include <vector>

namespace quillfare::test {

// A small crew portal on 127.0.0.1 for the browser tests, run by the test's
// own event loop. "/login" sets the session cookie; the roster pages answer
// only with it (403 without). Nothing is cached, so every fetch reaches it.
class PortalServer {
public:
    struct Request {
        QByteArray path;
        bool withSession = false;
    };

    PortalServer()
    {
        if (!server_.listen(QHostAddress::LocalHost, 0))
            ADD_FAILURE() << "cannot listen on 127.0.0.1";
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket,
                                 [this, socket] { serve(socket); });
            }
        });
    }

    QString url(const QString& path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(path);
    }

    const std::vector<Request>& requests() const { return requests_; }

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

private:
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
        socket->write(respond(request));
        socket->disconnectFromHost();
    }

    static QByteArray respond(const Request& r)
    {
        QByteArray status = "200 OK";
        QByteArray extra;
        QByteArray body;
        QByteArray type = "text/html; charset=utf-8";
        if (r.path == "/login") {
            extra = "Set-Cookie: portal=granted; Path=/\r\n";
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
        return "HTTP/1.1 " + status + "\r\nContent-Type: " + type + "\r\nContent-Length: " +
               QByteArray::number(body.size()) + "\r\nCache-Control: no-store\r\n" + extra +
               "Connection: close\r\n\r\n" + body;
    }

    QTcpServer server_;
    std::vector<Request> requests_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

} // namespace quillfare::test
