/*
 * Basic's numeric conversions: Val reads a leading number loosely, while NumberOf and IsNumeric
 * share one strict grammar for whole texts, parseNumericText. CInt and CLng route through
 * wholeNumber, which converts with NumberOf, rounds half to even and then range-checks, so each
 * error kind has one source.
 */
#include "platform/basic/Numbers.h"

#include "platform/basic/BasicError.h"

#include <cmath>
#include <limits>

namespace quillfare::basic {

namespace {
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

// The numeric-text grammar of IsNumeric; the value when it holds.
std::optional<double> parseNumericText(const QString& text)
{
    // Only U+0020 blanks are trimmed here; a tab around the text makes it non-numeric.
    qsizetype b = 0;
    qsizetype e = text.size();
    while (b < e && text.at(b) == u' ')
        ++b;
    while (e > b && text.at(e - 1) == u' ')
        --e;
    const QStringView s = QStringView(text).mid(b, e - b);
    qsizetype i = 0;
    if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
        ++i;
    qsizetype digits = 0;
    while (i < s.size() && isDigit(s.at(i))) {
        ++i;
        ++digits;
    }
    if (i < s.size() && s.at(i) == u'.') {
        ++i;
        while (i < s.size() && isDigit(s.at(i))) {
            ++i;
            ++digits;
        }
    }
    // A sign or a lone "." with no digit fails before any exponent is looked at, so "-" and "."
    // are not numeric.
    if (digits == 0)
        return std::nullopt;
    if (i < s.size() && (s.at(i) == u'e' || s.at(i) == u'E')) {
        ++i;
        if (i < s.size() && (s.at(i) == u'+' || s.at(i) == u'-'))
            ++i;
        qsizetype expDigits = 0;
        while (i < s.size() && isDigit(s.at(i))) {
            ++i;
            ++expDigits;
        }
        if (expDigits == 0)
            return std::nullopt;
    }
    // Anything left after the grammar, such as "12abc" or "1.2.3", rejects the whole text.
    if (i != s.size())
        return std::nullopt;
    // A whole number of up to 15 digits, as the rosters print their times
    // and days, is exact in a double: read it without Qt's parser.
    if (digits <= 15 && s.size() == digits + (s.front() == u'+' || s.front() == u'-' ? 1 : 0)) {
        double whole = 0;
        for (QChar c : s)
            if (isDigit(c))
                whole = whole * 10 + (c.unicode() - u'0');
        return s.front() == u'-' ? -whole : whole;
    }
    bool ok = false;
    const double v = s.toString().toDouble(&ok); // C locale: '.' is the decimal point
    // An exponent too large, such as "1e999", is rejected rather than returned as infinity.
    if (!ok || !std::isfinite(v))
        return std::nullopt;
    return v;
}

double roundHalfEven(double x)
{
    const double r = std::round(x); // half away from zero
    // Only an exact .5 with an odd away-from-zero result steps back: 2.5 rounds to 3 and gives 2,
    // while -2.5 rounds to -3 and gives -2.
    if (std::fabs(x - std::trunc(x)) == 0.5 && std::fmod(r, 2.0) != 0.0)
        return r - std::copysign(1.0, x);
    return r;
}

double wholeNumber(const Variant& v, double lowest, double highest, const char* function)
{
    if (v.isNull())
        throw BasicError(BasicError::InvalidUseOfNull, QStringLiteral("%1 of Null").arg(QLatin1String(function)));
    const std::optional<double> n = NumberOf(v);
    if (!n)
        throw BasicError(BasicError::TypeMismatch,
                         QStringLiteral("%1 of \"%2\"").arg(QLatin1String(function), v.text()));
    // The range is checked after rounding: CInt of 32767.4 gives 32767, but 32767.5 rounds to
    // 32768 and overflows.
    const double r = roundHalfEven(*n);
    if (!std::isfinite(r) || r < lowest || r > highest)
        throw BasicError(BasicError::Overflow, QStringLiteral("%1 of %2").arg(QLatin1String(function)).arg(*n));
    return r;
}
} // namespace

double Val(const QString& s)
{
    // Whitespace is removed everywhere before parsing, so "1 2 3" reads as 123.
    QString compact;
    compact.reserve(s.size());
    for (QChar c : s) {
        if (c != u' ' && c != u'\t' && c != u'\n')
            compact += c;
    }
    qsizetype i = 0;
    const qsizetype n = compact.size();
    if (i < n && (compact.at(i) == u'+' || compact.at(i) == u'-'))
        ++i;
    const qsizetype mantissaStart = i;
    while (i < n && isDigit(compact.at(i)))
        ++i;
    if (i < n && compact.at(i) == u'.') {
        ++i;
        while (i < n && isDigit(compact.at(i)))
            ++i;
    }
    qsizetype end = i;
    const bool anyDigit = [&] {
        for (qsizetype k = mantissaStart; k < end; ++k)
            if (isDigit(compact.at(k)))
                return true;
        return false;
    }();
    // A text with no mantissa digit, such as "", "-" or "E5", gives 0.
    if (!anyDigit)
        return 0.0;
    QString number = compact.left(end);
    if (i < n && (compact.at(i).toUpper() == u'E' || compact.at(i).toUpper() == u'D')) {
        qsizetype j = i + 1;
        if (j < n && (compact.at(j) == u'+' || compact.at(j) == u'-'))
            ++j;
        const qsizetype expDigits = j;
        while (j < n && isDigit(compact.at(j)))
            ++j;
        if (j > expDigits)
            number += u'e' + compact.mid(i + 1, j - i - 1);
    }
    bool ok = false;
    const double v = number.toDouble(&ok);
    return ok ? v : 0.0;
}

std::optional<double> NumberOf(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Null:
        return std::nullopt;
    case Variant::Type::Number:
        return v.number();
    case Variant::Type::Boolean:
        // True converts to -1, as Basic counts it, not 1.
        return v.boolean() ? -1.0 : 0.0;
    case Variant::Type::DateTime:
        return v.date().serial;
    case Variant::Type::Text:
        return parseNumericText(v.text());
    }
    return std::nullopt;
}

bool IsNumeric(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Number:
    case Variant::Type::Boolean:
        return true;
    case Variant::Type::Text:
        return parseNumericText(v.text()).has_value();
    // Dates and Null are not numeric here, although NumberOf gives a date its serial.
    default:
        return false;
    }
}

int CInt(const Variant& v)
{
    return int(wholeNumber(v, -32768.0, 32767.0, "CInt"));
}

qint32 CLng(const Variant& v)
{
    return qint32(wholeNumber(v, double(std::numeric_limits<qint32>::min()),
                              double(std::numeric_limits<qint32>::max()), "CLng"));
}

} // namespace quillfare::basic
