#pragma once

#include "platform/basic/Date.h"

#include <QString>
#include <QStringList>

#include <initializer_list>
#include <optional>

// The text toolkit of the weekday-grid readers: how a roster line is cut into
// columns, compacted, searched for its item and read as times, flight numbers
// and routes. Columns count from 1. Every function is total: a column range
// past the end of the line gives what exists (possibly nothing), so the
// readers can test any line without guarding its length.
namespace quillfare::readers::grid {

// Up to `length` characters from column `start`; nothing when the line ends
// before it (or `start` is below 1).
QString Col(const QString& line, int start, int length);

// Columns `from` to `to`, as many of them as exist.
QString Columns(const QString& line, int from, int to);

// Everything from column `start` on.
QString From(const QString& line, int start);

// The line with every blank (U+0020) removed; other white space stays.
QString Compacted(const QString& line);

// The line without blanks at either end (blanks only, as Basic trims).
QString Trimmed(const QString& line);

// Whether column `col` exists and holds a blank. The end of the line is no
// blank.
bool BlankAt(const QString& line, int col);

// From column `col`, the first column that is not a blank; one past the end of
// the line when only blanks follow. A start beyond the end stays where it is.
int SkipBlanks(const QString& line, int col);

// Basic's numeric test on a text: blanks around the number are allowed, the
// empty text is not numeric ("01", " 1" are; "", "  ", "Mon" are not).
bool Numeric(const QString& text);

// Whether columns 4-5 hold a number and columns 1-3 none, as a line that
// dates its day prints it ("Mon01", "Tue 2"): the numeric test on each,
// read in place where its first characters settle it.
bool DayNumberColumns(const QString& line);

// Exact, case-sensitive tests at the start of a line or at a column.
bool At(const QString& line, int col, const QString& code);
// The same for a Latin-1 code, compared without making a text of it.
bool At(const QString& line, int col, QLatin1StringView code);
// As At column 1. A reader tests every line against dozens of codes: the
// first character settles most of them without a call.
inline bool StartsWith(const QString& line, const QString& code)
{
    const qsizetype n = code.size();
    return n > 0 && line.size() >= n && line.front() == code.front() && QStringView(line).first(n) == QStringView(code);
}
// Whether the line begins with any of `codes`, each compared over its length.
bool StartsWithAny(const QString& line, std::initializer_list<const char*> codes);
// The first of `codes` that stands at column `col` (compared over each code's
// own length); an empty text when none does.
QString CodeAt(const QString& line, int col, const QStringList& codes);

// The weekday abbreviations "Mon" to "Sun" of the grid, exact case.
const QStringList& Weekdays();
bool BeginsWithWeekday(const QString& line);

// The columns of a dated line of the day list after "date H": 3, 4 and 5
// hold no blank, a weekday's last letter and a two-digit day ("Mon01"). An
// item line of the list that only looks dated there, "OS 124 ..." or the
// simulator line "FT43 01 FRA ...", dates nothing: its rows stay on the day
// the list stands at.
bool ListDayColumns(const QString& line);

// The two date lines that follow the day grid, as their text shows them
// (the reader adds its own state): a day-list line after "date H" begins with
// a weekday, holds more after the day than a lone blank and has its list day
// columns; a legend day line after "Flight time" has a numeric day in
// columns 4-5 under a non-numeric start, text after the day, and both columns
// 3 and 4 printed. A blank in column 4 ("Mon 1") dates nothing.
bool IsDayListHeader(const QString& line);
bool IsLegendDayHeader(const QString& line);

// A time of day built from a two-character hours field and a two-character
// minutes field (seconds 0, carry as Basic's TimeSerial); nothing when either
// field does not read as a number.
std::optional<basic::Date> TimeOf(const QString& hours, const QString& minutes);

// The time whose hours stand at column `col` of `text` and whose minutes
// follow directly (hhmm).
std::optional<basic::Date> TimeAt(const QString& text, int col);

// The carrier field from column `col`: as many characters as its three
// columns hold once trimmed (two for a two-letter carrier followed by a
// blank, all three for a three-letter one).
QString CarrierField(const QString& line, int col);

// The roster's short flight numbers through Basic's Format "00#" ("7" gives
// "007"); a text that is no number stays as printed.
QString PaddedNumber(const QString& number);

// How a kind of line prints its flight number: it begins at a column, runs
// to the first blank among the next `maxLength` columns (a line that ends
// there has no blank), is padded with "00#" up to `padUpTo` characters and
// printed as it stands beyond; the route is searched from the blank plus
// `routeGap` on.
struct NumberForm {
    int maxLength = 4;
    int padUpTo = 0;
    int routeGap = 0;
};

struct FlightNumber {
    QString number;      // as stored in `No`
    int routeSearch = 0; // where the route search starts
};

// The flight number that begins at column `start`; nothing when none of the
// tested columns holds a blank (the number runs on, or the line ends first).
std::optional<FlightNumber> ReadFlightNumber(const QString& line, int start, const NumberForm& form);

// A leg read in place, as a line prints it: from its first column past
// blanks, the departure station (3 columns), the off time hhmm at +4, the on
// time hhmm at +9 and the arrival station at +14; the separator columns
// between them are not read. Texts are set even when empty (the line ended
// earlier); the times only when their fields are numbers.
struct Leg {
    int column = 0; // the departure station's column
    QString dep, dest;
    std::optional<basic::Date> off, on;
};

// The leg whose search starts at column `col`.
Leg ReadLegText(const QString& line, int col);

// A route group read from a route token. The texts are set even when empty
// (the token ended earlier); the times only when their fields are numbers.
struct Route {
    QString token; // the compacted route text, at most 100 columns of the line
    bool marked = false;
    QString dep, dest, type;
    std::optional<basic::Date> off, on;
};

// The compacted route text of `width` columns from `col`.
QString RouteToken(const QString& line, int col, int width = 100);

// The fields of a compacted route text: departure 1-3, start hhmm 4-7, end
// hhmm 8-11, destination 12-14, type 15-17; in the marked form every field
// lies one position further on (a mark character leads the text).
Route RouteFields(const QString& token, bool marked, int typeLength = 3);

// Reads the route group of `line` searched from column `searchStart`: the
// first non-blank column r from there begins it; when the column after r is a
// blank, r holds a single mark character and every field lies one column
// further on (the marked form), else the group begins with the departure
// station (the plain form; the end of the line counts as plain). With
// `allowMarked` false the plain form is always used. Fields of the token:
// departure 1-3, start hhmm 4-7, end hhmm 8-11, destination 12-14, type
// 15-17, each shifted by one in the marked form.
Route ReadRoute(const QString& line, int searchStart, bool allowMarked = true);

// How a roster other than the default one prints its route group.
struct RouteForm {
    bool allowMarked = true;
    // The marked form's token begins with the mark, its fields one column
    // further on; false: the mark is passed over and the token begins with
    // the departure station (from the last blank before it).
    bool markInToken = true;
    int width = 100;      // columns of the line the token is made of
    int typeLength = 3;   // characters of the aircraft type
};
Route ReadRoute(const QString& line, int searchStart, const RouteForm& form);

// A route printed with exactly one blank between its fields, read in place
// from its first non-blank column at or after `col`: the leg as ReadLegText
// reads it and the aircraft type of `typeLength` characters at +18. The
// token stays empty: the line is not rewritten.
Route ReadSpacedRoute(const QString& line, int col, int typeLength = 3);

} // namespace quillfare::readers::grid
