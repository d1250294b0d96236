/*
 * Provides column helpers for fixed-layout roster text, counting columns from 1 like the printed
 * grid. The basic readers (Col, BlankAt, SkipBlanks, TimeAt) return empty, false or nullopt when a
 * column lies out of range. Header tests, flight number reading and route parsing are built on
 * them. A route is either compacted into a blank-free token and cut at fixed offsets, or read in
 * place with one blank between its fields. Tests that only compare use views, so the line is not
 * copied.
 */
#include "readers/common/GridText.h"

#include "platform/basic/Basic.h"

namespace quillfare::readers::grid {

using basic::Variant;

namespace {

// Col without a copy, for the tests that only compare.
QStringView colView(const QString& line, int start, int length)
{
    if (start < 1 || length <= 0 || start > line.size())
        return {};
    return QStringView(line).mid(start - 1, length);
}

} // namespace

QString Col(const QString& line, int start, int length)
{
    // Col("ABCDE", 4, 5) is "DE", because mid cuts the length at the line's end. A start of 0 or
    // past the end, or a length of zero or less, gives an empty string.
    if (start < 1 || length <= 0 || start > line.size())
        return {};
    return line.mid(start - 1, length);
}

QString Columns(const QString& line, int from, int to)
{
    // Both ends count: Columns(line, 3, 5) covers three columns, and a `to` before `from` gives an
    // empty string.
    return Col(line, from, to - from + 1);
}

QString From(const QString& line, int start)
{
    if (start < 1 || start > line.size())
        return {};
    return line.mid(start - 1);
}

QString Compacted(const QString& line)
{
    QString s = line;
    s.remove(QLatin1Char(' '));
    return s;
}

QString Trimmed(const QString& line)
{
    return basic::Trim(line);
}

bool BlankAt(const QString& line, int col)
{
    // A column past the line's end counts as not blank.
    return col >= 1 && col <= line.size() && line.at(col - 1) == QLatin1Char(' ');
}

int SkipBlanks(const QString& line, int col)
{
    if (col < 1)
        col = 1;
    while (BlankAt(line, col))
        ++col;
    return col;
}

bool Numeric(const QString& text)
{
    return basic::IsNumeric(Variant(text));
}

bool DayNumberColumns(const QString& line)
{
    auto asciiDigit = [](QChar c) { return c >= u'0' && c <= u'9'; };
    auto asciiLetter = [](QChar c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z'); };
    // Two plain digits are a number; a text that begins with a letter is none.
    const QStringView day = colView(line, 4, 2);
    // The ASCII check spares the slower Numeric call; other text in columns 4 and 5 can still pass
    // through Numeric.
    const bool dayNumber = (day.size() == 2 && asciiDigit(day[0]) && asciiDigit(day[1])) ||
                           (!day.isEmpty() && Numeric(Col(line, 4, 2)));
    if (!dayNumber)
        return false;
    const QStringView word = colView(line, 1, 3);
    // "Mon01" passes; "12305" fails because columns 1 to 3 read as a number.
    return (!word.isEmpty() && asciiLetter(word[0])) || !Numeric(Col(line, 1, 3));
}

bool StartsWithAny(const QString& line, std::initializer_list<const char*> codes)
{
    // Compared as Latin-1 in place: a QString of each code per line is the
    // hot loop's main cost.
    for (const char* code : codes) {
        const QLatin1String c(code);
        if (!c.isEmpty() && colView(line, 1, int(c.size())) == c)
            return true;
    }
    return false;
}

bool At(const QString& line, int col, const QString& code)
{
    return !code.isEmpty() && colView(line, col, int(code.size())) == code;
}

bool At(const QString& line, int col, QLatin1StringView code)
{
    return !code.isEmpty() && colView(line, col, int(code.size())) == code;
}

QString CodeAt(const QString& line, int col, const QStringList& codes)
{
    // The first code in list order wins: with "H" listed before "HS", a line "HS..." gives "H".
    for (const QString& code : codes)
        if (At(line, col, code))
            return code;
    return {};
}

const QStringList& Weekdays()
{
    static const QStringList days{QStringLiteral("Mon"), QStringLiteral("Tue"), QStringLiteral("Wed"),
                                  QStringLiteral("Thu"), QStringLiteral("Fri"), QStringLiteral("Sat"),
                                  QStringLiteral("Sun")};
    return days;
}

bool BeginsWithWeekday(const QString& line)
{
    return Weekdays().contains(colView(line, 1, 3));
}

namespace {

bool DatedColumns(const QString& line)
{
    return !BlankAt(line, 3) && !BlankAt(line, 4);
}

} // namespace

bool ListDayColumns(const QString& line)
{
    return DatedColumns(line) && !BlankAt(line, 5);
}

bool IsDayListHeader(const QString& line)
{
    // Columns 6 to 25 must not be exactly one blank. A line that ends at column 5 passes, because
    // its empty view differs from " ".
    return BeginsWithWeekday(line) && colView(line, 6, 20) != QLatin1String(" ") && ListDayColumns(line);
}

bool IsLegendDayHeader(const QString& line)
{
    return DayNumberColumns(line) && !Col(line, 6, 20).isEmpty() &&
           DatedColumns(line);
}

std::optional<basic::Date> TimeOf(const QString& hours, const QString& minutes)
{
    if (!Numeric(hours) || !Numeric(minutes))
        return std::nullopt;
    std::optional<basic::Date> time;
    // `time` stays nullopt unless the call run by ResumeNext assigns it.
    basic::ResumeNext([&] {
        time = basic::TimeSerial(basic::CInt(Variant(hours)), basic::CInt(Variant(minutes)), 0);
    });
    return time;
}

std::optional<basic::Date> TimeAt(const QString& text, int col)
{
    // Four ASCII digits, as nearly every printed time is, are read in place:
    // the fields' own reading gives the same hours and minutes from them.
    const QStringView hhmm = colView(text, col, 4);
    auto digit = [&hhmm](int i) {
        const char16_t c = hhmm[i].unicode();
        return c >= u'0' && c <= u'9' ? int(c - u'0') : -1;
    };
    // "0815" gives 8 hours and 15 minutes. " 815" fails the digit test and goes to TimeOf(" 8",
    // "15").
    if (hhmm.size() == 4 && digit(0) >= 0 && digit(1) >= 0 && digit(2) >= 0 && digit(3) >= 0) {
        std::optional<basic::Date> time;
        basic::ResumeNext([&] { time = basic::TimeSerial(digit(0) * 10 + digit(1), digit(2) * 10 + digit(3), 0); });
        return time;
    }
    return TimeOf(Col(text, col, 2), Col(text, col + 2, 2));
}

QString CarrierField(const QString& line, int col)
{
    return Col(line, col, int(Trimmed(Col(line, col, 3)).size()));
}

QString PaddedNumber(const QString& number)
{
    QString padded = number;
    basic::ResumeNext([&] { padded = basic::Format(Variant(number), QStringLiteral("00#")); });
    return padded;
}

std::optional<FlightNumber> ReadFlightNumber(const QString& line, int start, const NumberForm& form)
{
    for (int n = 1; n <= form.maxLength; ++n) {
        // The first blank at start + n, with n from 1 to maxLength, ends the number. If no blank
        // lies within reach, the result is nullopt.
        if (!BlankAt(line, start + n))
            continue;
        const QString printed = Col(line, start, n);
        // With a number "12" at column 4 and a blank at column 6, n is 2. The number is padded if
        // 2 is at most padUpTo, and the route is looked for from 6 + routeGap.
        return FlightNumber{n <= form.padUpTo ? PaddedNumber(printed) : printed, start + n + form.routeGap};
    }
    return std::nullopt;
}

Leg ReadLegText(const QString& line, int col)
{
    Leg leg;
    leg.column = SkipBlanks(line, col);
    const int l = leg.column;
    leg.dep = Col(line, l, 3);
    // Fixed offsets from the first non-blank: in "ZRH 0800 0930 VIE", Off stands at +4, On at +9
    // and Dest at +14, with one blank between the fields.
    leg.dest = Col(line, l + 14, 3);
    leg.off = TimeAt(line, l + 4);
    leg.on = TimeAt(line, l + 9);
    return leg;
}

QString RouteToken(const QString& line, int col, int width)
{
    return Compacted(Col(line, col, width));
}

Route RouteFields(const QString& token, bool marked, int typeLength)
{
    Route route;
    route.marked = marked;
    route.token = token;
    // A marked token begins with one mark character, which shifts every field by one. The unmarked
    // "ZRH08000930VIE320" has Dep at 1–3, Off at 4–7, On at 8–11, Dest at 12–14 and the type from
    // 15.
    const int o = marked ? 1 : 0;
    route.dep = Col(route.token, 1 + o, 3);
    route.off = TimeAt(route.token, 4 + o);
    route.on = TimeAt(route.token, 8 + o);
    route.dest = Col(route.token, 12 + o, 3);
    route.type = Col(route.token, 15 + o, typeLength);
    return route;
}

Route ReadRoute(const QString& line, int searchStart, bool allowMarked)
{
    return ReadRoute(line, searchStart, RouteForm{allowMarked});
}

Route ReadRoute(const QString& line, int searchStart, const RouteForm& form)
{
    const int r = SkipBlanks(line, searchStart);
    // A route counts as marked when marks are allowed and its first non-blank is followed by a
    // blank, as in a one-character mark like "R ZRH ...".
    const bool marked = form.allowMarked && BlankAt(line, r + 1);
    const bool markPassedOver = marked && !form.markInToken;
    // Without markInToken, the token starts at the last blank before the route. Compacted drops
    // that blank, so the fields stand at the unmarked offsets, while the width still counts the
    // blank.
    const QString token = RouteToken(line, markPassedOver ? SkipBlanks(line, r + 1) - 1 : r, form.width);
    Route route = RouteFields(token, marked && !markPassedOver, form.typeLength);
    route.marked = marked;
    return route;
}

Route ReadSpacedRoute(const QString& line, int col, int typeLength)
{
    const Leg leg = ReadLegText(line, col);
    Route route;
    route.dep = leg.dep;
    route.dest = leg.dest;
    route.off = leg.off;
    route.on = leg.on;
    route.type = Col(line, leg.column + 18, typeLength);
    return route;
}

} // namespace quillfare::readers::grid
