/*
 * Implements Basic's date functions on whole seconds of the time line. Arithmetic goes through
 * ToSeconds, floorDiv splits seconds into day and time of day, and checkedRange turns results back
 * into a Date, raising InvalidProcedureCall outside the years 100 to 9999. Texts are read by
 * parseDateText, which strips AM/PM and hands the blank-separated tokens to parseDatePart and
 * parseTimePart; requireDateText turns a failure into the Basic error. One locale, the system's or
 * a test override held in a function-local static, drives both the field order in parsing and
 * ShortDateFormat.
 */
#include "platform/basic/DateTime.h"

#include "platform/basic/BasicError.h"

#include <QRegularExpression>
#include <QStringList>

#include <optional>

#include "platform/basic/DateArith_p.h"

namespace quillfare::basic {

namespace {
using detail::floorDiv;
using detail::kSecondsPerDay;

// Counts times before 30 Dec 1899 to their own day: -3600 seconds is day -1, and secondsOfDay is
// therefore always 0 to 86399.
qint64 dayNumber(Date d)
{
    return floorDiv(ToSeconds(d), kSecondsPerDay);
}

qint64 secondsOfDay(Date d)
{
    return ToSeconds(d) - dayNumber(d) * kSecondsPerDay;
}

Date checkedRange(const QDate& day, qint64 secs, const char* function)
{
    // The year is checked on the calendar day after every carry has been applied, so DateSerial,
    // TimeSerial and DateAdd all fail here for results outside 100 to 9999.
    if (!day.isValid() || day.year() < 100 || day.year() > 9999)
        throw BasicError(BasicError::InvalidProcedureCall,
                         QStringLiteral("%1: date out of range").arg(QLatin1String(function)));
    return FromSeconds((day.toJulianDay() - kSerialEpochJulianDay) * kSecondsPerDay + secs);
}

Date checkedRange(qint64 seconds, const char* function)
{
    // Splits a signed second count into day and time of day: -3600 becomes 29 Dec 1899 with 82800
    // seconds, serial -1.958333...
    const qint64 day = floorDiv(seconds, kSecondsPerDay);
    return checkedRange(QDate::fromJulianDay(day + kSerialEpochJulianDay), seconds - day * kSecondsPerDay,
                        function);
}

std::optional<QLocale>& localeOverride()
{
    // Empty means the system locale; within this file only setShortDateLocale and
    // resetShortDateLocale change it.
    static std::optional<QLocale> locale;
    return locale;
}

// The order of day, month and year in the locale's short date format, as
// the letters 'd', 'M', 'y'.
QString fieldOrder(const QLocale& locale)
{
    const QString fmt = locale.dateFormat(QLocale::ShortFormat);
    QString order;
    // Quoted literal text in the format is skipped and only the first of each letter counts, so
    // "dd.MM.yy" gives "dMy" and "M/d/yy" gives "Mdy"; a format lacking one of them falls back to
    // day, month, year.
    bool quoted = false;
    for (QChar c : fmt) {
        if (c == u'\'') {
            quoted = !quoted;
            continue;
        }
        if (!quoted && (c == u'd' || c == u'M' || c == u'y') && !order.contains(c))
            order += c;
    }
    return order.size() == 3 ? order : QStringLiteral("dMy");
}

struct ParsedText {
    std::optional<QDate> date;
    std::optional<QTime> time;
};

std::optional<QDate> parseDatePart(const QString& token)
{
    // The backreference makes both separators the same, so "1.3-08" is rejected.
    static const QRegularExpression re(QStringLiteral("^(\\d{1,4})([./-])(\\d{1,2})\\2(\\d{1,4})$"));
    const QRegularExpressionMatch m = re.match(token);
    if (!m.hasMatch())
        return std::nullopt;
    const QString a = m.captured(1);
    const QString b = m.captured(3);
    const QString c = m.captured(4);
    int year = 0;
    int month = 0;
    int day = 0;
    QString yearText;
    // A four-digit first field is always a year, read as year-month-day whatever the locale; a
    // three-digit one fits neither form.
    if (a.size() == 4) {
        yearText = a;
        month = b.toInt();
        day = c.toInt();
    } else {
        if (a.size() > 2)
            return std::nullopt;
        // Example with order "dMy": "1.3.08" gives day 1, month 3 and year text "08".
        const QString order = fieldOrder(ShortDateLocale());
        const QString fields[3] = {a, b, c};
        for (int i = 0; i < 3; ++i) {
            const QChar f = order.at(i);
            if (f == u'd')
                day = fields[i].toInt();
            else if (f == u'M')
                month = fields[i].toInt();
            else
                yearText = fields[i];
        }
    }
    // Years of three or more than four digits are rejected; one or two digits become 20yy, so "08"
    // is 2008.
    if (yearText.size() == 3 || yearText.size() > 4)
        return std::nullopt;
    year = yearText.toInt();
    if (yearText.size() <= 2)
        year += 2000;
    const QDate d(year, month, day);
    // QDate rejects impossible days such as 31 April; a year below 100 can come only from a
    // four-digit text like "0099".
    if (!d.isValid() || year < 100)
        return std::nullopt;
    return d;
}

std::optional<QTime> parseTimePart(const QString& token, const QString& meridiem)
{
    static const QRegularExpression re(QStringLiteral("^(\\d{1,2}):(\\d{1,2})(?::(\\d{1,2}))?$"));
    const QRegularExpressionMatch m = re.match(token);
    if (!m.hasMatch())
        return std::nullopt;
    int h = m.captured(1).toInt();
    const int min = m.captured(2).toInt();
    const int s = m.captured(3).isEmpty() ? 0 : m.captured(3).toInt();
    // With AM or PM the hour must be 1 to 12: 12 AM becomes 0, 12 PM stays 12, 1 PM becomes 13.
    // Hours above 23 are then rejected, so "24:00" is no time.
    if (!meridiem.isEmpty()) {
        if (h < 1 || h > 12)
            return std::nullopt;
        const bool pm = meridiem.compare(QLatin1String("PM"), Qt::CaseInsensitive) == 0;
        h = (h % 12) + (pm ? 12 : 0);
    }
    if (h > 23 || min > 59 || s > 59)
        return std::nullopt;
    return QTime(h, min, s);
}

std::optional<ParsedText> parseDateText(const QString& text)
{
    QStringList tokens = text.split(u' ', Qt::SkipEmptyParts);
    QString meridiem;
    // A trailing AM or PM is taken off either as its own token or stuck to the time, as in
    // "9:30PM".
    if (!tokens.isEmpty()) {
        const QString last = tokens.last();
        for (const char* m : {"AM", "PM"}) {
            const QLatin1String mark(m);
            if (last.compare(mark, Qt::CaseInsensitive) == 0) {
                meridiem = last;
                tokens.removeLast();
                break;
            }
            if (last.size() > 2 && last.endsWith(mark, Qt::CaseInsensitive)) {
                meridiem = last.right(2);
                tokens.last().chop(2);
                break;
            }
        }
    }
    ParsedText parsed;
    // A single token is tried as a date first, unless it carried AM or PM, and then as a time.
    if (tokens.size() == 1) {
        if (meridiem.isEmpty())
            parsed.date = parseDatePart(tokens.at(0));
        if (!parsed.date) {
            parsed.time = parseTimePart(tokens.at(0), meridiem);
            if (!parsed.time)
                return std::nullopt;
        }
        return parsed;
    }
    // Two tokens must be a date then a time; empty text and three or more tokens fail.
    if (tokens.size() == 2) {
        parsed.date = parseDatePart(tokens.at(0));
        parsed.time = parseTimePart(tokens.at(1), meridiem);
        if (!parsed.date || !parsed.time)
            return std::nullopt;
        return parsed;
    }
    return std::nullopt;
}

ParsedText requireDateText(const Variant& v, const char* function)
{
    // Null gives InvalidUseOfNull; any other non-text value, and any text that does not parse,
    // gives TypeMismatch.
    if (v.isNull())
        throw BasicError(BasicError::InvalidUseOfNull, QStringLiteral("%1 of Null").arg(QLatin1String(function)));
    std::optional<ParsedText> p;
    if (v.isText())
        p = parseDateText(v.text());
    if (!p)
        throw BasicError(BasicError::TypeMismatch, QStringLiteral("%1 of \"%2\"")
                                                       .arg(QLatin1String(function),
                                                            v.isText() ? v.text() : QStringLiteral("a value")));
    return *p;
}
} // namespace

Date DateSerial(int year, int month, int day)
{
    // Two-digit years are mapped before the month carry, so DateSerial(99, 13, 1) is 1 Jan 2100.
    qint64 y = year;
    if (y >= 0 && y <= 99)
        y += 2000;
    // Month carry by floor division: month 0 gives m0 = -1, one year back and month 12; month 13
    // gives one year on and month 1.
    const qint64 m0 = qint64(month) - 1;
    y += floorDiv(m0, 12);
    const int m = int(m0 - floorDiv(m0, 12) * 12) + 1;
    if (y < 100 || y > 9999)
        throw BasicError(BasicError::InvalidProcedureCall, QStringLiteral("DateSerial: year %1").arg(y));
    // Days carry by counting from the first of the month: day 0 of March is 1 Mar minus one day,
    // the last day of February.
    return checkedRange(QDate(int(y), m, 1).addDays(qint64(day) - 1), 0, "DateSerial");
}

Date TimeSerial(int hours, int minutes, int seconds)
{
    // The parts are widened to 64 bits before summing, so no int arguments overflow here;
    // checkedRange then splits the total into day and time.
    return checkedRange(qint64(hours) * 3600 + qint64(minutes) * 60 + seconds, "TimeSerial");
}

Date DateAdd(const QString& interval, qint64 number, Date date)
{
    const QString i = interval.toLower();
    // Beyond any date Basic allows; keeps the sums below in range.
    if (number > 4'000'000'000'000LL || number < -4'000'000'000'000LL)
        throw BasicError(BasicError::InvalidProcedureCall, QStringLiteral("DateAdd: %1 too large").arg(number));
    // Calendar intervals get a tighter bound so that number * 3 months still fits in an int.
    if ((i == u"yyyy" || i == u"q" || i == u"m") && (number > 120'000 || number < -120'000))
        throw BasicError(BasicError::InvalidProcedureCall, QStringLiteral("DateAdd: %1 too large").arg(number));
    // The calendar intervals below move the day part and reattach its old time of day; the others
    // add seconds to the time line.
    const qint64 secs = ToSeconds(date);
    const QDate day = ToQDate(date);
    const qint64 time = secondsOfDay(date);
    if (i == u"yyyy")
        return checkedRange(day.addYears(int(number)), time, "DateAdd");
    if (i == u"q")
        return checkedRange(day.addMonths(int(number * 3)), time, "DateAdd");
    if (i == u"m")
        return checkedRange(day.addMonths(int(number)), time, "DateAdd");
    if (i == u"y" || i == u"d" || i == u"w")
        return checkedRange(secs + number * kSecondsPerDay, "DateAdd");
    if (i == u"ww")
        return checkedRange(secs + number * 7 * kSecondsPerDay, "DateAdd");
    if (i == u"h")
        return checkedRange(secs + number * 3600, "DateAdd");
    if (i == u"n")
        return checkedRange(secs + number * 60, "DateAdd");
    if (i == u"s")
        return checkedRange(secs + number, "DateAdd");
    throw BasicError(BasicError::InvalidProcedureCall, QStringLiteral("DateAdd: interval \"%1\"").arg(interval));
}

qint64 DateDiff(const QString& interval, Date d1, Date d2)
{
    const QString i = interval.toLower();
    // The calendar intervals compare only the day parts: from 31 Mar 23:00 to 1 Apr 01:00 is one
    // "q" and one "m".
    const QDate a = ToQDate(d1);
    const QDate b = ToQDate(d2);
    if (i == u"yyyy")
        return b.year() - a.year();
    if (i == u"q")
        return (qint64(b.year()) * 4 + (b.month() - 1) / 3) - (qint64(a.year()) * 4 + (a.month() - 1) / 3);
    if (i == u"m")
        return (qint64(b.year()) * 12 + b.month()) - (qint64(a.year()) * 12 + a.month());
    if (i == u"y" || i == u"d")
        return dayNumber(d2) - dayNumber(d1);
    if (i == u"w")
        return (dayNumber(d2) - dayNumber(d1)) / 7;
    if (i == u"ww") {
        // Each date is moved back to the Sunday that starts its week, so the difference is a whole
        // number of weeks.
        const qint64 startA = dayNumber(d1) - (Weekday(d1) - 1);
        const qint64 startB = dayNumber(d2) - (Weekday(d2) - 1);
        return (startB - startA) / 7;
    }
    if (i == u"h")
        return floorDiv(ToSeconds(d2), 3600) - floorDiv(ToSeconds(d1), 3600);
    if (i == u"n")
        return floorDiv(ToSeconds(d2), 60) - floorDiv(ToSeconds(d1), 60);
    if (i == u"s")
        return ToSeconds(d2) - ToSeconds(d1);
    throw BasicError(BasicError::InvalidProcedureCall, QStringLiteral("DateDiff: interval \"%1\"").arg(interval));
}

int Weekday(Date d, VbDayOfWeek firstDayOfWeek)
{
    // Qt counts Monday 1 to Sunday 7; % 7 + 1 makes Sunday 1 and Saturday 7.
    const int sundayFirst = ToQDate(d).dayOfWeek() % 7 + 1; // Sunday 1 .. Saturday 7
    // Shifts to the chosen first day: Sunday with vbMonday is (1 - 2 + 7) % 7 + 1 = 7.
    return (sundayFirst - int(firstDayOfWeek) + 7) % 7 + 1;
}

int Day(Date d)
{
    return ToQDate(d).day();
}

int Month(Date d)
{
    return ToQDate(d).month();
}

int Year(Date d)
{
    return ToQDate(d).year();
}

int Hour(Date d)
{
    // Hour, Minute and Second read the time rounded to the second, so a serial that rounds up to
    // midnight shows hour 0.
    return ToQTime(d).hour();
}

int Minute(Date d)
{
    return ToQTime(d).minute();
}

int Second(Date d)
{
    return ToQTime(d).second();
}

bool IsDate(const Variant& v)
{
    if (v.isDate())
        return true;
    return v.isText() && parseDateText(v.text()).has_value();
}

Date CDate(const Variant& v)
{
    switch (v.type()) {
    case Variant::Type::DateTime:
        return v.date();
    case Variant::Type::Number:
        return Date(v.number());
    case Variant::Type::Boolean:
        // True is serial -1, that is 29 Dec 1899 00:00.
        return Date(v.boolean() ? -1.0 : 0.0);
    default:
        break;
    }
    const ParsedText p = requireDateText(v, "CDate");
    // A time alone lies on 30 Dec 1899, a date alone at midnight.
    return ToDate(p.date.value_or(QDate(1899, 12, 30)), p.time.value_or(QTime(0, 0)));
}

Date DateValue(const Variant& v)
{
    if (v.isText()) {
        const ParsedText p = requireDateText(v, "DateValue");
        // A text with only a time gives serial 0.
        return ToDate(p.date.value_or(QDate(1899, 12, 30)));
    }
    return ToDate(ToQDate(CDate(v)));
}

Date TimeValue(const Variant& v)
{
    if (v.isText()) {
        const ParsedText p = requireDateText(v, "TimeValue");
        return ToDate(p.time.value_or(QTime(0, 0)));
    }
    return ToDate(ToQTime(CDate(v)));
}

QLocale ShortDateLocale()
{
    return localeOverride().value_or(QLocale::system());
}

void setShortDateLocale(const QLocale& locale)
{
    localeOverride() = locale;
}

void resetShortDateLocale()
{
    localeOverride().reset();
}

QString ShortDateFormat(const QDate& d)
{
    const QLocale locale = ShortDateLocale();
    const QString fmt = locale.dateFormat(QLocale::ShortFormat);
    QString wide;
    bool quoted = false;
    // Each run of y outside quotes becomes "yyyy", so "dd.MM.yy" turns into "dd.MM.yyyy"; quote
    // characters are copied through so literal text keeps its quoting.
    for (qsizetype i = 0; i < fmt.size(); ++i) {
        const QChar c = fmt.at(i);
        if (c == u'\'')
            quoted = !quoted;
        if (!quoted && c == u'y') {
            while (i + 1 < fmt.size() && fmt.at(i + 1) == u'y')
                ++i;
            wide += QLatin1String("yyyy");
        } else {
            wide += c;
        }
    }
    return locale.toString(d, wide);
}

} // namespace quillfare::basic
