/*
 * Runs an airline's line steps and writes roster rows for the readers. runSteps goes through a
 * step list in order and runs each handle whose test holds. It then follows the returned Flow: end
 * the line, end the text, or jump forward to a labelled step. RunSteps finds jump targets by
 * scanning, PreparedSteps by an index built once. ReaderRows edits the current Dienstplan row, and
 * EventTurns keeps the import in a transaction that it commits and reopens around event-loop
 * turns.
 */
#include "readers/common/ReaderSteps.h"

#include "platform/dialogs/UserInterface.h"
#include "readers/common/RosterRow.h"
#include "shared/modSprache.h"

#include <QCoreApplication>

#include <algorithm>

namespace quillfare::readers {

using basic::Variant;

namespace {

// How long the reader works before the event loop gets a turn: short enough
// for the progress window to stay live.
constexpr qint64 kEventTurnMs = 40;

// The dispatch itself; `target(i, label)` is the step a jump from step i
// lands on, steps.size() when there is none.
template <class Target>
bool runSteps(const std::vector<LineStep>& steps, const Target& target)
{
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const LineStep& step = steps[i];
        // A step without a test always counts as met; a test that fails under Guarded counts as
        // not met, and a failing handle counts as Flow::next().
        const bool met = !step.test || Guarded(step.test, false);
        if (!met || !step.handle)
            continue;
        const Flow flow = Guarded(step.handle, Flow::next());
        // The result is true only when a step ended the whole text; false means the line is done,
        // by EndLine or by running out of steps.
        if (flow.kind == Flow::Kind::EndLine)
            return false;
        if (flow.kind == Flow::Kind::EndText)
            return true;
        if (flow.kind == Flow::Kind::Jump) {
            const std::size_t to = target(i, flow.label);
            if (to == steps.size())
                qCWarning(lcReaders, "Reader: no step %s to jump to", qPrintable(flow.label));
            // Both target functions return an index after `from`, so jumps only go forward and the
            // loop always ends; a missing label yields steps.size(), which ends it after the
            // warning.
            i = to - 1; // the loop's ++i lands on the target
        }
    }
    return false;
}

} // namespace

bool RunSteps(const std::vector<LineStep>& steps)
{
    return runSteps(steps, [&steps](std::size_t from, const QString& label) {
        // Only steps after the jumping one are searched, and the first with the label wins.
        std::size_t to = from + 1;
        while (to < steps.size() && steps[to].label != label)
            ++to;
        return to;
    });
}

PreparedSteps::PreparedSteps(const std::vector<LineStep>& steps) : steps_(steps)
{
    // Indices go in ascending order, which the upper_bound in target relies on.
    for (std::size_t i = 0; i < steps.size(); ++i)
        places_[steps[i].label].push_back(i);
}

std::size_t PreparedSteps::target(std::size_t from, const QString& label) const
{
    const auto it = places_.constFind(label);
    if (it == places_.cend())
        return steps_.size();
    // With the label at steps 2 and 7, a jump from step 4 lands on 7, and a jump from step 7 finds
    // none and gives steps_.size().
    const auto next = std::upper_bound(it->begin(), it->end(), from);
    return next == it->end() ? steps_.size() : *next;
}

bool PreparedSteps::Run() const
{
    return runSteps(steps_, [this](std::size_t from, const QString& label) { return target(from, label); });
}

void WarnIfFailed(const db::Status& s, const char* what)
{
    if (!s)
        qCWarning(lcReaders, "Reader: %s skipped: %s", what, qPrintable(s.error()));
}

void ReaderRows::NewRow(const std::optional<basic::Date>& day)
{
    // A new row lifts the release, so Set, Get and SaveRow act on the recordset again.
    released_ = false;
    WarnIfFailed(RosterRowSet.AddNew(), "AddNew");
    if (day)
        Set(roster::col::Datum, Variant(*day));
}

void ReaderRows::Set(const QString& field, const Variant& value)
{
    if (released_)
        return;
    if (const db::Status s = RosterRowSet.SetField(field, value); !s)
        qCWarning(lcReaders, "Reader: field %s not set: %s", qPrintable(field), qPrintable(s.error()));
}

void ReaderRows::SetTime(const QString& field, const std::optional<basic::Date>& time)
{
    if (time)
        Set(field, Variant(*time));
}

Variant ReaderRows::Get(const QString& field) const
{
    return released_ ? Variant() : RosterRowSet.Field(field);
}

void ReaderRows::SaveRow()
{
    if (!released_)
        WarnIfFailed(RosterRowSet.Update(), "Update");
}

void ReaderRows::CancelRow()
{
    // Unlike SaveRow, this runs even after ReleaseRow.
    WarnIfFailed(RosterRowSet.CancelUpdate(), "CancelUpdate");
}

void ReaderRows::ReleaseRow()
{
    // Saving comes first, because once released_ is set SaveRow does nothing.
    SaveRow();
    released_ = true;
}

int ReaderRows::Walk(const QString& sql, const std::vector<Variant>& values, int limit,
                     const std::function<void(db::Recordset& row)>& change)
{
    db::Recordset lookup;
    if (const db::Status s = lookup.Open(ReaderConnection, sql, values); !s) {
        WarnIfFailed(s, "look-up");
        return 0;
    }
    int changed = 0;
    // changed counts every row visited, whether or not change succeeded; with limit 2 and five
    // matching rows, two rows are written and 2 is returned.
    while (!lookup.Eof() && changed < limit) {
        Guarded([&] { change(lookup); return true; }, false);
        // Update runs even when change failed under Guarded, storing whatever fields it did set.
        WarnIfFailed(lookup.Update(), "look-up Update");
        ++changed;
        if (!lookup.MoveNext())
            break;
    }
    lookup.Close();
    return changed;
}

int ReaderRows::WriteDayCrew(basic::Date day, bool skipStays, const QString& crew, int limit)
{
    // With skipStays, rows whose Typeac is 'Stay' keep their crew.
    const QString sql = skipStays ? QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac <> 'Stay'")
                                  : QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ?");
    return Walk(sql, {Variant(day)}, limit,
                [&](db::Recordset& row) { row.SetField(roster::col::Crew, Variant(crew)); });
}

ImportOutcome CloseImport(ReaderRows& io)
{
    // FileMoved is asked before anything is closed.
    const bool replaced = io.ReaderConnection.FileMoved();
    io.RosterRowSet.Close();
    io.ReaderConnection.Close();
    if (!replaced)
        return ImportOutcome::Imported;
    qCWarning(lcReaders, "Reader: Roster.mdb was replaced while the import ran; the import stops");
    ui().progressHide();
    ui().MsgBox(modSprache::Text(404), mb::vbCritical);
    return ImportOutcome::DatabaseReplaced;
}

EventTurns::EventTurns(db::Connection& connection)
    : connection_(connection), joined_(connection.InTransaction())
{
    sinceTurn_.start();
    if (!joined_)
        WarnIfFailed(connection_.BeginTrans(), "BeginTrans");
}

EventTurns::~EventTurns()
{
    if (!joined_)
        WarnIfFailed(connection_.CommitTrans(), "CommitTrans");
}

void EventTurns::tick()
{
    // Turns happen only after at least kEventTurnMs since construction or the last turn, so
    // frequent ticks cost little.
    if (sinceTurn_.elapsed() >= kEventTurnMs)
        turn();
}

void EventTurns::turn()
{
    // The commit comes before processEvents so the rows written so far are stored before other
    // handlers run; a fresh transaction then carries on.
    WarnIfFailed(connection_.CommitTrans(), "CommitTrans");
    QCoreApplication::processEvents();
    WarnIfFailed(connection_.BeginTrans(), "BeginTrans");
    sinceTurn_.restart();
}

} // namespace quillfare::readers
