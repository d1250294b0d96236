#pragma once

#include "platform/basic/Variant.h"

#include <QString>

#include <optional>

// Basic's number functions.
namespace quillfare::basic {

// The number at the start of the text: an optional sign, digits, a decimal
// point and an exponent (E or D), read up to the first character that cannot
// continue it. Blanks, tabs and line feeds are skipped wherever they stand.
// No number gives 0.
double Val(const QString& s);

// A text is numeric when, without the blanks around it, it is an optional
// sign, digits with an optional decimal point (at least one digit), and an
// optional exponent (E, sign, digits). "" and blanks only are not numeric.
// Numbers and Booleans are numeric; dates and Null are not.
bool IsNumeric(const Variant& v);

// The value as a whole number, rounded half to even (2.5 gives 2, 3.5
// gives 4). A text must be numeric (else TypeMismatch); Null raises
// InvalidUseOfNull; a result outside the type's range raises Overflow.
// CInt is 16-bit, CLng 32-bit.
int CInt(const Variant& v);
qint32 CLng(const Variant& v);

// The numeric value of a Variant as Basic converts it for arithmetic:
// numbers as they are, True -1, dates their serial, numeric texts their
// value; nothing for Null and other texts.
std::optional<double> NumberOf(const Variant& v);

} // namespace quillfare::basic
