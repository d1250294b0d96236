/*
 * Tests the text helpers used to read portal pages: case-blind Find, which returns 1-based
 * positions and 0 for no match; exact Cut; Numeric and WholeNumber; cell-line recognition; where a
 * cell's text begins and ends; the left: value; and the SearchLine and CodeStarts shortcuts.
 * Several tests check a fast path against a plain reference: foldedSearch for searches,
 * basic::IsNumeric and CInt for numbers, and cutting and comparing for character tests. The
 * references run over hand-picked odd lines and marks, and the search reference also over 2000
 * random draws from a small alphabet.
 */
#include "readers/common/PortalPage.h"

#include "platform/basic/Basic.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

using namespace quillfare::readers::portal;

namespace {

// A case-blind search by its definition: every character by its case
// folding, a match tried at every position.
int foldedSearch(const QString& line, const QString& mark, int from)
{
    // Each UTF-16 unit is folded on its own, which keeps the length, so a position in the folded
    // text is the same position in the line; "ß" therefore stays one character and never matches
    // "SS".
    auto fold = [](const QString& text) {
        QString f = text;
        for (QChar& c : f)
            c = c.toCaseFolded();
        return f;
    };
    const QString l = fold(line);
    const QString m = fold(mark);
    // An empty mark is found nowhere, whatever the start.
    if (m.isEmpty())
        return 0;
    // The start is 1-based and values below 1 count as 1; for example, mark "c" in "abcabc" from 4
    // begins at index 3, matches at index 5 and returns 6.
    for (qsizetype i = std::max(from, 1) - 1; i + m.size() <= l.size(); ++i)
        if (QStringView(l).sliced(i, m.size()) == m)
            return int(i) + 1;
    return 0;
}

// Odd lines of saved pages and text around them: letter case, "&nbsp;" and
// other entities, non-ASCII letters and signs that fold, lone halves of a
// surrogate pair, empty cells, nothing at all.
const QStringList kOddLines{
    QString(),
    QStringLiteral("<DIV class=S8 style=\"top:120px;left:47px;width:43px;\"></DIV>"),
    QStringLiteral("<div CLASS=s9 STYLE=\"LEFT: 15px;\">&nbsp;&NBSP;&amp;&gt;X3&nbsp;123</div>"),
    QStringLiteral("<DIV class=S5 style=\"\">CP>M\u00FCLLER&nbsp;J\u00DCRGEN</DIV>"),
    QStringLiteral("Stra\u00DFe STRASSE \u212Aelvin kelvin \u0130stanbul \u0131"),
    QStringLiteral("\u00C4\u00E4\u00D6\u00F6 \u03A3\u03C3\u03C2 \uFB00 \U00010400\U00010428 ") + QChar(0xD800) + u' ' + QChar(0xDC00),
    QStringLiteral("    indented  </DIV>  "),
    QStringLiteral(">"),
    QStringLiteral("aaaaaaaaab"),
};
// The marks mix exact matches, marks that match only after folding (ü against Ü, K against the
// Kelvin sign), "SS", which folding one unit at a time never finds in "ß", a lone surrogate half,
// and the empty mark.
const QStringList kOddMarks{
    QStringLiteral("S8"), QStringLiteral("class="), QStringLiteral("Class="), QStringLiteral("<DIV"),
    QStringLiteral("</DIV"), QStringLiteral("left:"), QStringLiteral("LEFT: 15px;"), QStringLiteral("&nbsp;"),
    QStringLiteral("&NBSP;&amp;"), QStringLiteral("CP>"), QStringLiteral("m\u00FCller"), QStringLiteral("\u00FC"),
    QStringLiteral("SS"), QStringLiteral("\u00DF"), QStringLiteral("K"), QStringLiteral("kelvin"),
    QStringLiteral("i"), QStringLiteral("\u03C3\u03C2"), QStringLiteral("\U00010428"), QString(QChar(0xDC00)),
    QStringLiteral(">"), QStringLiteral("aab"), QStringLiteral("ab"), QStringLiteral(" "), QString(),
};

} // namespace

TEST(PortalPage, SearchesIgnoreCaseCutsAreExact)
{
    // Results are 1-based positions, and 0 means no match; a start past the line's end finds
    // nothing.
    EXPECT_EQ(Find("<div Class=S8>", "class="), 6);
    EXPECT_EQ(Find("abcabc", "C", 4), 6);
    EXPECT_EQ(Find("abc", "x"), 0);
    EXPECT_EQ(Find("abc", "a", 9), 0);
    EXPECT_EQ(Find("ÜbER", "ber"), 2) << "letters beside non-ASCII ones";
    EXPECT_EQ(Find(QString::fromUtf8("x\u212Ay"), "K"), 2) << "the Kelvin sign folds to k, as Qt folds it";
    EXPECT_EQ(Find("straße", "SS"), 0);
    EXPECT_EQ(Find("ab", "abc"), 0);
    // Cut takes a 1-based start and a length and clips at the end; a start of 0 or a negative
    // length gives an empty string.
    EXPECT_EQ(Cut("abcdef", 2, 3), "bcd");
    EXPECT_EQ(Cut("abcdef", 5, 9), "ef");
    EXPECT_EQ(Cut("abcdef", 0, 2), "");
    EXPECT_EQ(Cut("abcdef", 3, -1), "");
    // Numeric accepts a leading blank but not a trailing sign such as "<" or ":", and it rejects
    // the empty string.
    EXPECT_TRUE(Numeric(" 5"));
    EXPECT_TRUE(Numeric("12"));
    EXPECT_FALSE(Numeric("5<"));
    EXPECT_FALSE(Numeric(""));
    EXPECT_FALSE(Numeric("06:"));
}

TEST(PortalPage, TheSixCellLineFormsAndTheHints)
{
    // A line also counts as a cell line when it holds a hint, found like any mark, so ">(320"
    // matches the tag's ">" followed by "(320" but not "(319".
    const QStringList hints{">(320"};
    const std::pair<const char*, bool> cases[] = {
        {"<DIV class=S8 style=\"left:47px\">X</DIV>", true},
        {"<div class=s9 style=\"left:47px\">X</div>", true}, // any case
        {"Class=S8 >X</DIV>", true},                         // no "<DIV"
        {"Class=S9 >X</DIV>", true},
        {"<DIV class=S8 id=1 >X</DIV>", false}, // "<DIV" but not the forms with it
        {"<DIV STYLE=\"left:47px\" class=S8>X</DIV>", true},
        {"<DIV STYLE=\"left:47px\" class=S9>X</DIV>", true},
        {"<DIV STYLE=\"left:47px\" class=S3>X</DIV>", false},
        {"<DIV class=S4 style=\"\">(320)</DIV>", true}, // a hint
        {"<DIV class=S4 style=\"\">(319)</DIV>", false},
        {"S8 without the class mark", false},
    };
    for (const auto& [line, cell] : cases)
        EXPECT_EQ(IsCellLine(line, hints), cell) << line;
    EXPECT_FALSE(IsCellLine("<DIV class=S4 style=\"\">(320)</DIV>")) << "no hints, no hint line";
}

TEST(PortalPage, WhereACellsTextStandsAndEnds)
{
    const QString line = "<DIV class=S8 style=\"left:47px\">AB</DIV>";
    const std::optional<int> tagEnd = CellTagEnd(line);
    ASSERT_TRUE(tagEnd);
    // 32 is the 1-based position of the tag's ">", which is also the 0-based index where the
    // cell's text begins; DivEnd's 35 is the 1-based position of "</DIV".
    EXPECT_EQ(*tagEnd, 32);
    EXPECT_EQ(CellTagEnd("no class mark here"), std::nullopt);
    // A class mark without a following ">" gives 0, while a line without the mark gives no value
    // at all.
    EXPECT_EQ(CellTagEnd("class=S8 without a bracket"), 0);
    EXPECT_EQ(DivEnd(line), 35);
    EXPECT_EQ(DivEnd("</DIV> at the start"), 0) << "searched from position 6";

    const Cell cell(line, *tagEnd, DivEnd(line));
    EXPECT_EQ(cell.text(), "AB");
    // Offsets into a cell are 1-based from the start of its text: at(3) is the third character and
    // chars(1, 5) the first five, and neither stops at the closing tag.
    EXPECT_EQ(cell.first(2), "AB");
    EXPECT_EQ(cell.at(3), "<") << "characters run on into the closing tag";
    EXPECT_EQ(cell.chars(1, 5), "AB</D");
    EXPECT_TRUE(cell.whole("AB"));
    EXPECT_FALSE(cell.whole("A"));
    EXPECT_TRUE(cell.tagEndIsBracket());

    const QString open = "<DIV class=S8 style=\"\">AB";
    const Cell noEnd(open, *CellTagEnd(open), DivEnd(open));
    // Without "</DIV" there is no text, yet first() still reads the characters after the tag.
    EXPECT_EQ(noEnd.text(), std::nullopt) << "no closing tag: no cell text";
    EXPECT_EQ(noEnd.first(2), "AB");
    EXPECT_EQ(Cell(open, 0, 0).first(4), "<DIV") << "a cell before the first class mark reads from the start";
}

TEST(PortalPage, TheLeftValue)
{
    // The value is cut between "left:" and the next "px" after it, wherever "left:" stands, and
    // blanks around the number are allowed.
    const std::pair<const char*, std::optional<int>> cases[] = {
        {"left:47px;", 47},
        {"LEFT: 2px;", 2},
        {"left: 46 px;", 46},
        {"left:46.5px;", 46}, // halves to the even number
        {"left:47.5px;", 48},
        {"left:4x7px;", std::nullopt},
        {"left:99999px;", std::nullopt}, // past 16 bits
        {"left:47;", std::nullopt},       // no px behind it
        {"top:4px; width:43px;", std::nullopt},
        {"width:43px; left:90px;", 90},
    };
    for (const auto& [line, value] : cases)
        EXPECT_EQ(LeftValue(line), value) << line;
}

TEST(PortalPage, APreparedLineAndALineSearchedOnceFindWhatACaseBlindSearchFinds)
{
    // Starts below 1 and past the line's end are included, so both searches must agree with
    // foldedSearch at the edges too.
    for (const QString& line : kOddLines) {
        const SearchLine prepared(line);
        for (const QString& mark : kOddMarks)
            for (int from : {-1, 0, 1, 2, 7, int(line.size()), int(line.size()) + 1}) {
                const int expected = foldedSearch(line, mark, from);
                EXPECT_EQ(prepared.find(mark, from), expected)
                    << line.toStdString() << " / " << mark.toStdString() << " from " << from;
                EXPECT_EQ(Find(line, mark, from), expected)
                    << line.toStdString() << " / " << mark.toStdString() << " from " << from;
            }
    }
    // Lines and marks drawn from a small alphabet meet every pair of
    // characters, those the line holds and those it lacks.
    const QString alphabet = QStringLiteral("aAbB<>&;: \u00FC\u00DC\u212Ak\u00DF");
    // A fixed seed makes every run draw the same 2000 cases, so a failure can be repeated.
    std::mt19937 draw(60);
    auto text = [&](int maxLength) {
        QString t;
        for (int n = int(draw() % unsigned(maxLength + 1)); n > 0; --n)
            t += alphabet.at(qsizetype(draw() % unsigned(alphabet.size())));
        return t;
    };
    // ASSERT stops at the first disagreement rather than reporting the same fault for every later
    // draw.
    for (int i = 0; i < 2000; ++i) {
        const QString line = text(24);
        const QString mark = text(4);
        const int from = int(draw() % 6);
        const int expected = foldedSearch(line, mark, from);
        ASSERT_EQ(SearchLine(line).find(mark, from), expected)
            << line.toStdString() << " / " << mark.toStdString() << " from " << from;
        ASSERT_EQ(Find(line, mark, from), expected) << line.toStdString() << " / " << mark.toStdString() << " from " << from;
    }
}

TEST(PortalPage, ACellBeginsWithACodeAsItsTextDoes)
{
    // Unlike Find, begins() compares case exactly, with tagEnd as the 0-based index where the text
    // starts; a negative tagEnd never begins with anything.
    for (const QString& line : kOddLines)
        for (int tagEnd = -1; tagEnd <= int(line.size()) + 1; ++tagEnd)
            for (const QString& code : kOddMarks + QStringList{QStringLiteral("<DIV class=S8"), QStringLiteral("\u00C4")})
                EXPECT_EQ(Cell(line, tagEnd, 0).begins(code),
                          tagEnd >= 0 && QStringView(line).mid(tagEnd).startsWith(code))
                    << line.toStdString() << " / " << code.toStdString() << " at " << tagEnd;
}

TEST(PortalPage, ACellTurnedAwayByItsCodesFirstCharactersHoldsNoneOfThem)
{
    const QStringList codeSets[] = {
        {QStringLiteral("OFF"), QStringLiteral("X3"), QStringLiteral("\u00C4B")},
        {QStringLiteral("off"), QStringLiteral("&nbsp;"), QStringLiteral(">"), QStringLiteral("<")},
        {QStringLiteral("\u212A"), QStringLiteral("K"), QString(QChar(0xDC00))},
        {QStringLiteral("SB"), QString()}, // an empty code: every cell may begin with it
    };
    QStringList lines = kOddLines;
    lines << QStringLiteral("<DIV class=S8 style=\"\">OFF</DIV>") << QStringLiteral("<DIV class=S8>off<</DIV>")
          << QStringLiteral("<DIV class=S8>\u00C4B</DIV>") << QStringLiteral("<DIV class=S8></DIV>");
    int turnedAway = 0;
    for (const QStringList& codes : codeSets) {
        const CodeStarts starts(codes);
        for (const QString& line : lines)
            for (int tagEnd = -1; tagEnd <= int(line.size()) + 1; ++tagEnd) {
                const Cell cell(line, tagEnd, DivEnd(line));
                // mayHold is a pre-test: it may let through cells that hold no code, but a cell it
                // turns away must not begin with any code, be wholly any code, or have text equal
                // to any code.
                const bool mayHold = starts.mayHold(cell);
                bool holds = false;
                for (const QString& code : codes)
                    holds = holds || cell.begins(code) || cell.whole(code) || cell.text() == code;
                EXPECT_TRUE(mayHold || !holds) << line.toStdString() << " at " << tagEnd;
                turnedAway += mayHold ? 0 : 1;
            }
    }
    // Without at least one rejection, this test would also pass for a pre-test that lets every
    // cell through.
    EXPECT_GT(turnedAway, 0) << "the table holds cells the codes turn away";
}

TEST(PortalPage, NumbersReadInPlaceAsBasicReadsThem)
{
    const QStringList texts{
        QString(), " ", "0", "7", "06", "1234", "12345", "123456789", "1234567890", "000000000", " 5", "5 ",
        " 12 ", "1 2", "+5", "-5", "5.", ".5", "5.5", "1e3", "1E", "1d2", "D", "e", "--1", "12:30", "&nbsp;1",
        "1&nbsp;", "\u0661\u0662", "\uFF11", "\u00B2", "5<", "(320", "AB", "\t5", "32767", "32768", "-32768",
        "46.5", "47.5", "99999",
    };
    for (const QString& text : texts) {
        EXPECT_EQ(Numeric(text), quillfare::basic::IsNumeric(quillfare::basic::Variant(text))) << text.toStdString();
        std::optional<int> basic;
        // basic is set only when the CInt call completes, so WholeNumber must give no value
        // wherever that call does not finish.
        if (quillfare::basic::IsNumeric(quillfare::basic::Variant(text)))
            quillfare::basic::ResumeNext([&] { basic = quillfare::basic::CInt(quillfare::basic::Variant(text)); });
        EXPECT_EQ(WholeNumber(text), basic) << text.toStdString();
        // The value between "left:" and "px" is read as the same text cut out.
        for (const QString& form : {QStringLiteral("left:%1px;"), QStringLiteral("<DIV style=\"LEFT:%1PX\">")}) {
            const QString line = form.arg(text);
            const int left = Find(line, "left:");
            const int px = Find(line, "px", left);
            // left + 5 skips the five characters of "left:"; with no "px" after it, the expected
            // value is none.
            EXPECT_EQ(LeftValue(line), px ? WholeNumber(Cut(line, left + 5, px - (left + 5))) : std::nullopt)
                << line.toStdString();
        }
    }
}

TEST(PortalPage, ACellsCharacterTestedInPlaceIsTheCharacterCutOut)
{
    const QString probes = QStringLiteral("(*+:T0<>9 \u00C4\u0661");
    for (const QString& line : kOddLines + QStringList{QStringLiteral("<DIV class=S8>(320)*12:30+T9</DIV>")})
        for (int tagEnd = -1; tagEnd <= int(line.size()) + 1; ++tagEnd) {
            const Cell cell(line, tagEnd, DivEnd(line));
            // Positions from -1 to 6 run past both ends of short cells, and digitAt and is must
            // agree with what at() gives there too.
            for (int n = -1; n <= 6; ++n) {
                EXPECT_EQ(cell.digitAt(n), Numeric(cell.at(n))) << line.toStdString() << " at " << tagEnd << "+" << n;
                for (const QChar c : probes)
                    EXPECT_EQ(cell.is(n, c), cell.at(n) == QString(c))
                        << line.toStdString() << " at " << tagEnd << "+" << n;
            }
        }
}
