#pragma once

#include "readers/common/PortalPage.h"
#include "readers/common/ReaderSteps.h"

#include <QString>
#include <QStringList>

#include <vector>

// The crew pass of the crew-portal readers: below the grid the page lists,
// per day, who flies with the user, either for all the day's duties ("All")
// or for the flights whose numbers the line names; the pass writes each list
// into Crew of the rows it addresses.
//
// A crew line's fields lie around its first "/" (s): the date dd/mm/yyyy
// (day at s - 2, month at s + 1, year at s + 4), the scope at s + 14 ("All",
// or the flight numbers up to the names), then the names from the earliest
// name-start mark to the line's last character but one. The names become the
// crew text: "&nbsp;" a blank, "</DIV" and "*" dropped, ">" and "&gt;" a
// colon, "- " dropped, outer blanks trimmed.
namespace quillfare::readers {

// A mark test: the line holds one mark of every group.
using MarkTest = std::vector<QStringList>;

struct CrewListForm {
    // A crew line passes one of these tests (marks searched without regard
    // to case in the line without outer blanks).
    std::vector<MarkTest> lineTests;
    // The marks that begin the names; the earliest one found wins, or, with
    // `nameStartsInOrder`, the first of the list that the line holds.
    QStringList nameStarts;
    bool nameStartsInOrder = false;
    // Marks tried in order when none of `nameStarts` is on the line: the
    // names run from the mark, a colon after its two letters, to the line's
    // end; a flight list named this way is the flights of the last list that
    // named its own.
    QStringList fallbackNameStarts;
    // "&nbsp;" in an "All" list is a blank only when every mark of
    // `nameStarts` is on the line; otherwise it is dropped.
    bool allListBlanksNeedEveryStart = false;
    // Marks that get a blank before them in the crew text.
    QStringList spacedMarks;
    // An "All" list fills only rows without a crew; false: every row of its day.
    bool allFillsEmptyOnly = true;
    // How many numbers of a flight list are used.
    int flightNumbers = 6;
};

// The crew text of a names part; `spacedMarks` get a blank before them.
QString CrewText(const QString& names, const QStringList& spacedMarks = {});

// The date dd/mm/yyyy around a crew line's first "/", at `slash`; nothing when
// it does not read.
std::optional<basic::Date> CrewDate(const QString& line, int slash);

// Reads every line of the page (`lines`, without blanks at either end) and
// writes the crew lists into table
// Dienstplan: an "All" list into the rows of its day, a flight list into the
// rows of its day and flight numbers (overwriting what they held). A line
// whose date or flight list cannot be read is skipped. The progress window
// shows text 329 and counts the lines up to `lineCount`.
void ReadPortalCrewLists(ReaderRows& io, const std::vector<portal::SearchLine>& lines, int lineCount,
                         const CrewListForm& form);

} // namespace quillfare::readers
