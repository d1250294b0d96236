#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

// The mail store's private MIME adapter: the only place that talks to GMime.
// It takes a message's bytes and answers in our own types. Used by
// MailStore.cpp alone.
namespace quillfare::pim::mailmime {

struct Headers {
    QString subject; // RFC 2047 decoded; empty when there is none
    QDateTime date; // the Date header; invalid when missing or unreadable
};

// Parses the header block of a message (the bytes up to the first empty
// line are enough; a whole message does as well).
std::optional<Headers> ReadHeaders(const QByteArray& message);

// The bytes of a message file up to and including the empty line that ends
// its headers (the whole text when there is none).
QByteArray HeaderBlock(const QByteArray& message);

struct Attachment {
    QString name; // decoded per RFC 2231 and RFC 2047; empty when it has none
    QString mimeType; // "application/pdf", in lower case
    // The part is not whole: its base64 text ends inside a group, or it is
    // the last part of a message that ends before its closing boundary.
    bool damaged = false;
};

// The attachments of a message in document order: every leaf part except the
// text parts of the body (a text part with no file name that is not marked as
// an attachment), and every attached message. Nothing when the message cannot
// be parsed.
std::optional<QList<Attachment>> Attachments(const QByteArray& message);

// The decoded content (transfer encoding removed) of attachment `index`
// (0-based, in the order of Attachments); nothing when it cannot be had.
std::optional<QByteArray> AttachmentContent(const QByteArray& message, int index);

} // namespace quillfare::pim::mailmime
