#pragma once

#include "platform/basic/Date.h"
#include "readers/common/GridReader.h"

#include <QString>

#include <functional>
#include <vector>

// The crew lines of the weekday-grid legends: a "cockpit:" line and a
// "cabin:" line, each completed by the line after it, name the crew of the
// current roster day; a "crew on event:" line and the lines of its window name
// the crew of one event. The readers that print them differ only in how they
// write the names into their rows, so the rows are written by the airline's
// writers and the line rules live here once.
//
// Lines are told apart by the number the frame gives each one after reading
// it (GridImport::LineNumberAfterRead): a line directly follows another when
// its number is one higher. Lines the frame skips are never seen here, but
// they still count.
namespace quillfare::readers {

// The names as they are written: every "- " (a dash and a blank) removed.
QString LegendCrewText(const QString& names);

class CrewLines {
public:
    // Receives the crew text ("- " already removed) for the airline's rows.
    using Writer = std::function<void(const QString& crew)>;

    // How many lines after a "crew on event:" line belong to its window.
    static constexpr int EventWindowLines = 12;

    // `writeDay`: the rows of the current roster day; `writeEvent`: the rows of
    // the current event (empty for an airline without event windows).
    explicit CrewLines(Writer writeDay, Writer writeEvent = {});

    // A "cockpit:" line (a blank after the colon): its names, from column 10.
    // Then, on every line: the line directly after it, unless that begins
    // "cabin:", adds its own text and writes the cockpit names.
    void CockpitStep(const QString& line, int lineNumber);

    // A "cabin:" line (a blank in column 8): its names, from column 10. Then,
    // on every line: the line directly after it, whatever it holds, writes
    // the cockpit names, ", ", the cabin names and its own text.
    void CabinStep(const QString& line, int lineNumber);

    // An awaited cabin continuation is dropped (after an event's names were
    // written).
    void DropCabinContinuation() { cabinLineNo_ = 0; }

    // "crew on event:" with a blank after the colon: opens (or restarts) the
    // window with the names from column 16.
    static bool IsEventLine(const QString& line);
    void OpenEvent(const QString& line, int lineNumber);

    // Whether the line lies in the open window (within EventWindowLines lines
    // after the "crew on event:" line).
    bool InEventWindow(int lineNumber) const;
    // A line of the window: its text joins the names, which are written to the
    // event's rows; the window closes with its last line.
    void GatherEventLine(const QString& line, int lineNumber);

    bool EventOpen() const { return eventOpen_; }
    // Any other line ends an open window; the names gathered go.
    void CloseEvent();

    // The other form of "crew on event:": a block that runs to the next flush
    // point (the airline's next day line, or a line of at most one
    // character), every line on the way joining its names. The block is
    // written to the day it opened on only when no line was skipped in
    // between: a skipped line means the names read are not the whole list.
    using BlockWriter = std::function<void(basic::Date day, const QString& crew)>;
    void SetBlockWriter(BlockWriter writeBlock) { writeBlock_ = std::move(writeBlock); }
    // Opens (or restarts, counting afresh) the block with the names from
    // column 16.
    void OpenEventBlock(const QString& line, int lineNumber, basic::Date day);
    bool EventBlockOpen() const { return blockOpen_; }
    void GatherBlockLine(const QString& line);
    // A flush point: the block is written when it is whole, and ends either
    // way.
    void FlushEventBlock(int lineNumber);

private:
    Writer writeDay_;
    Writer writeEvent_;
    QString cockpitText_;
    int cockpitLineNo_ = 0;
    QString cabinText_;
    int cabinLineNo_ = 0;
    bool eventOpen_ = false;
    int eventLineNo_ = 0;
    QString eventText_;
    BlockWriter writeBlock_;
    bool blockOpen_ = false;
    int blockLineNo_ = 0;
    int blockExtraLines_ = 0;
    basic::Date blockDay_;
    QString blockText_;
};

// The cockpit and cabin steps of a line dispatch, labelled as the airline
// numbers them; neither ends the line.
std::vector<LineStep> CockpitCabinSteps(CrewLines& crew, const GridImport& io, const QString& cockpitLabel,
                                        const QString& cabinLabel);

// The "crew on event:" steps: the line that opens the window, a line inside
// it, and the first line beyond it; each of them ends the line.
std::vector<LineStep> EventCrewSteps(CrewLines& crew, const GridImport& io, const QString& openLabel,
                                     const QString& windowLabel, const QString& closeLabel);

// The block form's steps, in the order the legends run them: a line of at
// most one character flushes an open block; a line of an open block joins
// it; a "crew on event:" line opens one on the day `day` gives. None ends the
// line. The airline flushes at its own day lines (FlushEventBlock).
std::vector<LineStep> EventBlockSteps(CrewLines& crew, const GridImport& io, const std::function<basic::Date()>& day,
                                      const QString& flushLabel, const QString& gatherLabel,
                                      const QString& openLabel);

// Writes `crew` into the first `limit` rows of `day`, as the database gives
// them.
void WriteDayCrewRows(ReaderRows& io, basic::Date day, const QString& crew, int limit = 10);

} // namespace quillfare::readers
