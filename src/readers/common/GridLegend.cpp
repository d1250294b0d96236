/*
 * Completes roster rows from lines that follow a day header instead of opening items of their own.
 * A duty list line sets Typeac, and its start and end time lines close the row. A hotel legend
 * entry stays open for one more line; once closed, its text goes into the stay rows whose Dep
 * holds its key. Crew lines write names into the day's saved rows, and a cabin line is joined to
 * the cockpit names held before it. Each object keeps its flags and held text between lines, so
 * its calls must come in line order.
 */
#include "readers/common/GridLegend.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::readers::grid {

namespace col = roster::col;

using basic::Date;
using basic::Variant;

namespace {

QString textOf(const Variant& v)
{
    return v.isText() ? v.text() : QString();
}

} // namespace

bool IsOwnCrewLine(const QString& line, const QString& ownCode)
{
    return Col(line, 8, 4) == QLatin1String("CREW") && Col(line, 13, 3) == ownCode;
}

bool DutyListLines::IsDutyListLine(const QString& line) const
{
    return !CodeAt(line, 1, words_).isEmpty();
}

void DutyListLines::DutyListLine(GridImport& io) const
{
    // Only the first three columns are kept, so a longer word is cut: "Reserve" gives Typeac
    // "RES".
    io.Set(col::Typeac, Variant(basic::UCase(Trimmed(Col(io.RosterLine, 1, 3)))));
}

void DutyListLines::TimeLines(GridImport& io, const std::optional<Date>& day, const Variant& ownCrewCode)
{
    const QString& L = io.RosterLine;
    // An end time needs four numeric columns from column 1 and a start already read. Any other
    // line may still be a start time below.
    if (Numeric(Col(L, 1, 4)) && startTimeRead_) {
        const Variant typeac = io.Get(col::Typeac);
        if (typeac.isText() && typeac.text() == QLatin1String("X"))
            io.Set(col::Datum, Variant(basic::DateAdd(QStringLiteral("d"), 1, day.value_or(Date()))));
        io.SetTime(col::On, TimeOf(Col(L, 1, 2), Col(L, 3, 2)));
        io.Set(col::Crew, ownCrewCode);
        io.SaveRow();
        // Cleared so that the next duty's start is taken. "0800" and then "1600" give Off 08:00,
        // On 16:00 and one saved row.
        startTimeRead_ = false;
        return;
    }
    // The start time may stand indented: it is read where the test found it.
    const QString t = Trimmed(L);
    // While a start waits for its end, no later start replaces it.
    if (Numeric(Col(t, 1, 2)) && Numeric(Col(t, 3, 2)) && !startTimeRead_) {
        io.SetTime(col::Off, TimeOf(Col(t, 1, 2), Col(t, 3, 2)));
        startTimeRead_ = true;
    }
}

void HotelLegend::Line(GridImport& io, const std::optional<Date>& day, bool legendDays)
{
    const QString& L = io.RosterLine;
    const bool hotelLine = StartsWith(L, QStringLiteral("H")) && legendDays;
    // A new "H" line while an entry is open saves and closes that entry first, so the third block
    // then opens the new one.
    if (hotelLine && pending_) {
        io.SaveRow();
        Close(io);
    }
    // Reached only when the entry was not just closed above. The one line after an "H" line, blank
    // or not, is taken as its continuation.
    if (pending_) {
        // The line after a legend line continues its text.
        io.Set(col::Crew, Variant(textOf(io.Get(col::Crew)) + QLatin1Char(' ') + Compacted(Trimmed(L))));
        io.SaveRow();
        Close(io);
    }
    if (hotelLine && !pending_) {
        pending_ = true;
        io.NewRow(day);
        io.Set(col::Typeac, Variant(Col(Trimmed(L), 1, 2)));
        io.Set(col::Crew, Variant(Compacted(Trimmed(L))));
    }
}

void HotelLegend::AtEnd(GridImport& io)
{
    if (!pending_)
        return;
    io.SaveRow();
    Close(io);
}

// The stays of the legend row's key get its text.
void HotelLegend::Close(GridImport& io)
{
    pending_ = false;
    const Variant key = io.Get(col::Typeac);
    const Variant text = io.Get(col::Crew);
    // Stays carry the key in Dep, so the rows with that Dep get the entry's Crew text, at most
    // LegendWalkLimit of them.
    io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Dep = ?"), {key}, LegendWalkLimit,
            [&](db::Recordset& row) { row.SetField(col::Crew, text); });
}

void DayCrewLines::Line(GridImport& io, const std::optional<Date>& day)
{
    const QString& L = io.RosterLine;
    auto walk = [&](const QString& crew, bool isCockpit) {
        // The cockpit names are held only when their write changed at least one row.
        if (io.WriteDayCrew(day.value_or(Date()), true, crew, LegendWalkLimit) > 0 && isCockpit)
            cockpitText_ = crew;
    };
    const QString comma = QStringLiteral(", ");
    if (Col(L, 1, 8) == QLatin1String("cockpit:") && BlankAt(L, 9))
        walk(form_.cockpitNames(L), true);
    if (Col(L, 1, 6) == QLatin1String("cabin:") && BlankAt(L, form_.cabinBlankColumn)) {
        walk(cockpitText_ + comma + Trimmed(Col(L, 7, 500)), false);
        cockpitText_.clear();
    }
    if (Col(L, 1, 13) == QLatin1String("cockpit crew:"))
        walk(Col(L, 15, 3) + comma + Col(L, 20, 3), true);
    if (Col(L, 1, 11) == QLatin1String("cabin crew:")) {
        walk(cockpitText_ + comma + Trimmed(Col(L, 20, 500)), false);
        cockpitText_.clear();
    }
}

} // namespace quillfare::readers::grid
