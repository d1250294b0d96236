#include "platform/converter/Ascii7.h"

#include <QList>

#include <algorithm>
#include <iterator>

namespace quillfare::converter {

namespace {

// U+00A0 to U+00FF; an empty text drops the character.
const char* const kLatin1[96] = {
    "",  "",  "",  "",  "",  "",  "|",  "",  "",  "(c)", "",  "",  "",  "",  "(R)", "",    // A0
    "",  "",  "",  "",  "",  "",  "",   "*", "",  "",    "",  "",  "1/4", "1/2", "3/4", "", // B0
    "A", "A", "A", "A", "A", "A", "AE", "C", "E", "E",   "E", "E", "I", "I", "I", "I",     // C0
    "",  "N", "O", "O", "O", "O", "O",  "x", "O", "U",   "U", "U", "U", "Y", "",  "",      // D0
    "a", "a", "a", "a", "a", "a", "ae", "c", "e", "e",   "e", "e", "i", "i", "i", "i",     // E0
    "",  "n", "o", "o", "o", "o", "o",  "/", "o", "u",   "u", "u", "u", "y", "",  "y",     // F0
};

struct Spelling {
    char32_t code;
    const char* text;
};

// The other characters with a 7-bit form, in code order: letters and signs
// of Latin Extended and General Punctuation, the symbols of expert fonts
// (private use) and the ligatures.
const Spelling kOthers[] = {
    {0x0131, "i"},  {0x0141, "L"},   {0x0152, "OE"},  {0x0153, "oe"},  {0x0160, "S"},   {0x0178, "Y"},
    {0x017D, "Z"},  {0x2013, "-"},   {0x2014, "--"},  {0x2018, "`"},   {0x2019, "'"},   {0x201C, "\""},
    {0x201D, "\""}, {0x2022, "*"},   {0x2026, "..."}, {0x2122, "TM"},  {0x2212, "-"},   {0xF6F9, "L"},
    {0xF6FA, "OE"}, {0xF6FD, "S"},   {0xF6FE, "~"},   {0xF6FF, "Z"},   {0xF721, "!"},   {0xF724, "$"},
    {0xF726, "&"},  {0xF73F, "?"},   {0xF7FF, "Y"},   {0xFB00, "ff"},  {0xFB01, "fi"},  {0xFB02, "fl"},
    {0xFB03, "ffi"}, {0xFB04, "ffl"}, {0xFB05, "st"},  {0xFB06, "st"},
};

bool plainAscii(char32_t c)
{
    return (c >= 0x20 && c <= 0x5F) || (c >= 0x61 && c <= 0x7E);
}

QLatin1StringView spelling(char32_t c)
{
    if (c >= 0xA0 && c <= 0xFF)
        return QLatin1StringView(kLatin1[c - 0xA0]);
    // Small capitals of expert fonts read as capitals.
    if (c >= 0xF7E0 && c <= 0xF7FE && c != 0xF7F7)
        return QLatin1StringView(kLatin1[c - 0xF7E0 + 0x20]);
    const auto* found = std::lower_bound(std::begin(kOthers), std::end(kOthers), c,
                                         [](const Spelling& s, char32_t code) { return s.code < code; });
    return QLatin1StringView(found != std::end(kOthers) && found->code == c ? found->text : "");
}

} // namespace

QString Ascii7(const QString& text)
{
    QString out;
    out.reserve(text.size());
    for (const char32_t c : text.toUcs4()) {
        if (plainAscii(c))
            out += QChar(c);
        else if (c >= 0xF730 && c <= 0xF739) // old-style figures
            out += QChar(c - 0xF730 + U'0');
        else if (c >= 0xF761 && c <= 0xF77A) // small capitals
            out += QChar(c - 0xF761 + U'A');
        else
            out += spelling(c);
    }
    return out;
}

} // namespace quillfare::converter
