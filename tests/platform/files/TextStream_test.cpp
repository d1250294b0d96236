/*
 * Tests decoding and line reading of roster text files. DecodeText reads bytes as UTF-8 and falls
 * back to Windows-1252 for bytes that are not valid UTF-8, so one line may mix both. TextStream
 * reads a file line by line, and its Line() gives the number of the next line.
 * LineCountForProgress counts a file's lines the same way. The fixture writes bytes verbatim into
 * its own temporary directory, and readAll drains a stream until AtEndOfStream.
 */
#include "platform/basic/BasicError.h"
#include "platform/files/TextStream.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillfare;
using files::TextStream;

namespace {
class TextStreamTest : public ::testing::Test {
protected:
    QString write(const QByteArray& bytes, const QString& name = QStringLiteral("Dienstplan.txt"))
    {
        const QString path = dir_.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes);
        return path;
    }

    static QStringList readAll(TextStream& s)
    {
        QStringList lines;
        // Reading stops at AtEndOfStream, because a ReadLine past the end throws.
        while (!s.AtEndOfStream())
            lines << s.ReadLine();
        return lines;
    }

    QTemporaryDir dir_;
};
} // namespace

TEST(DecodeText, Utf8WithWindows1252Fallback)
{
    // Sequences that UTF-8 forbids, such as an overlong form, an encoded surrogate or a sequence
    // cut off at the end, are decoded byte by byte as Windows-1252 instead.
    const struct {
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"B\xfcro 0800 1600 \xb7", QStringLiteral("Büro 0800 1600 ·")}, // Windows-1252
        {"Eins\xc3\xa4tze", QStringLiteral("Einsätze")},                   // UTF-8
        {"Eins\xc3\xa4tze B\xfcro", QStringLiteral("Einsätze Büro")},     // both in one line
        {"\x80 \x93x\x94 \x9f", QStringLiteral("€ “x” Ÿ")},
        {"\xef\xbb\xbfPeriod", QStringLiteral("Period")},                  // byte-order mark dropped
        {"\xc0\xaf", QStringLiteral("À¯")},                                // overlong form is no UTF-8
        {"\xed\xa0\x80", QStringLiteral("í\u00a0€")},                      // nor is a surrogate
        {"x\xc3", QStringLiteral("xÃ")},                                   // cut sequence at the end
        {"\xe2\x82\xac \xf0\x9f\x9b\xab", QStringLiteral("€ 🛫")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(files::DecodeText(c.bytes), c.text) << c.bytes.toHex().constData();
}

TEST_F(TextStreamTest, SplitsLinesAndCountsThemForProgress)
{
    // lineAfterLast is Line() once everything is read. It is one more than the number of lines
    // when the last line ends in a break, and equal to it when it does not. An empty file stays at
    // 1.
    const struct {
        QByteArray bytes;
        QStringList lines;
        int lineAfterLast;
    } cases[] = {
        {"a\nb\n", {"a", "b"}, 3},
        {"a\nb", {"a", "b"}, 2}, // last line without a line break
        {"a\r\nb\r\n", {"a", "b"}, 3},
        {"a\rb\n", {"a\rb"}, 2}, // a lone carriage return stays
        {"x\n\n", {"x", ""}, 3},
        {"\n", {""}, 2},
        {"", {}, 1},
        // pdftotext: a form feed ends each page; the one after the last page is no line
        {"Mon01 OFF\nTue02 SIM\n\fPage two\n\f", {"Mon01 OFF", "Tue02 SIM", "Page two"}, 4},
        {"p1\r\n\f\r\n\fp3\f", {"p1", "p3"}, 2},
    };
    // In the form-feed cases, a line holding only a form feed is neither returned nor counted.
    // "p1\r\n\f\r\n\fp3\f" thus gives two lines, and Line() is 2 because p3 has no break after it.
    for (const auto& c : cases) {
        TextStream s(write(c.bytes));
        ASSERT_TRUE(s.isOpen());
        EXPECT_EQ(readAll(s), c.lines) << c.bytes.toHex().constData();
        EXPECT_EQ(s.Line(), c.lineAfterLast) << c.bytes.toHex().constData();
        const std::optional<int> count = files::LineCountForProgress(write(c.bytes));
        ASSERT_TRUE(count.has_value());
        // The progress count equals lineAfterLast, except that a file without lines counts 0
        // rather than 1.
        EXPECT_EQ(*count, c.lines.isEmpty() ? 0 : c.lineAfterLast);
    }
}

TEST_F(TextStreamTest, LineIsTheNumberOfTheNextLine)
{
    TextStream s(write("one\ntwo\nthree"));
    EXPECT_EQ(s.Line(), 1);
    EXPECT_EQ(s.ReadLine(), u"one");
    EXPECT_EQ(s.Line(), 2);
    EXPECT_EQ(s.ReadLine(), u"two");
    EXPECT_EQ(s.Line(), 3);
    EXPECT_FALSE(s.AtEndOfStream());
    EXPECT_EQ(s.ReadLine(), u"three");
    // Line() stays at 3 because the last line had no line break after it.
    EXPECT_EQ(s.Line(), 3);
    EXPECT_TRUE(s.AtEndOfStream());
    // A read past the end throws BasicError rather than returning an empty line.
    EXPECT_THROW(s.ReadLine(), basic::BasicError);
}

TEST_F(TextStreamTest, ReadsWindows1252AndUtf8Files)
{
    TextStream cp(write("Mon01 B\xfcro  0800 1600\nLH \xb7 FRA\n"));
    EXPECT_EQ(readAll(cp), QStringList({QStringLiteral("Mon01 B\u00fcro  0800 1600"), QStringLiteral("LH \u00b7 FRA")}));
    TextStream utf(write("<td>Eins\xc3\xa4tze</td>\r\n", QStringLiteral("Dienstplan.htm")));
    EXPECT_EQ(utf.ReadLine(), QStringLiteral("<td>Einsätze</td>"));
}

TEST_F(TextStreamTest, StreamsOnOneFileAreIndependent)
{
    const QString path = write("1\n2\n3\n");
    // Two streams on one path keep separate positions. Closing one neither moves nor closes the
    // other, and a closed stream reports end of stream.
    TextStream parse(path);
    TextStream count(path);
    EXPECT_EQ(count.ReadLine(), u"1");
    EXPECT_EQ(count.ReadLine(), u"2");
    EXPECT_EQ(parse.ReadLine(), u"1");
    count.Close();
    EXPECT_EQ(parse.ReadLine(), u"2");
    EXPECT_EQ(parse.Line(), 3);
    EXPECT_TRUE(count.AtEndOfStream());
}

TEST_F(TextStreamTest, MissingFileIsNotOpen)
{
    TextStream s(dir_.filePath(QStringLiteral("missing.txt")));
    EXPECT_FALSE(s.isOpen());
    EXPECT_TRUE(s.AtEndOfStream());
    EXPECT_FALSE(files::LineCountForProgress(dir_.filePath(QStringLiteral("missing.txt"))).has_value());
    // A folder path opens nothing.
    EXPECT_FALSE(TextStream(dir_.path()).isOpen()); // a folder is no text file
}
