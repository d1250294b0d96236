/*
 * Reads the Tyrolean roster printout line by line through the grid import, which runs an ordered
 * list of labelled steps on each line: a step whose test holds runs its action, and the returned
 * Flow either goes on to the next step or jumps ahead by label. All steps share the reader state
 * `s_` (period, current date, month walk, legend flags, own crew code) and the duty-list,
 * hotel-legend and day-crew helpers. Steps earlier in the list can rewrite `io.RosterLine`, which
 * changes what later steps in the list test. ReadTyrRoster starts the calendar export only after a
 * successful import.
 */
#include "airlines/tyr/modTYR.h"

#include "airlines/tyr/kalenderTYR.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::tyr {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;

namespace {

// "Off" is a duty word of the Tyrolean list too.
QStringList dutyWords()
{
    return {QStringLiteral("FlD"), QStringLiteral("Sim"), QStringLiteral("Tsp"), QStringLiteral("Abs"),
            QStringLiteral("Sby"), QStringLiteral("MED"), QStringLiteral("Off"), QStringLiteral("X")};
}

// A cockpit line prints three codes, at columns 10, 15 and 20.
QString cockpitCodes(const QString& line)
{
    const QString comma = QStringLiteral(", ");
    // Each field is three characters at a fixed column, so a line yields the form "ABC, DEF, GHI"
    // even when a field is blank.
    return Col(line, 10, 3) + comma + Col(line, 15, 3) + comma + Col(line, 20, 3);
}

} // namespace

TyrReader::TyrReader(QString ownCode)
    : ownCode_(std::move(ownCode)), dutyList_(dutyWords()), dayCrew_({&cockpitCodes, 7})
{
}

std::vector<LineStep> TyrReader::Steps(GridImport& io)
{
    const QString& L = io.RosterLine;
    // Wraps an action that returns nothing so that it always continues with the next step; only
    // steps 5 and 6 return a jump instead.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // Labels are the dispatch step numbers; steps 7 to 12c are the duty part.
    return {
        SkipRuleStep(io),
        {QStringLiteral("1"), [this, &L] { return IsOwnCrewLine(L, ownCode_); },
         run([this, &L] { s_.OwnCrewCode = basic::Variant(Col(L, 13, 3)); })},
        {QStringLiteral("2"), [&] { return StartsWith(L, QStringLiteral("Period")); },
         run([this, &io] { PeriodLine(io); })},
        {QStringLiteral("3"), [this, &L] { return IsDayHeader(L); }, run([this, &io] { DayHeader(io); })},
        {QStringLiteral("4"), [&] { return StartsWith(L, QStringLiteral("The following")); },
         run([this] { s_.InLegendPart = true; })},
        {QStringLiteral("5"), [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("13")); }},
        {QStringLiteral("6"), [&] { return Col(L, 1, 11) == QLatin1String("Flight time"); },
         [this] {
             // Sets the legend flag as well, so step 5 sends every following line straight to step
             // 13 and the duty steps 7 to 12c are skipped.
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("13"));
         }},
        {QStringLiteral("7"), [this, &L] { return dutyList_.IsDutyListLine(L) && !s_.SecondPeriodSeen; },
         run([this, &io] { dutyList_.DutyListLine(io); })},
        {QStringLiteral("8"), [this] { return !s_.SecondPeriodSeen; },
         run([this, &io] { dutyList_.TimeLines(io, s_.CurrentRosterDate, s_.OwnCrewCode); })},
        {QStringLiteral("9"), [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { DateHLine(); })},
        {QStringLiteral("10"), [this, &L] { return IsWeekdayLine(L); }, run([this, &io] { WeekdayLine(io); })},
        {QStringLiteral("11"), [&] { return DayNumberColumns(L); },
         run([this, &io] { DayLineItems(io); })},
        {QStringLiteral("12a"), [this, &io] { return IsCodeLine(io); }, run([this, &io] { CodeLine(io); })},
        {QStringLiteral("12b"), [this, &io] { return IsPositioningLine(io); }, run([this, &io] { PositioningLine(io); })},
        {QStringLiteral("12c"), {}, run([this, &io] { ItemColumnTests(io); })},
        {QStringLiteral("13"), [&] { return Col(L, 1, 11) == QLatin1String("Flight time"); },
         run([this] {
             // Step 15 dates legend day lines only in this mode. The month walk restarts so those
             // day numbers are not counted on from the duty part's last date.
             s_.LegendDays = LegendDayMode::Legend;
             s_.Months.Restart();
         })},
        {QStringLiteral("14"), {},
         run([this, &io] { hotelLegend_.Line(io, s_.CurrentRosterDate, s_.LegendDays == LegendDayMode::Legend); })},
        {QStringLiteral("15"), [this, &L] { return IsLegendDayLine(L); }, run([this, &io] { LegendDayLine(io); })},
        {QStringLiteral("16"), {}, run([this, &io] { dayCrew_.Line(io, s_.CurrentRosterDate); })},
    };
}

void TyrReader::AtEnd(GridImport& io)
{
    // An open hotel legend entry still gives its stays the hotel text.
    hotelLegend_.AtEnd(io);
}

void TyrReader::SetRouteToken(GridImport& io, const QString& token)
{
    // Replacing the line with the token marks it as rewritten, so steps 12a and 12b do not take it
    // as a code or "DH" line afterwards.
    io.RosterLine = token;
}

void TyrReader::SetLeg(GridImport& io, const QString& number, const readers::grid::Route& route, bool takeType)
{
    io.Set(col::No, basic::Variant(number));
    SetRouteToken(io, route.token);
    io.SetLeg(route.dep, route.dest, route.off, route.on);
    if (takeType)
        io.Set(col::Typeac, basic::Variant(route.type));
}

void ReadTyrRoster()
{
    // Without an Imported outcome the table is not exported.
    TyrReader reader(settings::Setup().CrewCode());
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderTYR();
}

} // namespace quillfare::airlines::tyr
