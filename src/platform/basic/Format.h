#pragma once

#include "platform/basic/Variant.h"

#include <QString>

// Basic's Format for the patterns this program uses.
namespace quillfare::basic {

// Date patterns: d, dd, ddd, dddd (day, weekday names), ddddd (the system
// short date form, DateTime.h), m, mm, mmm, mmmm (month; m and mm right after
// h or hh are minutes), yy, yyyy, h, hh (hours, always 24-hour; "HH" is the
// same), n, nn (minutes), s, ss; every other character, and text in double
// quotes or after a backslash, stands for itself ("/" and ":" included). A
// date pattern takes dates, numbers (as serials) and texts that read as a
// date ("09:15"); of a time it shows the time of day (serial 1.0 is "00:00",
// 30 Dec 1899 23:30 is "23:30"). "dd.mm.yyyy", "mm-dd-yyyy", "hh:mm",
// "HH:mm:ss".
//
// Number patterns: placeholders "0" (a digit, or 0) and "#" (a digit, or
// nothing), an optional "." with decimal placeholders, other characters
// around them as they stand. Every integer place from the first "0" on is
// filled, so "00#" gives at least three digits ("7" is "007", "42" "042",
// 0 "000") and "0#" two. The value is rounded half away from zero. Numbers,
// Booleans, dates (their serial) and numeric texts are formatted.
//
// A text that the pattern cannot read (no date for a date pattern, no number
// for a number pattern) is returned unchanged: "09:15 Std." stays as it is.
// Null gives the empty text. An empty pattern gives the value's plain text.
QString Format(const Variant& value, const QString& pattern);

} // namespace quillfare::basic
