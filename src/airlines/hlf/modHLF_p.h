#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalPage.h"
#include "readers/common/ReaderSteps.h"

#include <QString>

#include <optional>
#include <vector>

// What the line passes of one Hapag-Lloyd Flug import share. Everything
// starts afresh with each import.
namespace quillfare::airlines::hlf {

// The day rows in the order they were appended, and the one a cursor
// stands on. A day header whose date could not be read has a row without a
// date: its cell's items get none either, so they are filed under no other
// day.
class DayRowCursor {
public:
    void reset(std::vector<std::optional<basic::Date>> days)
    {
        days_ = std::move(days);
        at_ = 0;
    }
    void moveFirst() { at_ = 0; }
    // Moves to the next row; past the last one it stays behind it.
    void moveNext()
    {
        if (at_ < days_.size())
            ++at_;
    }
    bool atRow() const { return at_ < days_.size(); }
    std::optional<basic::Date> day() const { return days_[at_]; }

private:
    std::vector<std::optional<basic::Date>> days_;
    std::size_t at_ = 0;
};

enum class CrewListState { Idle, Awaited, SecondLine, EndLine };

// The item of a day cell being collected.
struct DayCellItem {
    QString ItemCode;    // the duty code, or a flight's aircraft type
    QString ItemNumber;  // designator and number, "SIM", "TX", a positioning leg's number
    QString ItemDep, ItemDest;
    QString ItemCarrier;
    basic::Date ItemOff, ItemOn; // times of day, 00:00 when reset

    bool operator==(const DayCellItem&) const = default;
};

class HlfImport : public readers::ReaderRows {
public:
    // The line being handled: as read, and without blanks at either end.
    QString RosterLine;

    std::optional<basic::Date> CurrentRosterDate;
    DayRowCursor DayCursor;
    DayRowCursor CrewDayCursor;
    std::optional<basic::Date> CrewDate;

    bool InDayCell = false;
    bool CrewListMode = false;
    bool FirstWeekdaySeen = false;

    DayCellItem Item;
    QString CellToken;
    int TokenIndex = 0;

    CrewListState CrewList = CrewListState::Idle;
    QString CrewListText;
};

// The day-cell start test and the day-cell line handling.
void DayCellStart(HlfImport& io, const readers::portal::SearchLine& t);
void DayCellLine(HlfImport& io, const readers::portal::SearchLine& t);

// The crew-list handling that follows the day cells' on every line.
void CrewListLine(HlfImport& io, const readers::portal::SearchLine& t);

} // namespace quillfare::airlines::hlf
