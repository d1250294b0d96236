#pragma once

#include <QString>

namespace quillfare::converter {

// A text in 7-bit ASCII the way pdftotext's ASCII7 encoding writes it: the
// printable ASCII characters stay (except the grave accent), Latin letters
// with accents lose them ("ü" u, "Ñ" N), ligatures and a few signs are spelt
// out ("æ" ae, "ﬁ" fi, "©" (c), "…" ...), typographic quotes and dashes
// become their plain forms, and every other character is dropped ("ß", "€").
QString Ascii7(const QString& text);

} // namespace quillfare::converter
