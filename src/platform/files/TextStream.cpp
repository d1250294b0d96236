/*
 * Turns a text file's bytes into text once, at construction, and splits that text into line
 * entries. Each entry records whether it ended with a line feed. ReadLine hands the entries out in
 * order and advances Line() only past terminated ones. LineCountForProgress drains a fresh stream
 * to get that final count. Because the whole file is read up front, later changes to the file are
 * not seen by an open stream.
 */
#include "platform/files/TextStream.h"

#include "platform/basic/BasicError.h"

#include <QFile>

namespace quillfare::files {

namespace {
// Windows-1252 for 0x80..0x9F; the five bytes it leaves undefined map to
// the C1 controls of the same number, as Windows does.
constexpr char16_t kCp1252High[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
};

// A UTF-8 continuation byte has the bit pattern 10xxxxxx.
bool isContinuation(unsigned char b)
{
    return (b & 0xC0) == 0x80;
}

// Length of the valid UTF-8 sequence starting at `i`, 0 when there is none.
int utf8SequenceLength(const unsigned char* p, qsizetype i, qsizetype n)
{
    const unsigned char b = p[i];
    int len = 0;
    // lo and hi bound only the second byte; later bytes need only be continuations. E0 A0 80 gives
    // 3, while E0 80 80 gives 0 because 0x80 < 0xA0.
    unsigned char lo = 0x80;
    unsigned char hi = 0xBF;
    // C0 and C1 could only begin overlong forms, so they are not accepted as lead bytes.
    if (b >= 0xC2 && b <= 0xDF) {
        len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
        len = 3;
        if (b == 0xE0)
            lo = 0xA0; // no overlong forms
        if (b == 0xED)
            hi = 0x9F; // no surrogates
    } else if (b >= 0xF0 && b <= 0xF4) {
        len = 4;
        if (b == 0xF0)
            lo = 0x90;
        if (b == 0xF4)
            hi = 0x8F; // nothing above U+10FFFF
    } else {
        return 0;
    }
    // A sequence cut off at the end of the data falls back to one byte at a time.
    if (i + len > n)
        return 0;
    if (p[i + 1] < lo || p[i + 1] > hi)
        return 0;
    for (int k = 2; k < len; ++k)
        if (!isContinuation(p[i + k]))
            return 0;
    return len;
}
} // namespace

QString DecodeText(const QByteArray& bytes)
{
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.constData());
    const qsizetype n = bytes.size();
    QString out;
    out.reserve(n);
    qsizetype i = 0;
    // A byte-order mark is skipped only at offset 0; elsewhere its bytes decode as an ordinary
    // character.
    if (n >= 3 && p[0] == 0xEF && p[1] == 0xBB && p[2] == 0xBF)
        i = 3;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            out += QChar(b);
            ++i;
            continue;
        }
        if (const int len = utf8SequenceLength(p, i, n)) {
            out += QString::fromUtf8(bytes.constData() + i, len);
            i += len;
            continue;
        }
        // Bytes 0x80..0x9F go through the table; 0xA0..0xFF become the code point of the same
        // value, so a lone 0xFC becomes U+00FC.
        out += QChar(b < 0xA0 ? kCp1252High[b - 0x80] : char16_t(b));
        ++i;
    }
    return out;
}

TextStream::TextStream(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return;
    const QString text = DecodeText(file.readAll());
    // On a read error the stream stays closed with no lines.
    if (file.error() != QFileDevice::NoError)
        return;
    open_ = true;
    qsizetype start = 0;
    // A trailing line feed makes no empty last entry, because start then equals the size. "a\nb"
    // gives "a" (terminated) and "b" (not terminated); "a\n" gives only "a".
    while (start < text.size()) {
        qsizetype end = text.indexOf(u'\n', start);
        const bool terminated = end >= 0;
        if (!terminated)
            end = text.size();
        QString line = text.mid(start, end - start);
        // Only a carriage return right before the line feed is dropped; one at the very end of an
        // unterminated last line stays.
        if (terminated && line.endsWith(u'\r'))
            line.chop(1);
        start = end + 1;
        // A line that was empty to begin with is kept; only one emptied by removing form feeds is
        // dropped.
        if (line.contains(u'\f')) {
            line.remove(u'\f');
            if (line.isEmpty())
                continue; // a page break alone is no line
        }
        lines_.push_back({line, terminated});
    }
}

QString TextStream::ReadLine()
{
    if (AtEndOfStream())
        throw basic::BasicError(basic::BasicError::InputPastEndOfFile, QStringLiteral("ReadLine past the end"));
    // Line() moves on only past terminated lines. For "a\nb" it reads 1, then 2, and stays at 2
    // after "b".
    const Entry& e = lines_[next_++];
    if (e.terminated)
        ++line_;
    return e.text;
}

void TextStream::Close()
{
    // Emptying the entries makes AtEndOfStream true; line_ is not reset, so Line() keeps its last
    // value.
    lines_.clear();
    next_ = 0;
    open_ = false;
}

std::optional<int> LineCountForProgress(const QString& path)
{
    TextStream stream(path);
    if (!stream.isOpen())
        return std::nullopt;
    // Without this, an empty file would report 1, the starting value of Line().
    if (stream.AtEndOfStream())
        return 0;
    while (!stream.AtEndOfStream())
        stream.ReadLine();
    return stream.Line();
}

} // namespace quillfare::files
