#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The text toolkit of the crew-portal readers. A schedule page saved from the
// portal is a set of absolutely positioned DIV elements, one per line; the
// readers know a cell only by the marks written in its line. Every position
// and every cut is taken on the line without blanks at either end, so an
// indented line reads exactly as the same line without its indent. Positions
// count from 1; 0 means "not found". Searches for marks ignore letter case;
// comparisons of cut text with a code are exact. Every function is total.
namespace quillfare::readers::portal {

// The position of `mark` in `line` at or after `from`, without regard to case.
int Find(const QString& line, const QString& mark, int from = 1);
bool Contains(const QString& line, const QString& mark);
bool ContainsAny(const QString& line, const QStringList& marks);

// A line prepared for many searches: its case-folded copy is made once, and
// every search of it is a plain one. Positions as Find gives them.
class SearchLine {
public:
    explicit SearchLine(const QString& line);
    const QString& text() const { return text_; }
    int find(const QString& mark, int from = 1) const;
    bool contains(const QString& mark) const { return find(mark) != 0; }
    bool containsAny(const QStringList& marks) const;

private:
    // Which pairs of neighbouring folded characters the line holds, hashed
    // into a bit each: most marks a line is searched for are not in it, and
    // one pair the line lacks settles that without a search.
    static constexpr unsigned kPairBits = 1024;
    static unsigned pairBit(char16_t a, char16_t b) { return (unsigned(a) * 31u + unsigned(b)) % kPairBits; }
    // `mark` as written: its characters are folded here.
    bool mayHold(const char16_t* mark, qsizetype size) const;

    QString text_;
    QString folded_;
    std::array<quint64, kPairBits / 64> pairs_{};
};

// `length` characters from position `start`, fewer where the line ends;
// nothing for a start below 1 or a length below 1.
QString Cut(const QString& line, int start, int length);

// Basic's numeric test: digits with blanks around them, a sign, a decimal
// point, an exponent; the empty text is not numeric.
bool Numeric(const QString& text);

// The text as a 16-bit whole number (a fraction rounded half to even);
// nothing when it is no number or lies outside 16 bits.
std::optional<int> WholeNumber(const QString& text);

// Whether the line is a grid cell: it holds "<DIV class=S8 style=" or
// "<DIV class=S9 style="; or "S8" or "S9" with "Class=" and no "<DIV"; or
// "<DIV STYLE=" with "S8" or "S9"; or one of the airline's `hints`.
bool IsCellLine(const SearchLine& line, const QStringList& hints = {});
inline bool IsCellLine(const QString& line, const QStringList& hints = {})
{
    return IsCellLine(SearchLine(line), hints);
}

// Where the cell's text begins: the first ">" at or after "Class=" (0 when
// none follows it); nothing when the line holds no "Class=" (the walk then
// keeps the position of the previous cell line).
std::optional<int> CellTagEnd(const SearchLine& line);
inline std::optional<int> CellTagEnd(const QString& line)
{
    return CellTagEnd(SearchLine(line));
}

// The position of "</DIV", searched from position 6.
inline int DivEnd(const SearchLine& line)
{
    return line.find(QStringLiteral("</DIV"), 6);
}
inline int DivEnd(const QString& line)
{
    return DivEnd(SearchLine(line));
}

// A cell of a line: its text begins after the ">" at `tagEnd` and ends before
// the "</DIV" at `divEnd`.
class Cell {
public:
    Cell(const QString& line, int tagEnd, int divEnd) : line_(line), tagEnd_(tagEnd), divEnd_(divEnd) {}

    // Characters `from` to `to` of the cell, counted from its first
    // character: they may run past the text into the closing tag (character
    // 3 of a two-character cell is "<"), and are fewer where the line ends.
    QString chars(int from, int to) const;
    QString first(int n) const { return chars(1, n); }
    // The first characters equal `code` (compared in place).
    bool begins(const QString& code) const;
    QString at(int n) const { return chars(n, n); }
    // at(n) is `c`, and at(n) is one digit (Numeric of it), without cutting
    // the character out: the steps test every cell of a day this way.
    bool is(int n, QChar c) const
    {
        const qsizetype i = qsizetype(tagEnd_) + n - 1;
        return i >= 0 && i < line_.size() && line_.at(i) == c;
    }
    bool digitAt(int n) const
    {
        const qsizetype i = qsizetype(tagEnd_) + n - 1;
        return i >= 0 && i < line_.size() && line_.at(i) >= u'0' && line_.at(i) <= u'9';
    }
    // The cell text; nothing when no "</DIV" follows the ">".
    std::optional<QString> text() const;
    // The first characters equal `code` and the closing tag follows them.
    bool whole(const QString& code) const;
    // The character at the tag end itself is the ">".
    bool tagEndIsBracket() const;
    // The first character of the cell; nothing where the line ends before it.
    std::optional<QChar> lead() const;

private:
    const QString& line_;
    int tagEnd_;
    int divEnd_;
};

// The first characters of a set of codes. A cell that begins with none of
// them holds none of the codes, as its beginning, whole or as its text: the
// code steps test each cell against a hundred codes and more.
class CodeStarts {
public:
    explicit CodeStarts(const QStringList& codes);
    // False only when the cell can hold none of the codes.
    bool mayHold(const Cell& cell) const;

private:
    QString starts_;
    bool emptyCode_ = false; // the empty code: every cell begins with it
};

// The number between the first "left:" and the "px" after it: blanks around
// it allowed, a fraction rounded half to even; nothing when there is no such
// number or it lies outside 16 bits.
std::optional<int> LeftValue(const SearchLine& line);
inline std::optional<int> LeftValue(const QString& line)
{
    return LeftValue(SearchLine(line));
}

} // namespace quillfare::readers::portal
