#include "platform/converter/TextLayout.h"

#include <gtest/gtest.h>

using namespace quillfare::converter;

namespace {

// A word on baseline `line` (14 pt apart) from `x`, its glyphs `advance` wide
// (0: glyphs of different widths).
Word word(const char* text, double x, int line, const char* font, double advance, double width = 0)
{
    Word w;
    w.text = QString::fromUtf8(text);
    w.glyphs = int(w.text.size());
    w.start = x;
    w.end = x + (advance > 0 ? advance * w.glyphs : width);
    w.top = 14.0 * line;
    w.bottom = w.top + 8;
    w.fontSize = 10;
    w.pitch = advance;
    w.font = QString::fromLatin1(font);
    return w;
}

} // namespace

// A printout in Courier under a heading in a proportional font: the Courier
// glyphs are the most, so their advance is the page's pitch and the columns
// stay; the heading sits at its own column.
TEST(TextLayout, AHeadingInAnotherFontKeepsTheMonospacedColumns)
{
    const std::vector<Word> page = {
        word("Crew", 40, 0, "Helvetica-Bold", 0, 24), word("Roster", 70, 0, "Helvetica-Bold", 0, 36),
        word("LIMO", 40, 1, "Courier", 6),            word("VIE", 94, 1, "Courier", 6),
        word("1700", 118, 1, "Courier", 6),           word("lead", 58, 2, "Courier", 6),
    };
    EXPECT_DOUBLE_EQ(MonospacedPitch(page), 6);
    EXPECT_EQ(PageLines(page), (QStringList{"Crew Roster", "LIMO     VIE 1700", "   lead"}));
}

// A font counts as monospaced only when all its glyphs on the page share one
// advance: Helvetica's digits do, its letters do not.
TEST(TextLayout, AProportionalFontIsNoPitch)
{
    const std::vector<Word> page = {
        word("0545", 40, 0, "Helvetica", 5.56), word("1530", 70, 0, "Helvetica", 5.56),
        word("Mon03", 40, 1, "Helvetica", 0, 30),
    };
    EXPECT_DOUBLE_EQ(MonospacedPitch(page), 0);
    EXPECT_EQ(PageLines(page), (QStringList{"0545 1530", "Mon03"}));
}
