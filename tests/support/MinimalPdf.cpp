#include "support/MinimalPdf.h"

#include <algorithm>

namespace quillfare::test {

namespace {

// A PDF string literal: parentheses and backslashes escaped.
QByteArray pdfString(const QByteArray& text)
{
    QByteArray out = "(";
    for (char c : text) {
        if (c == '(' || c == ')' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + ")";
}

} // namespace

QByteArray minimalPdf(const QList<QByteArray>& lines)
{
    // Objects: 1 catalog, 2 page tree, 3 font, then a page and its contents
    // for each page; text outside a page's box would not be read back.
    const qsizetype pageCount = std::max<qsizetype>(1, (lines.size() + linesPerPage - 1) / linesPerPage);
    QByteArray kids;
    for (qsizetype p = 0; p < pageCount; ++p)
        kids += (p ? " " : "") + QByteArray::number(4 + 2 * p) + " 0 R";
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + QByteArray::number(pageCount) + " >>",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica /Encoding /WinAnsiEncoding >>",
    };
    for (qsizetype p = 0; p < pageCount; ++p) {
        QByteArray stream = "BT /F1 10 Tf 14 TL 40 760 Td";
        for (const QByteArray& line : lines.mid(p * linesPerPage, linesPerPage))
            stream += " " + pdfString(line) + " Tj T*";
        stream += " ET";
        objects << "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents " +
                       QByteArray::number(5 + 2 * p) + " 0 R /Resources << /Font << /F1 3 0 R >> >> >>"
                << "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream";
    }
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype off : offsets)
        pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

} // namespace quillfare::test
