/*
 * Renders a Variant as Basic's Format does. Null always gives empty text and an empty pattern
 * gives plainText. A pattern with a date placeholder (d, m, y, h, n or s outside quotes and
 * escapes) sends dates, texts that read as dates and values NumberOf reads as numbers to
 * formatDate; any other pattern sends numbers to formatNumber. Values that fit neither path fall
 * back to plainText. Names and the short date form come from ShortDateLocale.
 */
#include "platform/basic/Format.h"

#include "platform/basic/DateTime.h"
#include "platform/basic/Numbers.h"

#include <cmath>

namespace quillfare::basic {

namespace {
bool isDatePattern(const QString& pattern)
{
    bool quoted = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        // Double quotes enclose literal text and a backslash escapes one character, so "0.0" and
        // \d0 are number patterns while "dd.mm" is a date pattern.
        if (c == u'"') {
            quoted = !quoted;
        } else if (!quoted && c == u'\\') {
            ++i;
        } else if (!quoted && QStringLiteral("dmyhns").contains(c.toLower())) {
            return true;
        }
    }
    return false;
}

QString twoDigits(int v)
{
    // Pads to two digits but never cuts: 7 gives "07", 2008 stays "2008".
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

QString formatDate(Date d, const QString& pattern)
{
    const QDate day = ToQDate(d);
    const QTime time = ToQTime(d);
    const QLocale locale = ShortDateLocale();
    QString out;
    bool afterHour = false;
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'"') {
            // Quoted text is copied without its quotes; an unclosed quote runs to the end of the
            // pattern.
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += QStringView(pattern).mid(i + 1, stop - i - 1);
            i = stop;
            continue;
        }
        if (c == u'\\') {
            if (i + 1 < pattern.size())
                out += pattern.at(++i);
            continue;
        }
        const QChar lower = c.toLower();
        if (!QStringLiteral("dmyhns").contains(lower)) {
            out += c;
            continue;
        }
        // Placeholders are read as runs of the same letter in either case, so "DD" acts as "dd".
        qsizetype run = 1;
        while (i + run < pattern.size() && pattern.at(i + run).toLower() == lower)
            ++run;
        i += run - 1;
        switch (lower.unicode()) {
        case u'd':
            // One or two d's give the day number, three or four the locale's short or long weekday
            // name, five or more the short date form.
            if (run == 1)
                out += QString::number(day.day());
            else if (run == 2)
                out += twoDigits(day.day());
            else if (run == 3)
                out += locale.dayName(day.dayOfWeek(), QLocale::ShortFormat);
            else if (run == 4)
                out += locale.dayName(day.dayOfWeek(), QLocale::LongFormat);
            else
                out += ShortDateFormat(day);
            afterHour = false;
            break;
        case u'm':
            // An m right after an h placeholder is minutes, so "h:mm" shows minutes and "mm/dd"
            // months; literal characters in between keep this state, any other placeholder clears
            // it.
            if (afterHour && run <= 2)
                out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            else if (run == 1)
                out += QString::number(day.month());
            else if (run == 2)
                out += twoDigits(day.month());
            else if (run == 3)
                out += locale.monthName(day.month(), QLocale::ShortFormat);
            else
                out += locale.monthName(day.month(), QLocale::LongFormat);
            afterHour = false;
            break;
        case u'y':
            // One or two y's give the year modulo 100, three or more the full year.
            out += run <= 2 ? twoDigits(day.year() % 100) : QString::number(day.year());
            afterHour = false;
            break;
        case u'h':
            out += run == 1 ? QString::number(time.hour()) : twoDigits(time.hour());
            afterHour = true;
            break;
        case u'n':
            out += run == 1 ? QString::number(time.minute()) : twoDigits(time.minute());
            afterHour = false;
            break;
        case u's':
            out += run == 1 ? QString::number(time.second()) : twoDigits(time.second());
            afterHour = false;
            break;
        default:
            break;
        }
    }
    return out;
}

QString formatNumber(double x, const QString& pattern)
{
    // prefix, integer placeholders, "." and decimal placeholders, suffix
    qsizetype first = -1;
    qsizetype last = -1;
    // The body runs from the first to the last of 0, # and .; a pattern with none of them is
    // returned unchanged.
    for (qsizetype i = 0; i < pattern.size(); ++i) {
        const QChar c = pattern.at(i);
        if (c == u'0' || c == u'#' || c == u'.') {
            if (first < 0)
                first = i;
            last = i;
        }
    }
    if (first < 0)
        return pattern;
    const QString prefix = pattern.left(first);
    const QString suffix = pattern.mid(last + 1);
    const QString body = pattern.mid(first, last - first + 1);
    const qsizetype point = body.indexOf(u'.');
    const QString intPart = point < 0 ? body : body.left(point);
    const QString fracPart = point < 0 ? QString() : body.mid(point + 1);
    const qsizetype firstZero = intPart.indexOf(u'0');
    // The integer part shows at least as many digits as there are characters from its first 0 to
    // its end, so "#0" shows at least one.
    const qsizetype minInt = firstZero < 0 ? 0 : intPart.size() - firstZero;
    // Every fraction placeholder sets the rounding; only those up to the last 0 are always shown,
    // so "0.0#" rounds to two decimals and keeps at least one.
    const qsizetype decimals = fracPart.count(u'0') + fracPart.count(u'#');
    const qsizetype zeroDecimals = fracPart.lastIndexOf(u'0') + 1;

    const double rounded = std::round(std::fabs(x) * std::pow(10.0, double(decimals)));
    // Trace for 0.5 with "0.00": rounded 50, padded to "050", whole "0" cleared then restored by
    // minInt 1, fraction "50", result "0.50"; with "#.##" the whole part stays empty and the zero
    // is chopped, giving ".5".
    QString digits = QString::number(rounded, 'f', 0);
    if (digits.size() <= decimals)
        digits = QString(decimals - digits.size() + 1, u'0') + digits;
    QString whole = digits.left(digits.size() - decimals);
    QString frac = digits.right(decimals);
    if (whole == u"0")
        whole.clear();
    if (whole.size() < minInt)
        whole = QString(minInt - whole.size(), u'0') + whole;
    while (frac.size() > zeroDecimals && frac.endsWith(u'0'))
        frac.chop(1);
    QString out = prefix + whole;
    // The point is written only when a digit follows or the pattern requires one: 3 with "#.##"
    // gives "3".
    if (point >= 0 && (!frac.isEmpty() || zeroDecimals > 0))
        out += u'.' + frac;
    out += suffix;
    // The sign goes before the prefix and only when the value does not round to zero: -0.001 with
    // "0.00" gives "0.00", -5 with "$0" gives "-$5".
    return (x < 0 && rounded != 0.0) ? u'-' + out : out;
}

QString plainText(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::Null:
        return QString();
    case Variant::Type::Text:
        return v.text();
    case Variant::Type::Number:
        return QString::number(v.number(), 'g', 15);
    case Variant::Type::Boolean:
        return v.boolean() ? QStringLiteral("True") : QStringLiteral("False");
    case Variant::Type::DateTime: {
        // Basic's plain text of a date-time: a time-only value shows its
        // time, a midnight its date, anything else both.
        const Date d = v.date();
        const QString time = formatDate(d, QStringLiteral("hh:mm:ss"));
        // Any value on day 0 counts as a time-only value, serial 0 included ("00:00:00"), and so
        // does -0.25, which lies on day 0.
        if (ToSeconds(d) >= 0 && ToSeconds(d) < 86400)
            return time;
        const QString date = ShortDateFormat(ToQDate(d));
        // Serial 1.0 shows only 31 Dec 1899 in the short date form.
        return ToQTime(d) == QTime(0, 0) ? date : date + u' ' + time;
    }
    }
    return QString();
}
} // namespace

QString Format(const Variant& value, const QString& pattern)
{
    if (value.isNull())
        return QString();
    if (pattern.isEmpty())
        return plainText(value);
    if (isDatePattern(pattern)) {
        if (value.isDate())
            return formatDate(value.date(), pattern);
        if (value.isText() && IsDate(value))
            return formatDate(CDate(value), pattern);
        if (const std::optional<double> n = NumberOf(value))
            return formatDate(Date(*n), pattern);
        return plainText(value);
    }
    if (const std::optional<double> n = NumberOf(value))
        return formatNumber(*n, pattern);
    return plainText(value);
}

} // namespace quillfare::basic
