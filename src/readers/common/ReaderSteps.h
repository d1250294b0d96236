#pragma once

#include "platform/basic/BasicError.h"
#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/db/Status.h"
#include "platform/log/Log.h"

#include <QElapsedTimer>
#include <QHash>
#include <QString>

#include <functional>
#include <optional>
#include <vector>

// What every reader frame shares: the ordered steps a line (or a cell) runs
// through, the rows a reader writes into table Dienstplan, the event loop's
// turns while it reads, and how an import ends.
namespace quillfare::readers {

// What follows a step whose test held: the next step, a jump forward to the
// step with a label, the end of this line (the line counter still counts), or
// the end of the text: a marker after which nothing more is roster.
struct Flow {
    enum class Kind { Next, Jump, EndLine, EndText };
    Kind kind = Kind::Next;
    QString label;

    static Flow next() { return {}; }
    static Flow jump(const QString& label) { return {Kind::Jump, label}; }
    static Flow endLine() { return {Kind::EndLine, {}}; }
    static Flow endText() { return {Kind::EndText, {}}; }
};

// One step of a dispatch: a test on the line (and the reader's state) and its
// handler. A test or handler that raises a Basic run-time error is skipped
// with a warning: the test counts as not met, the handler ends there, and the
// next step runs.
struct LineStep {
    QString label;
    std::function<bool()> test;   // empty: always met
    std::function<Flow()> handle; // empty: nothing to do, the next step follows
};

// Runs the steps in order, following their flows. True when a step ended the
// text.
bool RunSteps(const std::vector<LineStep>& steps);

// The same steps run line after line: where each label stands is looked up
// once instead of compared along the steps at every jump. The steps must
// outlive it and stay as they are.
class PreparedSteps {
public:
    explicit PreparedSteps(const std::vector<LineStep>& steps);
    // As RunSteps on the steps.
    bool Run() const;

private:
    // The step a jump from step `from` to `label` lands on: the first step
    // after it with that label; steps.size() when there is none.
    std::size_t target(std::size_t from, const QString& label) const;

    const std::vector<LineStep>& steps_;
    QHash<QString, std::vector<std::size_t>> places_; // each label's steps, in order
};

// A database call that failed is logged and skipped: the readers run "with
// errors ignored".
void WarnIfFailed(const db::Status& s, const char* what);

// Runs a test or handler "with errors ignored".
template <class F, class R>
R Guarded(const F& f, R onError)
{
    try {
        return f();
    } catch (const basic::BasicError& e) {
        qCWarning(lcReaders, "Reader: skipped a step: error %d: %s", int(e.code()), e.what());
        return onError;
    }
}

// The reader's own connection and its recordset on table Dienstplan.
//
// Rows follow the open-row rule of the database layer: NewRow starts a row
// (saving a row still open first); fields are set by column name
// (readers/common/RosterRow.h); the row stays the current row after SaveRow.
// Every database call that fails is logged and skipped.
class ReaderRows {
public:
    db::Connection ReaderConnection;
    db::Recordset RosterRowSet;

    // Starts a row, its Datum set to `day` when there is one.
    void NewRow(const std::optional<basic::Date>& day = std::nullopt);
    void Set(const QString& field, const basic::Variant& value);
    // Sets a time; an unreadable time (nothing) leaves the field as it is.
    void SetTime(const QString& field, const std::optional<basic::Date>& time);
    basic::Variant Get(const QString& field) const;
    void SaveRow();
    // Drops the row still being written (a new row is not saved at all).
    void CancelRow();
    // Saves the row being written and leaves none current: until the next
    // NewRow, fields set and saves change nothing, and fields read are Null.
    // Lines that complete the current row then complete no row at all, rather
    // than one of another day.
    void ReleaseRow();

    // Opens a look-up selection (values bound to its `?` marks), lets `change`
    // edit each row and saves it, at most `limit` rows, and closes it again.
    // Returns the number of rows changed.
    int Walk(const QString& sql, const std::vector<basic::Variant>& values, int limit,
             const std::function<void(db::Recordset& row)>& change);

    // The crew walk of a roster day: writes `crew` into field Crew of the
    // first `limit` rows of `day` in table order, leaving out the stays when
    // `skipStays`. Returns the rows written.
    int WriteDayCrew(basic::Date day, bool skipStays, const QString& crew, int limit);

private:
    bool released_ = false;
};

// The event loop's turns while a reader works: every few dozen milliseconds,
// often enough for the progress window to stay live. The saves between two
// turns share one transaction, so that they reach the file in one commit
// instead of a row at a time, and no transaction is open while the event loop
// runs.
// Turns made while the connection's transaction is open (those of a pass
// inside the whole import's turns) join it: they commit it and open it again
// at each turn, and the enclosing turns commit it at their end.
class EventTurns {
public:
    explicit EventTurns(db::Connection& connection);
    ~EventTurns();
    EventTurns(const EventTurns&) = delete;
    EventTurns& operator=(const EventTurns&) = delete;

    // Gives the event loop its turn when it is due.
    void tick();
    // Gives the event loop its turn now.
    void turn();

private:
    db::Connection& connection_;
    QElapsedTimer sinceTurn_;
    bool joined_ = false;
};

enum class ImportOutcome {
    Imported,         // the table holds the roster; the progress window stays for the export
    ConversionFailed, // reported to the user; table Dienstplan untouched
    NoText,           // the work file could not be read; table untouched
    NoPeriod,         // the roster names no period it can be read by: reported; table untouched
    NoDatabase,       // Roster.mdb could not be opened
    DatabaseReplaced, // Roster.mdb was replaced while the import ran: reported; the replacement untouched
};

// Closes the reader's rows and connection at the end of an import that read
// its roster: Imported, or DatabaseReplaced when another program renamed a
// file over Roster.mdb while the import ran. The import's rows then went
// into the file that was there before (SQLite refuses to write more into a
// file that has moved), so the user is told, and no export may read the
// replacement as the roster just imported.
ImportOutcome CloseImport(ReaderRows& io);

} // namespace quillfare::readers
