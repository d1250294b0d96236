#pragma once

#include <QString>
#include <QStringList>

#include <vector>

// How the words of a PDF page become the lines of the roster text. The
// readers cut fields from fixed columns, so a monospaced page keeps its
// columns: every word starts at its distance from the page's text margin
// divided by the page's own character pitch. On a page in a proportional font
// the words of a line are joined by one blank, as pdftotext -raw joins them.
namespace quillfare::converter {

// One word of a page, its box measured along and across its reading
// direction (points; later lines lie further across).
struct Word {
    QString text;        // as it will be written, in the output's character set
    double start = 0;    // where the word begins along its line
    double end = 0;      // and ends
    double top = 0;      // its box across the line
    double bottom = 0;
    double fontSize = 0;
    // The advance every glyph of the word shares, 0 when they differ: on a
    // monospaced page it is the character pitch.
    double pitch = 0;
    int glyphs = 0;
    QString font;        // font name; with `fontSize` it says which glyphs belong together
    int rotation = 0;    // reading direction in quarter turns (0: left to right)
};

// The lines of one page in reading order: top to bottom, the words on one
// baseline on one line, left to right. Words of another reading direction
// than the page's main one make lines of their own after it.
QStringList PageLines(std::vector<Word> words);

// The character pitch of a page, 0 when the page is set in a proportional
// font. A page is monospaced when more than half of its glyphs belong to
// fonts whose glyphs all share one advance on that page; the pitch is that
// advance of the font with the most glyphs.
double MonospacedPitch(const std::vector<Word>& words);

} // namespace quillfare::converter
