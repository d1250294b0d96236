#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/GridReader.h"
#include "readers/common/GridText.h"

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

// The ten timed ground duties of the Tyrolean layout's day lines, in the
// order they are tested: "PV", "TK", "OFC", "ASI", "SEC", "Büro", "CRM",
// "CBT", "EM", "CWO".
const std::vector<TimedCode>& TyroleanGroundDuties();

// The 26 codes that open a duty code line of the Tyrolean layout ("BUS" to
// "CARLSWARD").
const QStringList& TyroleanDutyCodes();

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

// How a roster prints its flights: the carriers that open a flight item or
// line, how the numbers are padded, and the aircraft type's width.
struct FlightForm {
    QStringList carriers;
    int typeLength = 3;
    // A day line's item pads up to three digits and keeps five whole; a flight
    // line pads up to two.
    NumberForm dayLine{5, 3, 1};
    NumberForm line{5, 2, 0};
};

bool IsFlightCarrier(const QString& text, int column, const FlightForm& form);

// A flight item at `itemPosition` of a day line, when its carrier is one of
// the form's: plain routes are read from their token, a one-digit number's
// marked route with its mark, a longer number's marked route in place with
// one blank between its fields. `itemPosition` moves on to the route.
void DayLineFlightItem(GridImport& io, int& itemPosition, const FlightForm& form,
                       const std::optional<basic::Date>& day, const basic::Variant& crew);

// A flight line (its carrier at column 1 of the line as read): one leg, a
// marked route read with its mark.
void FlightLineRow(GridImport& io, const FlightForm& form, const std::optional<basic::Date>& day,
                   const basic::Variant& crew);

// A hotel stay line of the duty part ("H1   PMI"): the key from the line as
// read into Dep, the station at `itemColumn` into Dest. Says whether the line
// was one ("H" and a digit).
bool HotelStayLine(GridImport& io, int itemColumn, const std::optional<basic::Date>& day, const basic::Variant& crew);

} // namespace quillfare::readers::grid
