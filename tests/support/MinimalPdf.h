#pragma once

#include <QByteArray>
#include <QList>

#include <optional>

// PDFs written by hand, so that tests need no PDF producer. The text is code
// page 1252 ("ü" is the byte 0xFC) in one of the two standard Type 1 fonts at
// 10 pt, each line 14 pt below the one before, from 40 pt in from the left.
namespace quillfare::test {

enum class PdfFont {
    Helvetica, // proportional
    Courier,   // monospaced: every glyph 6 pt wide, so column c lies at 40 + 6c pt
};

// How a line reaches the page.
enum class PdfDrawing {
    Lines,          // one string per line, its blanks drawn as blank glyphs
    WordsAtColumns, // every word a string of its own, moved to its column, as report generators draw
};

struct PdfPage {
    QList<QByteArray> lines{}; // may be empty: a page without text
    // A second block beside the first, drawn after the whole first block as
    // a text flow of its own: its line i shares the baseline of line i and
    // begins at column `besideColumn`.
    QList<QByteArray> beside{};
    int besideColumn = 0;
    int rotate = 0; // the page's /Rotate (0, 90, 180, 270)
};

struct PdfDocument {
    QList<PdfPage> pages{};
    PdfFont font = PdfFont::Helvetica;
    PdfDrawing drawing = PdfDrawing::Lines;
    // When set, the file is encrypted (RC4, 40-bit key, revision 2) and opens
    // with this password; the empty password opens it without asking.
    std::optional<QByteArray> userPassword{};
};

QByteArray writePdf(const PdfDocument& document);

inline constexpr int linesPerPage = 50;

// `lines` on as many pages as they need, `linesPerPage` to a page, as a long
// roster printout has them.
QList<PdfPage> pagesOf(const QList<QByteArray>& lines);

// `lines` in Helvetica, one string per line: pdftotext -raw reads each line
// back with single blanks between its words.
QByteArray minimalPdf(const QList<QByteArray>& lines);

// `lines` in Courier: runs of blanks and leading blanks keep their width on
// the page.
QByteArray monospacedPdf(const QList<QByteArray>& lines, PdfDrawing drawing = PdfDrawing::Lines);

// PDFs a roster import must refuse, each with what is wrong with it.
struct BrokenPdf {
    const char* what;
    QByteArray bytes;
};
QList<BrokenPdf> brokenPdfs();

} // namespace quillfare::test
