/*
 * Germanwings' rules are one ordered list of labelled line steps, which the grid frame tries on
 * each roster line. The steps read and change the shared state s_, and can jump by label. The A
 * steps apply to every line, and the B steps to the grid part until the legend begins. The C steps
 * then handle the legend's walks, event headers and crew lines, which are written through the
 * crew_ helper's two writers. ReadGwiRoster builds the reader from the crew code setting and
 * starts the kalender4U export only after an import that reports Imported.
 */
#include "airlines/gwi/modGWI.h"

#include "airlines/gwi/kalender4U.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::gwi {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

GwiReader::GwiReader(QString ownCode) : ownCode_(std::move(ownCode)) {}

bool IsDayLine(const QString& line)
{
    return DayNumberColumns(line);
}

bool IsFollowOnFlightLine(const QString& line)
{
    // The first two columns must match exactly, so a line beginning "LH 123" counts and "L H" does
    // not.
    const QString carrier = Col(line, 1, 2);
    return carrier == QLatin1String("LH") || carrier == QLatin1String("4U") || carrier == QLatin1String("EW");
}

std::vector<LineStep> GwiReader::Steps(GridImport& io)
{
    // Built anew with each step list. The callbacks read s_ when they are called, so a day's crew
    // goes to the roster date current at that line.
    crew_.emplace([this, &io](const QString& crew) { WriteDayCrew(io, s_.CurrentRosterDate, crew); },
                  [this, &io](const QString& crew) { WriteEventCrew(io, crew); });

    // The steps keep references to the line and the item column, never to
    // anything of this function.
    const QString& L = io.RosterLine;
    // A reference, so the conditions below see the item column that "B6 item" sets for the current
    // line.
    const int& I = s_.ItemColumn;
    // Turns an action with no result into a step that always goes on to the next step.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };

    // Labels are the dispatch's step numbers: A for every line, B for the grid
    // part (B6 is a day line's item chain), C for every line again.
    std::vector<LineStep> steps{
        SkipRuleStep(io), // A1, A2
        {"A3", [&] { return Col(L, 8, 4) == QLatin1String("CREW"); },
         run([this] { s_.OwnCrewCode = Variant(ownCode_); })},
        {"A4", [&] { return StartsWith(L, QStringLiteral("Period")); }, run([this, &L] { PeriodLine(L); })},
        {"A5", [&] { return IsDayLine(L) && Col(L, 6, 20).isEmpty(); }, run([this, &io] { GridDayHeader(io); })},
        {"A6", [&] { return StartsWith(L, QStringLiteral("The following")); }, run([this] { s_.LegendPart = true; })},
        {"A7", [this] { return s_.LegendPart; }, [] { return Flow::jump(QStringLiteral("C1")); }},

        {"B1", [&] { return StartsWithAny(L, {"Block time", "Flight time"}); },
         [this] {
             // The same line also satisfies C1, so the jump lets C1 set BlockTimeSeen and restart
             // the pass walk.
             s_.LegendPart = true;
             return Flow::jump(QStringLiteral("C1"));
         }},
        {"B2", [&] { return StartsWithAny(L, {"FlD", "Sim", "Tsp", "Dty", "Abs", "MED"}); },
         run([this, &io] { DutyListLine(io); })},
        {"B3", [&] { return Numeric(Col(L, 1, 4)); }, run([this, &io] { s_.DutyTimes.Line(io, s_.OwnCrewCode); })},
        {"B4", [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { DateHLine(); })},
        {"B5", [this, &L] { return IsHotelListDayLine(L); }, run([this, &L] { HotelListDayLine(L); })},

        {"B6", [&] { return !IsDayLine(L); }, [] { return Flow::jump(QStringLiteral("B7")); }},
        {"B6 item", {}, run([this, &L] { s_.ItemColumn = SkipBlanks(L, 6); })},
        {"B6 standby", {}, run([this, &io] { StandbyItems(io); })},
        // A simulator item is the day's one item: no positioning test after it.
        {"B6 sim", [&] { return At(L, I, QStringLiteral("SIM")) && At(L, I + 6, QStringLiteral("CK")); },
         [this, &io] {
             // The jump skips the remaining item tests and goes straight to the day line's flight
             // step.
             SimulatorCheckItem(io, s_.ItemColumn, s_.CurrentRosterDate, s_.OwnCrewCode);
             return Flow::jump(QStringLiteral("B6 flight"));
         }},
        {"B6 simcbt", [&] { return StartsWith(Trimmed(Col(L, 9, 200)), QStringLiteral("SIMCBT")); },
         [this, &io] {
             // As with the check item, the dh and leg tests are skipped.
             SimulatorDayItem(io, s_.CurrentRosterDate);
             return Flow::jump(QStringLiteral("B6 flight"));
         }},
        {"B6 dh", [&] { return At(L, I, QStringLiteral("DH")); },
         [this, &io] {
             // After a positioning item the coded-leg test is skipped.
             ReadPositioningItem(io);
             return Flow::jump(QStringLiteral("B6 flight"));
         }},
        {"B6 leg",
         [&] {
             // CodeAt gives an empty text unless one of these codes stands at the item column.
             return !CodeAt(L, I, {QStringLiteral("DRCTVL"), QStringLiteral("TAXI"), QStringLiteral("CRM"),
                                   QStringLiteral("R+S AB")})
                         .isEmpty();
         },
         run([this, &io] { ReadCodedLegItem(io); })},
        {"B6 flight", {}, run([this, &io] { DayLineFlight(io); })},

        {"B7", {}, run([this, &io] { ReadDutyCodeLine(io); })},
        {"B7 dh", [&] { return StartsWith(L, QStringLiteral("DH")); }, run([this, &io] { ReadPositioningLine(io); })},
        {"B8", {}, run([this, &io] { DayCodes(io); })},
        {"B8 standby", {}, run([this, &io] { StandbyRefinement(io); })},
        {"B9", [&] { return StartsWith(L, QStringLiteral("H")) && !s_.BlockTimeSeen; },
         run([this, &io] {
             // Hotel stays are read only before the first "Block time" or "Flight time" line, and
             // the station is the three columns at the item column.
             StayRow(io, s_.CurrentRosterDate, s_.OwnCrewCode, Col(io.RosterLine, s_.ItemColumn, 3));
         })},
        {"B9 flight", [&] { return IsFollowOnFlightLine(L); }, run([this, &io] { ReadFollowOnFlightLine(io); })},

        // C1 and C2: either line begins a new walk of the legend's days.
        {"C1", [&] { return StartsWithAny(L, {"Block time", "Flight time"}); },
         run([this] {
             // From here on B9 no longer takes "H" lines, and the legend's days are walked again
             // from the start.
             s_.BlockTimeSeen = true;
             s_.PassWalk.Restart();
         })},
        {"C3", [this, &L] { return IsEventHeader(L); }, run([this, &L] { EventHeader(L); })},
    };
    // The cockpit and cabin steps come after the event header step, so they see the duty of the
    // latest header.
    for (LineStep& step : CockpitCabinSteps(*crew_, io, QStringLiteral("C4"), QStringLiteral("C5")))
        steps.push_back(std::move(step));
    // The event crew steps come last and are labelled C6 to C8.
    for (LineStep& step : EventCrewSteps(*crew_, io, QStringLiteral("C6"), QStringLiteral("C7"), QStringLiteral("C8")))
        steps.push_back(std::move(step));
    return steps;
}

void GwiReader::NewOwnRow(GridImport& io)
{
    // The crew stays Null if no "CREW" line has been read yet.
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Crew, s_.OwnCrewCode);
}

void GwiReader::WriteEventCrew(GridImport& io, const QString& crew)
{
    // The duty "FT43" was stored under the code "AB SIM".
    if (s_.EventCode.left(4) == QLatin1String("FT43"))
        s_.EventCode = QStringLiteral("AB SIM");
    grid::WriteEventCrew(io, s_.CurrentRosterDate, s_.EventCode, crew);
}

void ReadGwiRoster()
{
    // The user's crew code is read from the settings once per import.
    GwiReader reader(settings::Setup().CrewCode());
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalender4U();
}

} // namespace quillfare::airlines::gwi
