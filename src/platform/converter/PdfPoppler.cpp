// The only file that includes poppler: a PDF's words and their boxes, laid out
// as text by TextLayout.
#include "platform/converter/Ascii7.h"
#include "platform/converter/Converter.h"
#include "platform/converter/TextLayout.h"

#include <QFile>

#include <poppler/cpp/poppler-document.h>
#include <poppler/cpp/poppler-global.h>
#include <poppler/cpp/poppler-page.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <mutex>
#include <string>

namespace quillfare::converter {

namespace {

// poppler reports its errors through one process-wide function; each
// conversion thread collects those of its own document.
thread_local std::string popplerErrors;

void collectError(const std::string& message, void*)
{
    if (!popplerErrors.empty())
        popplerErrors += "; ";
    popplerErrors += message;
}

void installErrorCollector()
{
    static std::once_flag once;
    std::call_once(once, [] { poppler::set_debug_error_function(collectError, nullptr); });
}

QString fromUstring(const poppler::ustring& u)
{
    return QString(reinterpret_cast<const QChar*>(u.data()), qsizetype(u.size()));
}

// A rectangle measured along and across a reading direction that is
// `rotation` quarter turns from left-to-right: later positions along the
// line and later lines get larger values.
struct Span {
    double start, end, top, bottom;
};

Span spanOf(const poppler::rectf& r, int rotation)
{
    const double x0 = r.left(), x1 = r.right(), y0 = r.top(), y1 = r.bottom();
    switch (rotation & 3) {
    case 1: // top to bottom; lines go right to left
        return {y0, y1, -x1, -x0};
    case 2: // upside down
        return {-x1, -x0, -y1, -y0};
    case 3: // bottom to top; lines go left to right
        return {-y1, -y0, x0, x1};
    default:
        return {x0, x1, y0, y1};
    }
}

Word wordOf(const poppler::text_box& box, bool ascii7)
{
    const QString text = fromUstring(box.text());
    Word w;
    w.text = ascii7 ? Ascii7(text) : text;
    w.rotation = box.rotation();
    const Span span = spanOf(box.bbox(), w.rotation);
    w.start = span.start;
    w.end = span.end;
    w.top = span.top;
    w.bottom = span.bottom;
    w.fontSize = box.get_font_size();
    w.font = QString::fromStdString(box.get_font_name());
    // The glyphs' advances: one shared advance is the word's pitch.
    for (std::size_t i = 0;; ++i) {
        const poppler::rectf glyph = box.char_bbox(i);
        if (glyph.width() == 0 && glyph.height() == 0)
            break;
        const Span g = spanOf(glyph, w.rotation);
        const double advance = g.end - g.start;
        if (w.glyphs == 0)
            w.pitch = advance;
        else if (std::abs(advance - w.pitch) > 0.01 * std::max(advance, w.pitch))
            w.pitch = 0;
        ++w.glyphs;
    }
    return w;
}

} // namespace

PdfText ReadPdfText(const QString& option, const QString& pdf)
{
    installErrorCollector();
    popplerErrors.clear();
    const bool ascii7 = option == QLatin1String("-ascii7");

    QFile file(pdf);
    if (!file.open(QIODevice::ReadOnly))
        return {{Failure::Unreadable, file.errorString()}, {}};
    const QByteArray data = file.readAll();
    std::unique_ptr<poppler::document> document(
        poppler::document::load_from_raw_data(data.constData(), int(data.size())));
    auto failed = [](Failure failure, const char* what) {
        QString detail = QString::fromLatin1(what);
        if (!popplerErrors.empty())
            detail += QStringLiteral(": ") + QString::fromStdString(popplerErrors);
        return PdfText{{failure, detail}, {}};
    };
    if (!document)
        return failed(Failure::Unreadable, "the PDF could not be opened");
    if (document->is_locked())
        return failed(Failure::Locked, "the PDF is protected by a password");

    QByteArray text;
    int words = 0;
    for (int p = 0; p < document->pages(); ++p) {
        std::unique_ptr<poppler::page> page(document->create_page(p));
        if (page) {
            std::vector<Word> pageWords;
            for (const poppler::text_box& box : page->text_list(poppler::page::text_list_include_font))
                pageWords.push_back(wordOf(box, ascii7));
            words += int(pageWords.size());
            for (const QString& line : PageLines(std::move(pageWords)))
                text += line.toUtf8() + '\n';
        }
        // A form feed ends every page, as pdftotext ends them.
        text += '\f';
    }
    if (words == 0)
        return failed(Failure::NoText, "no text on any page");
    return {{}, text};
}

} // namespace quillfare::converter
