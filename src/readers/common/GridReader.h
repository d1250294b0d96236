#pragma once

#include "readers/common/ReaderSteps.h"

#include <QString>

#include <vector>

namespace quillfare::files {
class TextStream;
}

// The frame of the weekday-grid PDF readers. An airline's reader is a rules
// object, created afresh for every import so that no state outlives it, that
// hands the frame its ordered line steps; the frame does everything else:
// conversion, emptying table Dienstplan, the counting pass and the progress
// window, the parse loop and the end of the text. The airline's reader
// procedure then starts its calendar export, which takes the progress window
// over.
namespace quillfare::readers {

// What every step of one import works on: the line, and the reader's own
// connection with its recordset on table Dienstplan (ReaderSteps.h).
class GridImport : public ReaderRows {
public:
    // The line being handled. Steps may replace it; every later step of the
    // same line sees the replaced text.
    QString RosterLine;
    // The line as it was read, whatever the steps made of RosterLine since.
    // A step that finds RosterLine changed knows that an earlier one rewrote it
    // (a route token left by an item).
    QString LineAsRead;
    bool RosterLineRewritten() const { return RosterLine != LineAsRead; }
    // The stream's line number after reading RosterLine (that of the next line).
    int LineNumberAfterRead = 0;
    // Set by a step that took the line as a flight, a positioning or ground
    // transport leg, a code line or a ground duty; the frame clears it before
    // each line. A later step of the same line reads no day code on it: what
    // stands at its item column is a route or a station.
    bool LineTakenAsItem = false;

    // A leg's stations and times (read from a route or in place).
    void SetLeg(const QString& dep, const QString& dest, const std::optional<basic::Date>& off,
                const std::optional<basic::Date>& on);
};

// An airline's rules for one import.
class GridRules {
public:
    virtual ~GridRules() = default;

    // The airline code: the progress window's logo and the calendar export.
    virtual QString AirlineCode() const = 0;
    // The converter option ("-raw"; one airline reads "-ascii7").
    virtual QString ConverterOption() const { return QStringLiteral("-raw"); }
    // The line dispatch, in order. Steps capture the rules object and `io`.
    virtual std::vector<LineStep> Steps(GridImport& io) = 0;
    // How many times the text is read, each time from its first line (a
    // printout whose blocks stand side by side is read once per block); the
    // progress bar's maximum covers them all. A step ending the text ends its
    // pass.
    virtual int Passes() const { return 1; }
    // The dispatch of pass `pass`; the first pass is Steps.
    virtual std::vector<LineStep> PassSteps(GridImport& io, int pass)
    {
        return pass == 0 ? Steps(io) : std::vector<LineStep>{};
    }
    // "Dienstplan.txt" stays in the program folder after the import, until
    // the next import's dispatch removes it; "Dienstplan.pdf" goes all the same.
    virtual bool KeepsText() const { return false; }
    // After the last line: what the airline still holds open (a pending
    // legend entry, say). The frame saves a still-open row afterwards.
    virtual void AtEnd(GridImport& io) { (void)io; }
    // The passes over the finished table (duty periods, say), on the reader's
    // connection, once the row the text left open has been saved.
    virtual void PostPasses(GridImport& io) { (void)io; }
};

// The skip rule every weekday-grid reader begins with: a line whose first four
// columns hold a single visible character (a page number, a lone mark), or
// that begins with "LCK", ends its handling at once.
bool IsSkippedLine(const QString& line);
LineStep SkipRuleStep(const GridImport& io);

// The whole import: converts "Dienstplan.pdf", then ReadConvertedRoster. A
// failed conversion is reported and stops the import before the table is
// emptied; both work files are deleted.
ImportOutcome RunGridImport(GridRules& rules);

// The import from "Dienstplan.txt" on: empty table Dienstplan, count the
// lines, parse them, save what the text left open and delete both work files.
ImportOutcome ReadConvertedRoster(GridRules& rules);

// The parse loop: every line of `stream` through `steps`, driving the progress
// bar and yielding to the event loop once per line, up to the end of the
// stream or the line whose step ends the text. The bar goes on from
// `lineCount`; returns where it stands at the end.
int ParseLines(const std::vector<LineStep>& steps, GridImport& io, files::TextStream& stream, int lineCount = 0);

// The line counter the progress bar shows: 16 bits, it stays at 32767.
inline int NextLineCount(int count) { return count < 32767 ? count + 1 : count; }

} // namespace quillfare::readers
