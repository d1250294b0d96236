#include "platform/converter/TextLayout.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace quillfare::converter {

namespace {

// Glyph boxes come from floating-point text matrices: advances that differ by
// less than this share one pitch.
constexpr double kPitchTolerance = 0.01;

// Two words closer than this (a share of the font size) touch: the PDF drew
// no blank between them, they only changed font.
constexpr double kWordGap = 0.1;

bool samePitch(double a, double b)
{
    return std::abs(a - b) <= kPitchTolerance * std::max(a, b);
}

double centre(const Word& w)
{
    return (w.top + w.bottom) / 2;
}

double height(const Word& w)
{
    return w.bottom - w.top;
}

// Whether the PDF left room for a blank between the end of one word and the
// start of the next.
bool blankBetween(double previousEnd, const Word& next)
{
    const double size = next.fontSize > 0 ? next.fontSize : height(next);
    return next.start - previousEnd > kWordGap * size;
}

// The words of one reading direction as lines.
void layOut(std::vector<Word> words, QStringList& lines)
{
    if (words.empty())
        return;
    const double pitch = MonospacedPitch(words);
    double margin = words.front().start;
    for (const Word& w : words)
        margin = std::min(margin, w.start);

    // Top to bottom; a word whose middle lies within half a line of the
    // line's first word shares its baseline.
    std::stable_sort(words.begin(), words.end(),
                     [](const Word& a, const Word& b) { return centre(a) < centre(b); });
    std::vector<std::vector<const Word*>> rows;
    double rowCentre = 0;
    double rowHeight = 0;
    for (const Word& w : words) {
        if (rows.empty() || std::abs(centre(w) - rowCentre) > 0.5 * std::min(height(w), rowHeight)) {
            rows.emplace_back();
            rowCentre = centre(w);
            rowHeight = height(w);
        }
        rows.back().push_back(&w);
    }

    for (std::vector<const Word*>& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Word* a, const Word* b) { return a->start < b->start; });
        QString line;
        for (std::size_t i = 0; i < row.size(); ++i) {
            const Word& w = *row[i];
            const bool blank = i > 0 && blankBetween(row[i - 1]->end, w);
            if (pitch > 0) {
                // Its column, but never over the word before it.
                const auto column = static_cast<qsizetype>(std::lround((w.start - margin) / pitch));
                const qsizetype earliest = line.size() + (blank ? 1 : 0);
                line += QString(std::max(column, earliest) - line.size(), QLatin1Char(' '));
            } else if (blank) {
                line += QLatin1Char(' ');
            }
            line += w.text;
        }
        lines << line;
    }
}

} // namespace

double MonospacedPitch(const std::vector<Word>& words)
{
    struct Font {
        double pitch = 0;
        bool fixed = true;
        int glyphs = 0;
    };
    std::map<std::pair<QString, double>, Font> fonts;
    int glyphs = 0;
    for (const Word& w : words) {
        glyphs += w.glyphs;
        Font& f = fonts[{w.font, std::round(w.fontSize * 100)}];
        f.glyphs += w.glyphs;
        if (w.pitch <= 0)
            f.fixed = false;
        else if (f.pitch == 0)
            f.pitch = w.pitch;
        else if (!samePitch(f.pitch, w.pitch))
            f.fixed = false;
    }
    const Font* best = nullptr;
    for (const auto& [key, f] : fonts)
        if (f.fixed && f.pitch > 0 && (!best || f.glyphs > best->glyphs))
            best = &f;
    return best && 2 * best->glyphs > glyphs ? best->pitch : 0;
}

QStringList PageLines(std::vector<Word> words)
{
    // Each reading direction by itself, the one most words share first.
    int count[4] = {0, 0, 0, 0};
    for (const Word& w : words)
        ++count[w.rotation & 3];
    int order[4] = {0, 1, 2, 3};
    std::stable_sort(std::begin(order), std::end(order), [&](int a, int b) { return count[a] > count[b]; });
    QStringList lines;
    for (int rotation : order) {
        std::vector<Word> group;
        for (Word& w : words)
            if ((w.rotation & 3) == rotation)
                group.push_back(std::move(w));
        layOut(std::move(group), lines);
    }
    return lines;
}

} // namespace quillfare::converter
