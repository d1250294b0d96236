#pragma once

#include "support/TestEnvironment.h"

#include <QByteArray>
#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <utime.h>

namespace quillfare::test {

// A temporary Maildir (cur/, new/, tmp/) in a test environment, and real MIME
// messages to deliver into it.
class MailTestMaildir {
public:
    MailTestMaildir()
    {
        for (const char* sub : { "cur", "new", "tmp" })
            QDir().mkpath(path() + QLatin1Char('/') + QLatin1String(sub));
    }

    QString path() const { return QDir(env.root()).filePath(QStringLiteral("Maildir")); }

    // Writes a message file as a delivery agent does, with `received` as its
    // modification time. `folderDir` is relative to the Maildir ("" = inbox).
    QString deliver(const QByteArray& message, const QDateTime& received,
        const QString& folderDir = QString(), const QString& sub = QStringLiteral("new"),
        const QString& info = QString())
    {
        const QString dir = folderDir.isEmpty() ? path() : path() + QLatin1Char('/') + folderDir;
        const QString file = QStringLiteral("%1/%2/%3.M%4P1.testhost%5")
                                 .arg(dir, sub)
                                 .arg(received.toSecsSinceEpoch())
                                 .arg(++serial_)
                                 .arg(info);
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly)) << qPrintable(file);
        f.write(message);
        f.close();
        setModified(file, received.toSecsSinceEpoch());
        return file;
    }

    static void setModified(const QString& file, qint64 secs)
    {
        struct utimbuf times { };
        times.actime = time_t(secs);
        times.modtime = time_t(secs);
        EXPECT_EQ(::utime(QFile::encodeName(file).constData(), &times), 0);
    }

    // Every file below the Maildir (relative paths, sorted), as `find` would
    // list them.
    QStringList files() const
    {
        QStringList out;
        QDirIterator it(path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext())
            out << QDir(path()).relativeFilePath(it.next());
        out.sort();
        return out;
    }

    // How many files anywhere below the Maildir (tmp/ included) hold `marker`.
    int copiesOf(const QByteArray& marker) const
    {
        int n = 0;
        for (const QString& rel : files()) {
            QFile f(QDir(path()).filePath(rel));
            if (f.open(QIODevice::ReadOnly) && f.readAll().contains(marker))
                ++n;
        }
        return n;
    }

    TestEnvironment env;

private:
    int serial_ = 0;
};

// Bytes that exercise the base64 decoder: every byte value, framed like a PDF.
inline QByteArray samplePdf(char tag)
{
    QByteArray pdf = "%PDF-1.4\n%";
    for (int i = 0; i < 256; ++i)
        pdf += char(i);
    pdf += "\nroster ";
    pdf += tag;
    pdf += "\n%%EOF\n";
    return pdf;
}

inline QByteArray base64Lines(const QByteArray& bytes)
{
    const QByteArray b64 = bytes.toBase64();
    QByteArray out;
    for (qsizetype i = 0; i < b64.size(); i += 76)
        out += b64.mid(i, 76) + "\r\n";
    return out;
}

// A roster mail as crew systems send it: umlaut subject (RFC 2047), a
// multipart/alternative body, and three PDF attachments: one named per
// RFC 2231, one per RFC 2047, one with the extension in capitals.
inline QByteArray rosterMail(
    const QByteArray& messageId, const QByteArray& subjectHeader = "=?ISO-8859-1?Q?Dienstplan_f=FCr_M=E4rz?=")
{
    QByteArray m;
    m += "Return-Path: <crew@airline.example>\r\n";
    m += "From: Crew Control <crew@airline.example>\r\n";
    m += "To: ann@example.org\r\n";
    m += "Subject: " + subjectHeader + "\r\n";
    m += "Date: Mon, 05 Mar 2007 09:04:00 +0100\r\n";
    m += "Message-ID: <" + messageId + ">\r\n";
    m += "MIME-Version: 1.0\r\n";
    m += "Content-Type: multipart/mixed; boundary=\"outer\"\r\n\r\n";
    m += "--outer\r\nContent-Type: multipart/alternative; boundary=\"alt\"\r\n\r\n";
    m += "--alt\r\nContent-Type: text/plain; charset=utf-8\r\nContent-Transfer-Encoding: 8bit\r\n\r\n"
         "Ihr Dienstplan f\xc3\xbcr M\xc3\xa4rz.\r\n";
    m += "--alt\r\nContent-Type: text/html; charset=utf-8\r\n\r\n<p>Ihr Dienstplan</p>\r\n";
    m += "--alt--\r\n";
    m += "--outer\r\nContent-Type: application/pdf\r\nContent-Transfer-Encoding: base64\r\n"
         "Content-Disposition: attachment; filename*=UTF-8''Dienstplan%20M%C3%A4rz.pdf\r\n\r\n";
    m += base64Lines(samplePdf('A'));
    m += "--outer\r\nContent-Type: application/pdf; "
         "name=\"=?UTF-8?B?UGxhbiBLw7ZsbiDDnGJlcnNpY2h0LnBkZg==?=\"\r\n"
         "Content-Transfer-Encoding: base64\r\n"
         "Content-Disposition: attachment; "
         "filename=\"=?UTF-8?B?UGxhbiBLw7ZsbiDDnGJlcnNpY2h0LnBkZg==?=\"\r\n\r\n";
    m += base64Lines(samplePdf('B'));
    m += "--outer\r\nContent-Type: application/pdf; name=\"ROSTER.PDF\"\r\nContent-Transfer-Encoding: "
         "base64\r\n"
         "Content-Disposition: attachment; filename=\"ROSTER.PDF\"\r\n\r\n";
    m += base64Lines(samplePdf('C'));
    m += "--outer--\r\n";
    return m;
}

// A plain mail with a multipart/alternative body and no attachment.
inline QByteArray plainMail(const QByteArray& messageId, const QByteArray& subjectHeader,
    const QByteArray& date = "Tue, 06 Mar 2007 10:00:00 +0100")
{
    QByteArray m;
    m += "From: someone@example.org\nTo: ann@example.org\n";
    m += "Subject: " + subjectHeader + "\n";
    m += "Date: " + date + "\n";
    m += "Message-ID: <" + messageId + ">\n";
    m += "MIME-Version: 1.0\nContent-Type: multipart/alternative; boundary=b\n\n";
    m += "--b\nContent-Type: text/plain; charset=us-ascii\n\nhello\n";
    m += "--b\nContent-Type: text/html; charset=us-ascii\n\n<b>hello</b>\n--b--\n";
    return m;
}

} // namespace quillfare::test
