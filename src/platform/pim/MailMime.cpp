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

struct OptionsFree {
    void operator()(GMimeParserOptions* p) const { g_mime_parser_options_free(p); }
};

void noteTruncation(gint64, GMimeParserWarning code, const gchar*, gpointer truncated)
{
    if (code == GMIME_WARN_TRUNCATED_MESSAGE)
        *static_cast<bool*>(truncated) = true;
}

// `truncated`, when given, is set when the message ends before the closing
// boundary of a multipart (the parser's own word for it).
Owned<GMimeMessage> parse(const QByteArray& bytes, bool* truncated = nullptr)
{
    ensureInitialised();
    Owned<GMimeStream> stream(g_mime_stream_mem_new_with_buffer(bytes.constData(), size_t(bytes.size())));
    if (!stream)
        return nullptr;
    Owned<GMimeParser> parser(g_mime_parser_new_with_stream(stream.get()));
    if (!parser)
        return nullptr;
    const std::unique_ptr<GMimeParserOptions, OptionsFree> options(g_mime_parser_options_new());
    if (truncated && options)
        g_mime_parser_options_set_warning_callback(options.get(), noteTruncation, truncated);
    return Owned<GMimeMessage>(g_mime_parser_construct_message(parser.get(), options.get()));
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

// Walks the MIME tree in document order and collects the attachments;
// `last` ends as the last leaf part of the document.
void collect(GMimeObject* object, QList<Found>& out, GMimeObject*& last)
{
    if (!object)
        return;
    if (GMIME_IS_MULTIPART(object)) {
        auto* multipart = GMIME_MULTIPART(object);
        const int count = g_mime_multipart_get_count(multipart);
        for (int i = 0; i < count; ++i)
            collect(g_mime_multipart_get_part(multipart, i), out, last);
        return;
    }
    last = object;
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

QList<Found> attachmentsOf(GMimeMessage* message, GMimeObject** last = nullptr)
{
    QList<Found> found;
    GMimeObject* lastLeaf = nullptr;
    collect(g_mime_message_get_mime_part(message), found, lastLeaf);
    if (last)
        *last = lastLeaf;
    return found;
}

QString mimeTypeOf(GMimeObject* object)
{
    GMimeContentType* type = g_mime_object_get_content_type(object);
    if (!type)
        return {};
    return (utf8(g_mime_content_type_get_media_type(type)) + QLatin1Char('/')
        + utf8(g_mime_content_type_get_media_subtype(type)))
        .toLower();
}

// Whether a base64 part's text stops inside a group of four characters: the
// decoder then drops the partial group without a word, so the decoded file
// is short. A part cut at a group boundary cannot be told from a whole one.
bool base64CutShort(GMimeObject* object)
{
    if (!GMIME_IS_PART(object) || g_mime_part_get_content_encoding(GMIME_PART(object)) != GMIME_CONTENT_ENCODING_BASE64)
        return false;
    GMimeDataWrapper* content = g_mime_part_get_content(GMIME_PART(object));
    GMimeStream* encoded = content ? g_mime_data_wrapper_get_stream(content) : nullptr;
    if (!encoded)
        return false;
    g_mime_stream_reset(encoded);
    qint64 symbols = 0;
    char buffer[4096];
    for (;;) {
        const ssize_t n = g_mime_stream_read(encoded, buffer, sizeof buffer);
        if (n <= 0)
            break;
        for (ssize_t i = 0; i < n; ++i) {
            const char c = buffer[i];
            symbols += (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+'
                || c == '/' || c == '=';
        }
    }
    g_mime_stream_reset(encoded);
    return symbols % 4 != 0;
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

std::optional<QList<Attachment>> Attachments(const QByteArray& message)
{
    bool truncated = false;
    Owned<GMimeMessage> parsed = parse(message, &truncated);
    if (!parsed)
        return std::nullopt;
    GMimeObject* last = nullptr;
    QList<Attachment> attachments;
    for (const Found& f : attachmentsOf(parsed.get(), &last)) {
        // A message cut off before its closing boundary may have lost the end
        // of its last part; the parts before it ended at a boundary of their own.
        const bool damaged = (truncated && f.object == last) || base64CutShort(f.object);
        attachments.append({ f.name, mimeTypeOf(f.object), damaged });
    }
    return attachments;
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
