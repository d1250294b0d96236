#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/GridReader.h"
#include "readers/common/GridText.h"

#include <QString>
#include <QStringList>

#include <optional>
#include <span>

// Rows that several weekday-grid printouts write alike: the duty list's time
// lines, simulator items, legs read in place, "DH" lines, stays and the
// legend's crew. Each is given the roster day its row belongs to (`day`,
// nothing before the first date line) and the user's code for its crew.
namespace quillfare::readers::grid {

// The time lines under a day header's duty list (hhmm in columns 1-4): the
// first of a pair is the start of the row written last, the second its end,
// which saves the row with the user's code. A start without an end waits for
// the next time line, however far.
class DutyTimeLines {
public:
    void Line(GridImport& io, const basic::Variant& crew);

private:
    bool awaitingEnd_ = false;
};

// A simulator check at `itemColumn` of a day line: station, start and end
// after its eight columns; its code as printed, led by the aircraft type that
// ends the line.
void SimulatorCheckItem(GridImport& io, int itemColumn, const std::optional<basic::Date>& day,
                        const basic::Variant& crew);

// A simulator day ("SIMCBT" from column 9 on): a whole day, 00:00 to 00:00,
// at the station that ends the line; no crew.
void SimulatorDayItem(GridImport& io, const std::optional<basic::Date>& day);

// A leg item at `itemColumn`: its code and carrier, then the number from the
// last column of its seven-column code field and the leg in place after it.
void LegItemInPlace(GridImport& io, int itemColumn, const std::optional<basic::Date>& day,
                    const basic::Variant& crew, const QString& typeac, const QString& carrier);

// A "DH" line: the carrier from column 4, up to four characters of number
// from column 7, the route after it (a mark of one character before it passed
// over). Gives the first column after the number that is no blank, when
// there is a number.
// `numberForm` says how far short numbers are padded.
std::optional<int> PositioningLine(GridImport& io, const std::optional<basic::Date>& day, const basic::Variant& crew,
                                   const NumberForm& numberForm = NumberForm{4, 0, 0});

// A whole-day code as printed and the Typeac it is stored under; a code that
// stands as part of `unless` is not it ("OFF" of "OFFICE").
struct DayCode {
    const char* printed;
    const char* stored;
    const char* unless = nullptr;
    // Its row stores no stations as empty texts rather than Null, where a
    // printout's rows of that code are expected so.
    bool emptyStations = false;
};

// Every code of `codes` that stands at `column` gives a row of the day
// without times. "U" counts only as a word of its own (a blank or the line's
// end after it), not as the start of "U1", "UUR" or "URB".
void DayCodeRows(GridImport& io, int column, std::span<const DayCode> codes, const std::optional<basic::Date>& day,
                 const basic::Variant& crew);
// The same on `text` in place of the roster line (the line as read).
void DayCodeRows(GridImport& io, const QString& text, int column, std::span<const DayCode> codes,
                 const std::optional<basic::Date>& day, const basic::Variant& crew);

// Standby codes at `column` of `text`, each in turn: a code found refines
// the day's first standby row of the duty list with its code, the user's
// code and the window after it (blanks, three characters not read, start and
// end as hhmm); the line becomes the window's blank-free text, and the next
// code is looked for at its start.
void StandbyCodes(GridImport& io, QString text, int column, const QStringList& codes,
                  const std::optional<basic::Date>& day, const basic::Variant& crew);

// A hotel night at `station`, without times.
void StayRow(GridImport& io, const std::optional<basic::Date>& day, const basic::Variant& crew,
             const QString& station);

// The legend's crew: `crew` into every row of the day, or into the rows of
// the day whose Typeac is the event's code (without blanks at either end).
// The names are bound values, whatever quotes they hold.
void WriteDayCrew(GridImport& io, const std::optional<basic::Date>& day, const QString& crew);
void WriteEventCrew(GridImport& io, const std::optional<basic::Date>& day, const QString& eventCode,
                    const QString& crew);

} // namespace quillfare::readers::grid
