#include "platform/pim/MailMime_p.h"

#include <gmime/gmime.h>

#include <memory>
#include <mutex>

namespace quillfare::pim::mailmime {
namespace {

// GMime wants one initialisation per process before any other call.
void ensureInitialised()
{
    static std::once_flag once;
    std::call_once(once, [] { g_mime_init(); });
}

struct GObjectUnref {
    void operator()(gpointer p) const
    {
        if (p)
            g_object_unref(p);
    }
};
// Owned GObjects (parser, stream, message); borrowed ones stay raw pointers.
template <class T> using Owned = std::unique_ptr<T, GObjectUnref>;

Owned<GMimeMessage> parse(const QByteArray& bytes)
{
    ensureInitialised();
    Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    if (!stream)
        return nullptr;
    Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    if (!parser)
        return nullptr;
    return Owned<GMimeMessage>(g_mime_parser_construct_message(parser.get(), nullptr));
}

QString utf8(const char* s)
{
    return s ? QString::fromUtf8(s) : QString();
}

// A file name as the part carries it: the disposition's "filename", else the
// content type's "name" (GMime has decoded both per RFC 2231/2047).
QString fileNameOf(GMimeObject* object)
{
    if (const char* name = g_mime_object_get_content_disposition_parameter(object, "filename"))
        return utf8(name);
    return utf8(g_mime_object_get_content_type_parameter(object, "name"));
}

bool markedAsAttachment(GMimeObject* object)
{
    GMimeContentDisposition* disposition = g_mime_object_get_content_disposition(object);
    return disposition && g_mime_content_disposition_is_attachment(disposition);
}

struct Found {
    GMimeObject* object; // borrowed from the parsed message
    QString name;
};

// Walks the MIME tree in document order and collects the attachments.
void collect(GMimeObject* object, QList<Found>& out)
{
    if (!object)
        return;
    if (GMIME_IS_MULTIPART(object)) {
        auto* multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i)
            collect(g_mime_multipart_get_part(multipart, i), out);
        return;
    }
    if (GMIME_IS_MESSAGE_PART(object)) {
        // An attached mail is one attachment, named like a mail program saves
        // it when the sender gave it no name.
        QString name = fileNameOf(object);
        if (name.isEmpty()) {
            GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
            name = (inner ? utf8(g_mime_message_get_subject(inner)) : QString()) + QStringLiteral(".eml");
        }
        out.append({ object, name });
        return;
    }
    if (!GMIME_IS_PART(object))
        return;
    const QString name = fileNameOf(object);
    GMimeContentType* type = g_mime_object_get_content_type(object);
    const bool bodyText = type && g_mime_content_type_is_type(type, "text", "*") && name.isEmpty()
        && !markedAsAttachment(object);
    if (!bodyText)
        out.append({ object, name });
}

QList<Found> attachmentsOf(GMimeMessage* message)
{
    QList<Found> found;
    collect(g_mime_message_get_mime_part(message), found);
    return found;
}

} // namespace

QByteArray HeaderBlock(const QByteArray& message)
{
    qsizetype lf = message.indexOf("\n\n");
    qsizetype crlf = message.indexOf("\r\n\r\n");
    if (lf < 0 && crlf < 0)
        return message;
    if (crlf >= 0 && (lf < 0 || crlf < lf))
        return message.left(crlf + 4);
    return message.left(lf + 2);
}

std::optional<Headers> ReadHeaders(const QByteArray& message)
{
    Owned<GMimeMessage> parsed = parse(HeaderBlock(message));
    if (!parsed)
        return std::nullopt;
    Headers headers;
    headers.subject = utf8(g_mime_message_get_subject(parsed.get()));
    if (GDateTime* date = g_mime_message_get_date(parsed.get()))
        headers.date = QDateTime::fromSecsSinceEpoch(g_date_time_to_unix(date), Qt::UTC);
    return headers;
}

std::optional<QList<QString>> AttachmentNames(const QByteArray& message)
{
    Owned<GMimeMessage> parsed = parse(message);
    if (!parsed)
        return std::nullopt;
    QList<QString> names;
    for (const Found& f : attachmentsOf(parsed.get()))
        names.append(f.name);
    return names;
}

std::optional<QByteArray> AttachmentContent(const QByteArray& message, int index)
{
    Owned<GMimeMessage> parsed = parse(message);
    if (!parsed)
        return std::nullopt;
    const QList<Found> found = attachmentsOf(parsed.get());
    if (index < 0 || index >= found.size())
        return std::nullopt;
    GMimeObject* object = found[index].object;

    Owned<GMimeStream> out(g_mime_stream_mem_new());
    if (!out)
        return std::nullopt;
    if (GMIME_IS_MESSAGE_PART(object)) {
        GMimeMessage* inner = g_mime_message_part_get_message(GMIME_MESSAGE_PART(object));
        if (!inner || g_mime_object_write_to_stream(GMIME_OBJECT(inner), nullptr, out.get()) < 0)
            return std::nullopt;
    } else {
        GMimeDataWrapper* content = g_mime_part_get_content(GMIME_PART(object));
        // A part without a body (an empty attachment) is an empty file.
        if (content && g_mime_data_wrapper_write_to_stream(content, out.get()) < 0)
            return std::nullopt;
    }
    GByteArray* bytes = g_mime_stream_mem_get_byte_array(GMIME_STREAM_MEM(out.get()));
    return bytes ? QByteArray(reinterpret_cast<const char*>(bytes->data), qsizetype(bytes->len))
                 : QByteArray();
}

} // namespace quillfare::pim::mailmime
