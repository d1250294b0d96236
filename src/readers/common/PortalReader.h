#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalCrewLists.h"
#include "readers/common/PortalPage.h"
#include "readers/common/ReaderSteps.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The frame of the crew-portal readers. The schedule page the portal saves is
// a grid of positioned cells: a header names the roster period, day-header
// cells name the days of the grid's columns, and the cells below carry the
// duties, one grid row after another. A column is known only by the cells'
// "left:" and "width:" values, so the day parser walks the whole page once per
// roster day and keeps the cells that stand in that day's column.
//
// An airline's reader is a rules object, created afresh for every import so
// that no state outlives it: its period header and day markers, its cell
// steps and its passes after the walk. The frame does everything else: the
// page is read once and walked from memory; table Dienstplan is emptied only
// once the page is known to name its period; the progress window, the day
// rows, the day loop, the column tracking, the crew lists, and what is left
// open at the end of a walk is saved. The airline's reader procedure then
// starts its calendar export, which takes the progress window over.
namespace quillfare::readers {

// How an airline's day walk reads the grid.
struct WalkForm {
    // Lines that hold one of these count as cell lines too (aircraft hints).
    QStringList cellHints;
    // In place of the six forms of IsCellLine: an airline's own cell test.
    std::function<bool(const portal::SearchLine& line)> cellTest;
    // The walk ends at this line holding "PERSONAL"; 0: at the page's end.
    int endAtPersonal = 4;
    // How the day cursor moves on: by a cell line's column value with a width
    // mark, or by every cell line.
    enum class Advance { ByColumn, PerCell };
    Advance advance = Advance::ByColumn;
    QList<int> advanceAt{2, 39};
    int advanceAbove = 46;
    QStringList widthMarks{QStringLiteral("width:43px;"), QStringLiteral("width:31px;")};
    // A line holding one of these, and "S1" from position 6 on or "style=",
    // starts a grid row: the cursor goes back to the first day.
    // A cell line without "Class=" has no text: it moves the cursor on, but
    // no step reads it (otherwise it is read at the previous cell's tag end).
    bool classlessCellsEmpty = false;
    QStringList rowStarts{QStringLiteral("LEFT: 15px;"), QStringLiteral("left:15px;"), QStringLiteral("LEFT:2px;"),
                          QStringLiteral("left:2px;"),   QStringLiteral("left:39px;"), QStringLiteral("left:10px;"),
                          QStringLiteral("left:27px;")};
};

// One line of the page as the walk sees it; what it computes is the same for
// every day, so it is worked out once per import.
struct WalkLine {
    QString asRead;
    QString line; // without blanks at either end: every position is taken here
    bool personal = false;
    bool cell = false;
    int cellPos = 0; // kept from the previous cell line when the line has no "Class="
    int divEndPos = 0;
    bool textless = false; // a cell line whose text no step reads
    bool advances = false;
    bool rowStart = false;
};

// The page analysed for one walk form: `page` as read, `lines` the same lines
// without blanks at either end.
std::vector<WalkLine> AnalysePage(const std::vector<QString>& page, const std::vector<portal::SearchLine>& lines,
                                  const WalkForm& form);

// What every step of one import works on.
class PortalImport : public ReaderRows {
public:
    // The page as read, one entry a line, and its lines without blanks at
    // either end, prepared for the passes' searches.
    std::vector<QString> Page;
    std::vector<portal::SearchLine> Lines;
    // The progress maximum pass 1 found: the line number after the last line.
    int LineCount = 0;

    // The line being handled, as read and without blanks at either end; the
    // cell steps cut everything from `Line`.
    QString RosterLine;
    QString Line;
    int CellPos = 0;
    int DivEndPos = 0;
    portal::Cell cell() const { return portal::Cell(Line, CellPos, DivEndPos); }

    // The day being parsed.
    basic::Date CurrentRosterDate;
    // The day-row dates, taken once after the day rows are written, and the
    // column the walk stands in: an index into them, past the last one when
    // the walk has run off the grid.
    std::vector<basic::Date> RosterDays;
    std::size_t DayIndex = 0;
    bool PastLastDay() const { return DayIndex >= RosterDays.size(); }
    // The column the walk stands in is the day being parsed.
    bool DayMatches() const { return !PastLastDay() && RosterDays[DayIndex] == CurrentRosterDate; }

    // A cell line has been met in this import: the column tracking runs.
    bool GridStarted = false;

    // The event loop's turns of the import's passes, for a pass that walks
    // the page again.
    EventTurns* Turns = nullptr;
};

// An airline's rules for one import.
class PortalRules {
public:
    virtual ~PortalRules() = default;

    // The airline code: the progress window's logo.
    virtual QString AirlineCode() const = 0;

    // Pass 1: every line of the page as read, in order (a later period header
    // replaces an earlier one); afterwards, whether the page named a period
    // the day headers can be dated by.
    virtual void HeaderLine(const QString& line) = 0;
    virtual bool HasPeriod() const = 0;

    // Pass 2: the day-header markers, in the order they are tried on each
    // line, and the date of a marker found at `position` of `line` (without
    // blanks at either end); nothing when no date can be read.
    virtual QStringList DayMarkers() const = 0;
    virtual std::optional<basic::Date> HeaderDate(const QString& line, int position) = 0;

    // The day walk.
    virtual WalkForm Walk() const { return {}; }
    // The steps of a cell line in the column of the day being parsed, in
    // order; a step may end the line's tests (Flow::endLine). They capture the
    // rules object and `io`.
    virtual std::vector<LineStep> CellSteps(PortalImport& io) = 0;
    // Steps that every line of the walk meets before the cell test, in the
    // column the walk stands in or not (a step tests io.DayMatches() itself);
    // `io` holds the line and its cell positions as for a cell line.
    virtual std::vector<LineStep> PreCellSteps(PortalImport& io) { (void)io; return {}; }
    // Before and after each day's walk.
    virtual void BeforeDay(PortalImport& io) { (void)io; }
    virtual void AfterWalk(PortalImport& io) { (void)io; }

    // After the day loop, before the crew lists.
    virtual void PostPasses(PortalImport& io) { (void)io; }
    // The crew lists: the shared pass in the airline's form, or a pass of its own.
    virtual std::optional<CrewListForm> CrewLists() const { return std::nullopt; }
    virtual void OwnCrewPass(PortalImport& io) { (void)io; }
    // After the crew lists, before the work file goes.
    virtual void AfterCrewPass(PortalImport& io) { (void)io; }
};

// The whole import from "Dienstplan.htm". A page that cannot be read, or
// that names no period, is reported and ends the import with table
// Dienstplan untouched and the work files deleted.
ImportOutcome RunPortalImport(PortalRules& rules);

// The day parser: one walk over the analysed page for io.CurrentRosterDate,
// from where the cursor stands; the steps run on the cells of that day. The
// row still open when the walk ends is saved.
void WalkDay(PortalImport& io, const std::vector<WalkLine>& page, const std::vector<LineStep>& steps,
             const WalkForm& form, EventTurns& turns, const std::vector<LineStep>& preSteps = {});

} // namespace quillfare::readers
