#include "readers/common/PortalPage.h"

#include "platform/basic/Basic.h"

#include <QVarLengthArray>

#include <algorithm>

namespace quillfare::readers::portal {

namespace {

// A character as a case-blind comparison sees it: ASCII letters by their
// small form, anything else by its Unicode case folding (where that is one
// character of the same width).
char16_t folded(char16_t c)
{
    if (c < 128)
        return c >= u'A' && c <= u'Z' ? char16_t(c + 32) : c;
    const char32_t f = QChar::toCaseFolded(char32_t(c));
    return f <= 0xFFFF ? char16_t(f) : c;
}

void fold(const QString& text, char16_t* to)
{
    const char16_t* from = reinterpret_cast<const char16_t*>(text.constData());
    for (qsizetype i = 0; i < text.size(); ++i)
        to[i] = folded(from[i]);
}

} // namespace

SearchLine::SearchLine(const QString& line) : text_(line), folded_(line.size(), Qt::Uninitialized)
{
    char16_t* to = reinterpret_cast<char16_t*>(folded_.data());
    fold(line, to);
    for (qsizetype i = 1; i < line.size(); ++i) {
        const unsigned bit = pairBit(to[i - 1], to[i]);
        pairs_[bit / 64] |= quint64(1) << (bit % 64);
    }
}

bool SearchLine::mayHold(const char16_t* mark, qsizetype size) const
{
    char16_t previous = folded(mark[0]);
    for (qsizetype i = 1; i < size; ++i) {
        const char16_t c = folded(mark[i]);
        const unsigned bit = pairBit(previous, c);
        if (!(pairs_[bit / 64] & (quint64(1) << (bit % 64))))
            return false;
        previous = c;
    }
    return true;
}

int SearchLine::find(const QString& mark, int from) const
{
    if (from < 1)
        from = 1;
    const qsizetype size = mark.size();
    if (size == 0 || from > folded_.size() || size > folded_.size() - (from - 1))
        return 0;
    // The mark is folded as it is used, not copied: a line meets dozens of
    // marks, most of them not in it.
    const char16_t* want = reinterpret_cast<const char16_t*>(mark.constData());
    const char16_t first = folded(want[0]);
    if (!mayHold(want, size))
        return 0;
    // Candidates by the mark's first character (a vectorised search), then
    // the rest compared in place: most marks begin with a character a line
    // holds only a few times.
    const QStringView text(folded_);
    const char16_t* line = reinterpret_cast<const char16_t*>(folded_.constData());
    const qsizetype last = text.size() - size;
    for (qsizetype i = text.indexOf(QChar(first), from - 1); i >= 0 && i <= last; i = text.indexOf(QChar(first), i + 1)) {
        qsizetype k = 1;
        while (k < size && line[i + k] == folded(want[k]))
            ++k;
        if (k == size)
            return int(i) + 1;
    }
    return 0;
}

bool SearchLine::containsAny(const QStringList& marks) const
{
    return std::any_of(marks.begin(), marks.end(), [this](const QString& mark) { return contains(mark); });
}

// A line searched once is folded as it is compared, not copied first: the
// header passes search every line of the page for a mark or two.
int Find(const QString& line, const QString& mark, int from)
{
    if (from < 1)
        from = 1;
    if (mark.isEmpty() || from > line.size() || mark.size() > line.size() - (from - 1))
        return 0;
    QVarLengthArray<char16_t, 64> want(mark.size());
    fold(mark, want.data());
    const char16_t* text = reinterpret_cast<const char16_t*>(line.constData());
    const qsizetype last = line.size() - want.size();
    for (qsizetype i = from - 1; i <= last; ++i) {
        if (folded(text[i]) != want[0])
            continue;
        qsizetype k = 1;
        while (k < want.size() && folded(text[i + k]) == want[k])
            ++k;
        if (k == want.size())
            return int(i) + 1;
    }
    return 0;
}

bool Contains(const QString& line, const QString& mark)
{
    return Find(line, mark) != 0;
}

bool ContainsAny(const QString& line, const QStringList& marks)
{
    return SearchLine(line).containsAny(marks);
}

QString Cut(const QString& line, int start, int length)
{
    if (start < 1 || length < 1 || start > line.size())
        return {};
    return line.mid(start - 1, length);
}

bool Numeric(const QString& text)
{
    // A character no number holds settles it at once (the readers test many
    // short cell texts that are no numbers), and a few plain digits are a
    // number; the rest is Basic's test.
    bool plainDigits = !text.isEmpty() && text.size() <= 9;
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'0': case u'1': case u'2': case u'3': case u'4':
        case u'5': case u'6': case u'7': case u'8': case u'9':
            continue;
        case u'+': case u'-': case u'.': case u'e': case u'E': case u'd': case u'D': case u' ':
            plainDigits = false;
            continue;
        default:
            return false;
        }
    }
    return plainDigits || basic::IsNumeric(basic::Variant(text));
}

namespace {

// Up to four digits with nothing but blanks around them, read directly (a
// column value, a day, a year); nothing for any other text.
std::optional<int> plainWholeNumber(QStringView text)
{
    const QStringView digits = text.trimmed();
    if (digits.isEmpty() || digits.size() > 4
        || !std::all_of(digits.begin(), digits.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })
        || !std::all_of(text.begin(), text.end(), [](QChar c) { return c == u' ' || (c >= u'0' && c <= u'9'); }))
        return std::nullopt;
    int value = 0;
    for (const QChar c : digits)
        value = value * 10 + (c.unicode() - u'0');
    return value;
}

} // namespace

std::optional<int> WholeNumber(const QString& text)
{
    if (const std::optional<int> plain = plainWholeNumber(text))
        return plain;
    if (!Numeric(text))
        return std::nullopt;
    std::optional<int> value;
    basic::ResumeNext([&] { value = basic::CInt(basic::Variant(text)); });
    return value;
}

bool IsCellLine(const SearchLine& line, const QStringList& hints)
{
    const bool s8 = line.contains(QStringLiteral("S8"));
    const bool s9 = line.contains(QStringLiteral("S9"));
    const bool classMark = line.contains(QStringLiteral("Class="));
    const bool div = line.contains(QStringLiteral("<DIV"));
    return line.contains(QStringLiteral("<DIV class=S8 style=")) || line.contains(QStringLiteral("<DIV class=S9 style="))
           || ((s8 || s9) && classMark && !div) || ((s8 || s9) && line.contains(QStringLiteral("<DIV STYLE=")))
           || line.containsAny(hints);
}

std::optional<int> CellTagEnd(const SearchLine& line)
{
    const int classAt = line.find(QStringLiteral("Class="));
    if (classAt == 0)
        return std::nullopt;
    return line.find(QStringLiteral(">"), classAt);
}

QString Cell::chars(int from, int to) const
{
    return Cut(line_, tagEnd_ + from, to - from + 1);
}

std::optional<QString> Cell::text() const
{
    const int length = divEnd_ - tagEnd_ - 1;
    if (divEnd_ == 0 || length < 0)
        return std::nullopt;
    return Cut(line_, tagEnd_ + 1, length);
}

bool Cell::begins(const QString& code) const
{
    if (tagEnd_ < 0)
        return false;
    if (code.isEmpty())
        return QStringView(line_).mid(tagEnd_).startsWith(code);
    // The code steps try a cell against a hundred codes or more: the first
    // character turns most of them away before a comparison is called.
    if (tagEnd_ + code.size() > line_.size() || line_.at(tagEnd_) != code.front())
        return false;
    return QStringView(line_).sliced(tagEnd_, code.size()) == QStringView(code);
}

bool Cell::whole(const QString& code) const
{
    const qsizetype end = tagEnd_ + code.size();
    return begins(code) && end < line_.size() && line_.at(end) == QLatin1Char('<');
}

bool Cell::tagEndIsBracket() const
{
    return Cut(line_, tagEnd_, 1) == QLatin1String(">");
}

std::optional<QChar> Cell::lead() const
{
    if (tagEnd_ < 0 || tagEnd_ >= line_.size())
        return std::nullopt;
    return line_.at(tagEnd_);
}

CodeStarts::CodeStarts(const QStringList& codes)
{
    for (const QString& code : codes) {
        if (code.isEmpty())
            emptyCode_ = true;
        else if (!starts_.contains(code.front()))
            starts_ += code.front();
    }
}

bool CodeStarts::mayHold(const Cell& cell) const
{
    if (emptyCode_)
        return true;
    const std::optional<QChar> c = cell.lead();
    return c && std::find(starts_.cbegin(), starts_.cend(), *c) != starts_.cend();
}

std::optional<int> LeftValue(const SearchLine& line)
{
    const int left = line.find(QStringLiteral("left:"));
    const int px = left ? line.find(QStringLiteral("px"), left) : 0;
    if (left == 0 || px == 0)
        return std::nullopt;
    // Most values are plain digits: read in place, without cutting them out.
    if (px - (left + 5) >= 1 && left + 5 <= line.text().size())
        if (const std::optional<int> plain = plainWholeNumber(QStringView(line.text()).mid(left + 4, px - (left + 5))))
            return plain;
    return WholeNumber(Cut(line.text(), left + 5, px - (left + 5)));
}

} // namespace quillfare::readers::portal
