#include "readers/common/ReaderSteps.h"

#include "readers/common/RosterRow.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>
#include <limits>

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
        const bool met = !step.test || Guarded(step.test, false);
        if (!met || !step.handle)
            continue;
        const Flow flow = Guarded(step.handle, Flow::next());
        if (flow.kind == Flow::Kind::EndLine)
            return false;
        if (flow.kind == Flow::Kind::EndText)
            return true;
        if (flow.kind == Flow::Kind::Jump) {
            const std::size_t to = target(i, flow.label);
            if (to == steps.size())
                qCWarning(lcReaders, "Reader: no step %s to jump to", qPrintable(flow.label));
            i = to - 1; // the loop's ++i lands on the target
        }
    }
    return false;
}

} // namespace

bool RunSteps(const std::vector<LineStep>& steps)
{
    return runSteps(steps, [&steps](std::size_t from, const QString& label) {
        std::size_t to = from + 1;
        while (to < steps.size() && steps[to].label != label)
            ++to;
        return to;
    });
}

PreparedSteps::PreparedSteps(const std::vector<LineStep>& steps) : steps_(steps)
{
    for (std::size_t i = 0; i < steps.size(); ++i)
        places_[steps[i].label].push_back(i);
}

std::size_t PreparedSteps::target(std::size_t from, const QString& label) const
{
    const auto it = places_.constFind(label);
    if (it == places_.cend())
        return steps_.size();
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
    WarnIfFailed(RosterRowSet.CancelUpdate(), "CancelUpdate");
}

void ReaderRows::ReleaseRow()
{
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
    while (!lookup.Eof() && changed < limit) {
        Guarded([&] { change(lookup); return true; }, false);
        WarnIfFailed(lookup.Update(), "look-up Update");
        ++changed;
        if (!lookup.MoveNext())
            break;
    }
    lookup.Close();
    return changed;
}

bool ReaderRows::readDayRows()
{
    if (!dayRows_.empty() && ReaderConnection.Changes() == dayRowsStamp_)
        return true;
    dayRows_.clear();
    // A stored Datum is compared with the day as SQLite compares it with a
    // bound date (a real number): a number by its value, Null never. The
    // days are kept as doubles, so only rows whose Datum is Null or a number
    // a double holds exactly are kept; a table with any other Datum (text, a
    // whole number past 2^53), or with a key past 2^53, is left to the
    // statements themselves.
    db::Recordset rows;
    if (const db::Status s = rows.Open(ReaderConnection, QStringLiteral("SELECT _rowid_ AS RowKey, Datum, Typeac <> 'Stay' AS NotStay FROM Dienstplan"));
        !s) {
        WarnIfFailed(s, "day rows");
        return false;
    }
    constexpr double exact = 9007199254740992.0; // 2^53
    for (; !rows.Eof(); rows.MoveNext()) {
        const Variant key = rows.Field(QStringLiteral("RowKey"));
        const Variant stored = rows.Field(roster::col::Datum);
        const Variant notStay = rows.Field(QStringLiteral("NotStay"));
        const double day = stored.isDate() ? stored.date().serial : stored.isNumber() ? stored.number() : std::nan("");
        const bool dayKnown = stored.isNull() || std::fabs(day) < exact;
        if (!key.isNumber() || std::fabs(key.number()) >= exact || !dayKnown) {
            dayRows_.clear();
            return false;
        }
        dayRows_.push_back({qint64(key.number()), day, notStay.isNumber() && notStay.number() != 0});
    }
    rows.Close();
    std::stable_sort(dayRows_.begin(), dayRows_.end(),
                     [](const DayRow& a, const DayRow& b) { return a.key < b.key; });
    dayRowsStamp_ = ReaderConnection.Changes();
    return !dayRows_.empty();
}

std::optional<int> ReaderRows::writeKnownDayCrew(basic::Date day, bool skipStays, const QString& crew, int limit)
{
    if (!readDayRows())
        return std::nullopt;
    // The day's rows in table order up to the limit, in runs of keys with
    // no other row between them: one statement over each run's keys writes
    // it without reading rows of other days. Each keeps the day's own test.
    std::vector<std::pair<qint64, qint64>> runs;
    int found = 0;
    bool inRun = false;
    for (const DayRow& row : dayRows_) {
        if (found >= limit)
            break;
        if (row.day != day.serial || (skipStays && !row.notStay)) {
            inRun = false;
            continue;
        }
        if (inRun)
            runs.back().second = row.key;
        else
            runs.emplace_back(row.key, row.key);
        inRun = true;
        ++found;
    }
    const QString sql =
        skipStays ? QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE _rowid_ BETWEEN ? AND ? AND Datum = ? "
                                   "AND Typeac <> 'Stay'")
                  : QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE _rowid_ BETWEEN ? AND ? AND Datum = ?");
    const Variant text(crew);
    for (const auto& [first, last] : runs)
        WarnIfFailed(ReaderConnection.Execute(sql, {text, Variant(double(first)), Variant(double(last)), Variant(day)}),
                     "crew Update");
    // Crew decides no row's day: what was read still holds.
    dayRowsStamp_ = ReaderConnection.Changes();
    return found;
}

int ReaderRows::WriteDayCrew(basic::Date day, bool skipStays, const QString& crew, int limit)
{
    if (const std::optional<int> written = writeKnownDayCrew(day, skipStays, crew, limit))
        return *written;
    // An empty table, or one that could not be read so: the walk itself.
    const QString sql = skipStays ? QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac <> 'Stay'")
                                  : QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ?");
    return Walk(sql, {Variant(day)}, limit,
                [&](db::Recordset& row) { row.SetField(roster::col::Crew, Variant(crew)); });
}

void ReaderRows::SetDayCrew(basic::Date day, const QString& crew)
{
    if (writeKnownDayCrew(day, false, crew, std::numeric_limits<int>::max()))
        return;
    const db::Status s = ReaderConnection.Execute(QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ?"),
                                                  {Variant(crew), Variant(day)});
    if (!s)
        qCWarning(lcReaders, "Reader: the crew of the day was not written: %s", qPrintable(s.error()));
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
    if (sinceTurn_.elapsed() >= kEventTurnMs)
        turn();
}

void EventTurns::turn()
{
    WarnIfFailed(connection_.CommitTrans(), "CommitTrans");
    QCoreApplication::processEvents();
    WarnIfFailed(connection_.BeginTrans(), "BeginTrans");
    sinceTurn_.restart();
}

} // namespace quillfare::readers
