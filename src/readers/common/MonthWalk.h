#pragma once

#include "platform/basic/Date.h"

#include <QString>

#include <cstdint>
#include <optional>

// The month rule of the weekday-grid readers. Their printouts name a roster
// day only by weekday and day number ("Fri01"); the month follows from the
// roster period of the "Period" line and from the order of the date lines.
// The date lines are read in walks through the period (the day headers of
// the duty grid, the weekday lines after "date H", the legend's day lines
// after "Flight time"); each walk begins again in the period's first month.
namespace quillfare::readers::grid {

// The roster period a "Period" line prints ("Period: 26Feb08 - 25Mar08").
struct RosterPeriod {
    std::int16_t StartMonth = 0; // 1 to 12
    std::int16_t EndMonth = 0;
    basic::Date RosterPeriodStart; // the first and the last day
    basic::Date RosterPeriodEnd;
};

// Where a "Period" line's fields stand: by default in the line without its
// blanks ("Period:26Feb08-25Mar08"); a reader may count them on the line as
// printed instead.
struct PeriodLayout {
    bool blankFree = true;
    int startDay = 8, startMonth = 10, startYear = 13;
    int endDay = 16, endMonth = 18, endYear = 21;
    // The German "Mrz" is March too, in either date (a printout made with
    // German month names).
    bool mrz = false;
};

// The months of a "Period" line ("Jan" to "Dec", exact case). A month text
// that is none of the twelve leaves its month as it was. The line itself is
// not changed.
void ParsePeriodMonths(const QString& line, std::int16_t& StartMonth, std::int16_t& EndMonth,
                       const PeriodLayout& layout = {});

// The whole period: the months as above, the two-digit days and years (20yy).
// A day or year that is no number leaves that date as it was.
void ReadPeriodLine(const QString& line, RosterPeriod& period, const PeriodLayout& layout = {});

// The days and years alone, for a reader that takes the months from another
// form of the line than the dates (the months already in `period`).
void ReadPeriodDates(const QString& line, RosterPeriod& period, const PeriodLayout& layout);

// A "Period" line for the readers whose later steps see it without its
// blanks: the line loses them, the period is read from it, and its first day
// is given back, the current roster day from then on.
basic::Date TakePeriodLine(QString& line, RosterPeriod& period);

// Which month of the period a walk is in; within a walk it only moves
// forward. The values are the printouts' own state texts "0", "1" and "2".
enum class MonthState { Start = 0, Middle = 1, End = 2 };

// The month rule for one date line: the date of day number `day` within the
// period `start`..`end`; `state` moves on as the walk turns months. A period
// is of three months when its end lies in the second calendar month after
// its start, counted across the year end (November to January).
// `previous` is the date of the last date line: the middle month of a
// three-month period holds while the day number rises above it.
// `listCurrent`, given for a line of a list (the weekday lines after
// "date H"), keeps the walk in the start month only while the date does not
// go back behind it.
//
// `endMonthReached`, given for a list that keeps its state (the list form):
// the roll-over out of the middle month dates the end month and sets it, the
// state stays Middle, and from then on the list's days fall in the end month.
basic::Date MonthRuleDate(int day, basic::Date start, basic::Date end, MonthState& state, basic::Date previous,
                          std::optional<basic::Date> listCurrent = std::nullopt, bool* endMonthReached = nullptr);

// One walk of date lines: the month rule, and the header it dated last. A
// header is never dated before the previous header of its walk: where the
// rule would go back (in a period that begins on the 1st every day number is
// at least the start day), the walk moves on to the next month of the period.
// In the end month no month is left, and the rule's date stands.
class MonthWalk {
public:
    // A new walk from the start month ("date H", "Flight time"): no header yet.
    void Restart();

    MonthState State() const { return state_; }

    // The date of a header with day number `day` (arguments as for
    // MonthRuleDate); the walk moves on to it.
    basic::Date Next(int day, basic::Date start, basic::Date end, basic::Date previous,
                     std::optional<basic::Date> listCurrent = std::nullopt);
    // A line of a list in the list form (MonthRuleDate's `endMonthReached`).
    // Whether the list reached the end month belongs to the walk: a new walk
    // (a later "date H") dates its middle month afresh.
    basic::Date NextInList(int day, basic::Date start, basic::Date end, basic::Date previous,
                           basic::Date listCurrent);
    bool EndMonthReached() const { return endMonthReached_; }
    // The same, the middle month of a three-month period holding while the
    // day number rises above that of the walk's own last header.
    basic::Date Next(int day, const RosterPeriod& period);

private:
    basic::Date Advance(int day, basic::Date start, basic::Date end, basic::Date previous,
                        std::optional<basic::Date> listCurrent, bool* endMonthReached);

    MonthState state_ = MonthState::Start;
    std::optional<basic::Date> lastHeader_;
    bool endMonthReached_ = false;
};

} // namespace quillfare::readers::grid
