#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/GridReader.h"

#include <QStringList>

#include <QString>

#include <optional>
#include <vector>

// Items that several weekday-grid rosters print alike behind a day header.
namespace quillfare::readers::grid {

// A ground duty printed with its code, three characters not read, and its
// start and end as hhmm ("Mon01 PV ZRH 0800 1600").
struct TimedCode {
    QString code;
    // The code must begin the text of columns 6 to 5 + window.
    int window = 30;
    // A three-letter form ("ODR") is told by an "R" at column 8 of the line
    // without blanks; its times stand one column further on.
    bool longFormAtColumn8 = false;
    // Characters between the code and the start time.
    int gap = 3;
    // Nonzero: the gap's last three characters are the station (Dep); a
    // blank-free line of exactly this length has no spare character after
    // the code, any other line one more.
    int stationLineLength = 0;
};

// Each code in turn, on the line as the one before left it: a code found
// makes the line blank-free for the rest of its steps and adds a row of the
// day with Typeac = the code, empty stations and the times.
void TimedGroundDuties(GridImport& io, const std::optional<basic::Date>& day, const std::vector<TimedCode>& codes);

// The first item of a day line at `itemColumn`, when it is a simulator duty
// (the "CK", "TRE", "TRI" and "SFE" checks, "SIMCBT", a plain "SIM") or a
// "DH" positioning leg: its row. A plain "SIM" leaves the line without its
// blanks, a positioning leg with a number its route token. Says whether the
// item was one of them.
bool SimulatorOrPositioningItem(GridImport& io, int itemColumn, const std::optional<basic::Date>& day,
                                const basic::Variant& crew);

// A line that begins with a code of `codes` (compared over each code's
// length), as the line was read.
bool IsCodeLine(const QString& lineAsRead, const QStringList& codes);

// A code line's row: Typeac the first nine columns, the route group from
// column 10 (column 9 after "SIM   CK"), simulator lines with their aircraft
// type in front of the code. With `routeMarker` an "R" at the route's first
// column is a marker: the station follows after a blank. The line becomes
// the route token.
void CodeLineRow(GridImport& io, const std::optional<basic::Date>& day, const basic::Variant& crew,
                 bool routeMarker);

} // namespace quillfare::readers::grid
