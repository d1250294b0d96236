#pragma once

#include "platform/basic/Date.h"
#include "readers/common/GridReader.h"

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
};

// Each code in turn, on the line as the one before left it: a code found
// makes the line blank-free for the rest of its steps and adds a row of the
// day with Typeac = the code, empty stations and the times.
void TimedGroundDuties(GridImport& io, const std::optional<basic::Date>& day, const std::vector<TimedCode>& codes);

} // namespace quillfare::readers::grid
