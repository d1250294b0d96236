/*
 * Writes small PDFs from lines of text for the reader tests. The lines are split into pages, and
 * each page becomes a text object drawn either line by line or word by word. Content streams can
 * be encrypted with the revision-2 standard security handler. The objects are numbered from 1 and
 * indexed by a cross-reference table of their byte offsets. brokenPdfs builds its failure cases
 * from the same writer.
 */
#include "support/MinimalPdf.h"

#include <QCryptographicHash>

#include <algorithm>
#include <array>

namespace quillfare::test {

namespace {

constexpr int kLeft = 40;      // pt from the left edge to column 0
constexpr int kTop = 760;      // the first baseline
constexpr int kLeading = 14;   // pt between baselines
constexpr int kCourierPitch = 6; // Courier 10 pt: 600/1000 of the size

// A PDF string literal: parentheses and backslashes escaped.
QByteArray pdfString(const QByteArray& text)
{
    QByteArray out = "(";
    // Only these three characters are escaped; every other byte goes into the literal as it is.
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

QByteArray num(qsizetype n)
{
    return QByteArray::number(n);
}

// The words of a line with the columns they begin at.
QList<std::pair<int, QByteArray>> wordsOf(const QByteArray& line)
{
    QList<std::pair<int, QByteArray>> words;
    // Runs of blanks are skipped, and a word's column is its byte index in the line. A line of
    // blanks gives no words.
    for (int i = 0; i < line.size();) {
        if (line[i] == ' ') {
            ++i;
            continue;
        }
        const int start = i;
        while (i < line.size() && line[i] != ' ')
            ++i;
        words.append({start, line.mid(start, i - start)});
    }
    return words;
}

// One block of lines as a text object; line i sits on baseline i.
QByteArray textBlock(const QList<QByteArray>& lines, int column, PdfDrawing drawing)
{
    QByteArray s = "BT /F1 10 Tf";
    if (drawing == PdfDrawing::Lines) {
        // TL sets the leading and Td moves to the start, so each Tj is followed by T* to the next
        // baseline. At column 10 the text starts at x = 40 + 6·10 = 100.
        s += " " + num(kLeading) + " TL " + num(kLeft + kCourierPitch * column) + " " + num(kTop) + " Td";
        for (const QByteArray& line : lines)
            s += " " + pdfString(line) + " Tj T*";
    } else {
        for (qsizetype i = 0; i < lines.size(); ++i)
            for (const auto& [col, word] : wordsOf(lines[i]))
                s += " 1 0 0 1 " + num(kLeft + kCourierPitch * (column + col)) + " " + num(kTop - kLeading * i) +
                     " Tm " + pdfString(word) + " Tj";
    }
    return s + " ET";
}

// RC4, the cipher of the standard security handler's revision 2.
QByteArray rc4(const QByteArray& key, const QByteArray& data)
{
    std::array<unsigned char, 256> s{};
    for (int i = 0; i < 256; ++i)
        s[i] = static_cast<unsigned char>(i);
    // This is the key schedule: the key bytes are used cyclically to permute s.
    for (int i = 0, j = 0; i < 256; ++i) {
        j = (j + s[i] + static_cast<unsigned char>(key[i % key.size()])) & 0xFF;
        std::swap(s[i], s[j]);
    }
    QByteArray out(data.size(), Qt::Uninitialized);
    // Each output byte is the input byte XORed with the next keystream byte, so applying rc4 twice
    // with the same key gives back the input.
    for (qsizetype n = 0, i = 0, j = 0; n < data.size(); ++n) {
        i = (i + 1) & 0xFF;
        j = (j + s[i]) & 0xFF;
        std::swap(s[i], s[j]);
        out[n] = static_cast<char>(data[n] ^ s[(s[i] + s[j]) & 0xFF]);
    }
    return out;
}

QByteArray md5(const QByteArray& data)
{
    return QCryptographicHash::hash(data, QCryptographicHash::Md5);
}

// The standard security handler, revision 2 (40-bit RC4), as the PDF
// reference gives it: the owner entry O, the user entry U and the file key.
struct Encryption {
    QByteArray id = "QuillfareTestPdf"; // the file identifier, 16 bytes
    QByteArray permissions = QByteArray::fromHex("fcffffff"); // P = -4: everything allowed, little-endian
    QByteArray o, u, key;

    static QByteArray padded(const QByteArray& password)
    {
        static const QByteArray padding = QByteArray::fromHex(
            "28bf4e5e4e758a4164004e56fffa01082e2e00b6d0683e802f0ca9fe6453697a");
        // A longer password is cut to 32 bytes; a shorter one is filled up from the start of the
        // padding.
        return (password + padding).left(32);
    }

    explicit Encryption(const QByteArray& userPassword)
    {
        // O: the padded user password, encrypted with the first 5 MD5 bytes of the padded owner
        // password "owner".
        o = rc4(md5(padded("owner")).left(5), padded(userPassword));
        // The 40-bit file key is the first 5 bytes of MD5 over the padded user password, O, P and
        // the file identifier, in that order.
        key = md5(padded(userPassword) + o + permissions + id).left(5);
        // U is the padding encrypted with the file key.
        u = rc4(key, padded({}));
    }

    // A stream's bytes as object `number` (generation 0) holds them.
    QByteArray encrypt(qsizetype number, const QByteArray& data) const
    {
        // The object key is the file key plus the three low bytes of the object number and two
        // zero bytes for generation 0. The first 10 bytes of its MD5 are used (5 + 5).
        QByteArray objectKey = key;
        objectKey += char(number & 0xFF);
        objectKey += char((number >> 8) & 0xFF);
        objectKey += char((number >> 16) & 0xFF);
        objectKey += QByteArray(2, '\0');
        return rc4(md5(objectKey).left(10), data);
    }
};

} // namespace

QList<PdfPage> pagesOf(const QList<QByteArray>& lines)
{
    QList<PdfPage> pages;
    // The lines are cut into chunks of linesPerPage, so the last page may be shorter.
    for (qsizetype i = 0; i < lines.size(); i += linesPerPage)
        pages.append({.lines = lines.mid(i, linesPerPage)});
    // No lines still give one empty page, so the page tree is never empty.
    if (pages.isEmpty())
        pages.append(PdfPage{});
    return pages;
}

QByteArray writePdf(const PdfDocument& document)
{
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its contents
    // for each page, then the encryption dictionary; text outside a page's box
    // would not be read back.
    const QList<PdfPage> pages = document.pages.isEmpty() ? QList<PdfPage>{PdfPage{}} : document.pages;
    std::optional<Encryption> encryption;
    if (document.userPassword)
        encryption.emplace(*document.userPassword);

    QByteArray kids;
    for (qsizetype p = 0; p < pages.size(); ++p)
        kids += (p ? " " : "") + num(4 + 2 * p) + " 0 R";
    const QByteArray fontName = document.font == PdfFont::Courier ? "Courier" : "Helvetica";
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + num(pages.size()) + " >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /" + fontName + " /Encoding /WinAnsiEncoding >>",
    };
    for (qsizetype p = 0; p < pages.size(); ++p) {
        const PdfPage& page = pages[p];
        QByteArray stream = textBlock(page.lines, 0, document.drawing);
        if (!page.beside.isEmpty())
            stream += " " + textBlock(page.beside, page.besideColumn, document.drawing);
        const qsizetype contents = 5 + 2 * p;
        // Only the content streams are encrypted; the dictionaries stay plain.
        if (encryption)
            stream = encryption->encrypt(contents, stream);
        const QByteArray rotate = page.rotate ? " /Rotate " + num(page.rotate) : QByteArray();
        // Length counts the stream as stored, and RC4 leaves the length unchanged.
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792]" + rotate + " /Contents " + num(contents) +
                       " 0 R /Resources << /Font << /F1 3 0 R >> >> >>"
                << "<< /Length " + num(stream.size()) + " >>\nstream\n" + stream + "\nendstream";
    }
    QByteArray trailerExtra;
    if (encryption) {
        objects << "<< /Filter /Standard /V 1 /R 2 /O <" + encryption->o.toHex() + "> /U <" + encryption->u.toHex() +
                       "> /P -4 >>";
        // The encryption dictionary was appended last, and objects are numbered from 1, so its
        // number equals objects.size(). The identifier is given twice in ID.
        trailerExtra = " /Encrypt " + num(objects.size()) + " 0 R /ID [<" + encryption->id.toHex() + "> <" +
                       encryption->id.toHex() + ">]";
    }

    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        // Each offset is taken before the object is written, so it points at its "N 0 obj" line.
        offsets << pdf.size();
        pdf += num(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    // Entry 0 is the head of the free list, so the table holds one entry more than there are
    // objects.
    pdf += "xref\n0 " + num(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype off : offsets)
        pdf += num(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + num(objects.size() + 1) + " /Root 1 0 R" + trailerExtra + " >>\nstartxref\n" +
           num(xref) + "\n%%EOF\n";
    return pdf;
}

QByteArray minimalPdf(const QList<QByteArray>& lines)
{
    // Helvetica drawn line by line, without a password.
    return writePdf({.pages = pagesOf(lines)});
}

QByteArray monospacedPdf(const QList<QByteArray>& lines, PdfDrawing drawing)
{
    return writePdf({.pages = pagesOf(lines), .font = PdfFont::Courier, .drawing = drawing});
}

QList<BrokenPdf> brokenPdfs()
{
    const QList<QByteArray> roster = {"Period: 01Mar08 - 31Mar08", "Mon03 OS 123 INN 0545 0650 VIE E95"};
    const QByteArray whole = minimalPdf(roster);
    return {
        {"cut off half way", whole.left(whole.size() / 2)},
        {"not a PDF", "<html><body>Roster</body></html>"},
        {"locked by a password", writePdf({.pages = pagesOf(roster), .userPassword = "secret"})},
        {"pages without text", writePdf({.pages = {PdfPage{}, PdfPage{}}})},
    };
}

} // namespace quillfare::test
