#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/GridReader.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The lines of a weekday-grid roster that complete rows rather than describe
// an item: the duty list under a day header (a duty word, a start time, an
// end time), the hotel legend that explains the stays' keys "H1" to "H9", and
// the crew lines that name the crew of a roster day. The readers that print
// them differ only in their duty words and in how a cockpit line is cut, so
// those come as values and the rules live here once. Each object holds the
// state of one import.
namespace quillfare::readers::grid {

// A "CREW" line that names the user: "CREW" at column 8 and `ownCode` at
// column 13. Lines of other crew members change nothing; their rows are
// still read.
bool IsOwnCrewLine(const QString& line, const QString& ownCode);

// A look-up walk of the legend and crew lines changes at most this many rows.
constexpr int LegendWalkLimit = 20;

class DutyListLines {
public:
    // `words`: the duty words a list line begins with, compared over each
    // word's own length and exactly.
    explicit DutyListLines(QStringList words) : words_(std::move(words)) {}

    bool IsDutyListLine(const QString& line) const;
    // Completes the day row that the day header above left open: Typeac is
    // the word upper-cased.
    void DutyListLine(GridImport& io) const;
    // A start time sets Off and waits for the end time; the end time sets On
    // and Crew and saves the row ("X" duties end on the day after `day`).
    void TimeLines(GridImport& io, const std::optional<basic::Date>& day, const basic::Variant& ownCrewCode);

private:
    QStringList words_;
    bool startTimeRead_ = false;
};

class HotelLegend {
public:
    // A legend line: an "H" line (with `legendDays`) opens an entry, and the
    // line after it, or the next "H" line, closes it; the stays of a closed
    // entry's key get its hotel text.
    void Line(GridImport& io, const std::optional<basic::Date>& day, bool legendDays);
    // The text ended with an entry still open: it closes like any other.
    void AtEnd(GridImport& io);

private:
    void Close(GridImport& io);

    bool pending_ = false;
};

// "cockpit:", "cabin:", "cockpit crew:" and "cabin crew:": the crew text goes
// into the saved rows of the roster day that have a Typeac other than "Stay";
// a cabin line adds its names to those of the cockpit line before it.
class DayCrewLines {
public:
    struct Form {
        // The names a "cockpit:" line (a blank after the colon) gives.
        std::function<QString(const QString& line)> cockpitNames;
        // The column that must hold a blank on a "cabin:" line.
        int cabinBlankColumn = 7;
    };

    explicit DayCrewLines(Form form) : form_(std::move(form)) {}

    void Line(GridImport& io, const std::optional<basic::Date>& day);

private:
    Form form_;
    QString cockpitText_;
};

} // namespace quillfare::readers::grid
