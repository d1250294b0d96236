#pragma once

#include "readers/common/PortalPage.h"
#include "readers/common/ReaderSteps.h"

#include <QString>

#include <optional>

// The row of daily duty hours that some portals draw across their grid: the
// first line of the page holding "Duty" is its label, and the label's
// "top:" value is the height every cell of the row carries.
namespace quillfare::readers::portal {

class DutyHoursRow {
public:
    // The header pass, line by line (without blanks at either end): the first
    // line holding "Duty" (any case) gives the height, the 5 characters from
    // 4 after its "top:" (a blank after the colon included; from position 4
    // when the line holds no "top:"). Later lines change nothing.
    void HeaderLine(const QString& line);
    bool found() const { return found_; }
    const QString& top() const { return top_; }

    // A cell of the row: "S8", "Class=" and the row's height, and no "Duty".
    // Never on a page without the row, or when its height is empty.
    bool IsRowCell(const SearchLine& line) const;

private:
    bool found_ = false;
    QString top_;
};

// What a duty-hours cell gives: nothing when the cell holds no ":" as its
// 2nd or 3rd character (no row); otherwise the row, with the hours as
// "hh:mm hrs." ("8:30" gives "08:30 hrs.", "25:30" "01:30 hrs."), or
// without them when they do not read as a number.
struct DutyHours {
    std::optional<QString> text;
};
std::optional<DutyHours> ReadDutyHours(const Cell& cell);

} // namespace quillfare::readers::portal

namespace quillfare::readers {

class PortalImport;

// The walk step of the row: a cell of it in the day's column adds the day's
// row "Duty", 00:00 to 00:00, its hours in Dep; a cell without hours adds
// nothing. The line goes on to the next steps either way.
LineStep DutyHoursStep(PortalImport& io, const portal::DutyHoursRow& row);

} // namespace quillfare::readers
