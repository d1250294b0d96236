/*
 * Turns each line of the Condor Berlin roster printout into table rows by running an ordered list
 * of labelled steps. Each step tests the current line and then acts, either moving on to the next
 * step or jumping to a label; a step without a test acts on every line that reaches it. The steps
 * share the reader's state and the import's line by reference, so a value one step sets, such as
 * the item column, is what later steps of the same line test. ReadCibRoster starts the calendar
 * export only after a successful import.
 */
#include "airlines/cib/modCIB.h"

#include "airlines/cib/kalenderCIB.h"
#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::cib {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// Steps "9 switch" and "11" both use this test, so a "Block time" or "Flight time" line in the
// duty part is caught by the first and handled by the second.
bool IsLegendSwitch(const QString& line)
{
    return StartsWithAny(line, {"Block time", "Flight time"});
}

} // namespace

CibReader::CibReader(QString ownCode) : ownCode_(std::move(ownCode)) {}

bool IsDayLine(const QString& line)
{
    return DayNumberColumns(line);
}

// An exact, case-sensitive comparison, so "lh" or any other code gives false and no flight row is
// written from that item.
bool IsCarrier(const QString& code)
{
    return code == QLatin1String("LH") || code == QLatin1String("DE") || code == QLatin1String("EW");
}

std::vector<LineStep> CibReader::Steps(GridImport& io)
{
    // Built anew on each call, so the callbacks are bound to this import's io; they read
    // s_.CurrentDay and s_.LegendEventCode when a crew line is written, not now.
    crew_.emplace([this, &io](const QString& crew) { WriteDayCrew(io, s_.CurrentDay, crew); },
                  [this, &io](const QString& crew) { WriteEventCrew(io, s_.CurrentDay, s_.LegendEventCode, crew); });

    // The steps keep references to the line and the item column, never to
    // anything of this function.
    const QString& L = io.RosterLine;
    const int& I = s_.ItemColumn;
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };

    // Labels are the line loop's step numbers: 5 to 9 for every line, 10a to
    // 10h the duty part (10e is an item line's chain), 11 to 13 every line again.
    std::vector<LineStep> steps{
        SkipRuleStep(io), // 3, 4
        {"5", [&] { return Col(L, 8, 4) == QLatin1String("CREW"); },
         run([this] { s_.OwnCrewCode = Variant(ownCode_); })},
        {"6", [&] { return StartsWith(L, QStringLiteral("Period")); }, run([this, &io] { PeriodLine(io); })},
        {"7", [&] { return IsDayLine(L) && Col(L, 6, 20).isEmpty(); }, run([this, &io] { DutyDayHeader(io); })},
        {"8", [&] { return StartsWith(L, QStringLiteral("The following")); }, run([this] { s_.InLegendPart = true; })},
        {"9", [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("11")); }},
        {"9 switch", [&] { return IsLegendSwitch(L); },
         [this] {
             // The jump lands on step "11", whose test matches this same line, so LegendSwitch
             // still runs and restarts the walk for the legend's day headers.
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("11"));
         }},

        {"10a", [&] { return StartsWithAny(L, {"FlD", "Sim", "Tsp", "Dty", "Abs", "Sby", "MED"}); },
         // Completes the row added last, normally the day header's.
         run([&io] { io.Set(col::Typeac, Variant(basic::UCase(Col(io.RosterLine, 1, 3)))); })},
        {"10b", [&] { return Numeric(Col(L, 1, 4)); }, run([this, &io] { s_.DutyTimes.Line(io, s_.OwnCrewCode); })},
        {"10c", [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { DateHLine(); })},
        {"10d", [this, &L] { return IsDateListDayLine(L); }, run([this, &L] { WalkTo(L); })},

        {"10e", [&] { return !IsDayLine(L); }, [] { return Flow::jump(QStringLiteral("10f")); }},
        {"10e item", {}, run([this, &L] { s_.ItemColumn = SkipBlanks(L, 6); })},
        // The first form that matches is the line's item; the flight test follows each.
        {"10e sim", [&] { return At(L, I, QStringLiteral("SIM")) && At(L, I + 6, QStringLiteral("CK")); },
         [this, &io] {
             // Jumping to "10e flight" skips the remaining item forms, so a line yields one item
             // at most, while a carrier code at the item column still gives a flight row.
             SimulatorCheckItem(io, s_.ItemColumn, s_.CurrentDay, s_.OwnCrewCode);
             return Flow::jump(QStringLiteral("10e flight"));
         }},
        {"10e simcbt", [&] { return StartsWith(Trimmed(Col(L, 9, 200)), QStringLiteral("SIMCBT")); },
         [this, &io] {
             SimulatorDayItem(io, s_.CurrentDay);
             return Flow::jump(QStringLiteral("10e flight"));
         }},
        {"10e dh", [&] { return At(L, I, QStringLiteral("DH")); },
         [this, &io] {
             DeadheadItem(io);
             return Flow::jump(QStringLiteral("10e flight"));
         }},
        {"10e route",
         [&] {
             // Passes when CodeAt gives a non-empty result for one of these four codes at the item
             // column.
             return !CodeAt(L, I, {QStringLiteral("DRCTVL"), QStringLiteral("TAXI"), QStringLiteral("CRM"),
                                   QStringLiteral("R+S AB")})
                         .isEmpty();
         },
         // The code field is seven columns wide, whatever the code; no carrier.
         run([this, &io] {
             LegItemInPlace(io, s_.ItemColumn, s_.CurrentDay, s_.OwnCrewCode,
                            Trimmed(Col(io.RosterLine, s_.ItemColumn, 7)), QString());
         })},
        {"10e flight", [&] { return IsCarrier(Col(L, I, 2)); }, run([this, &io] { DayLineFlight(io); })},

        {"10f", {}, run([this, &io] { GroundDutyLine(io); })},
        {"10f dh", [&] { return StartsWith(L, QStringLiteral("DH")); },
         run([this, &io] { PositioningLine(io, s_.CurrentDay, s_.OwnCrewCode); })},
        {"10g", {}, run([this, &io] { DayCodes(io); })},
        {"10g standby", {}, run([this, &io] { StandbyRefinement(io); })},
        // The hotel's station stands at the item column the day codes found.
        {"10h", [&] { return StartsWith(L, QStringLiteral("H")); },
         run([this, &io] { StayRow(io, s_.CurrentDay, s_.OwnCrewCode, Col(io.RosterLine, s_.ItemColumn, 3)); })},
        {"10h carrier", [&] { return IsCarrier(Col(L, 1, 2)); }, run([this, &io] { CarrierLine(io); })},

        {"11", [&] { return IsLegendSwitch(L); }, run([this] { LegendSwitch(); })},
        {"12", [this, &L] { return IsLegendDayHeader(L); },
         run([this, &L] {
             // Stored before WalkTo, so once the date has advanced every crew line under this
             // header is written with this header's duty and day.
             s_.LegendEventCode = Trimmed(Col(L, 6, 70));
             WalkTo(L);
         })},
    };
    // Appended after step 12, so the crew steps are tested last on each line; they use *crew_,
    // which must be emplaced first.
    for (LineStep& step : CockpitCabinSteps(*crew_, io, QStringLiteral("13 cockpit"), QStringLiteral("13 cabin")))
        steps.push_back(std::move(step));
    for (LineStep& step : EventCrewSteps(*crew_, io, QStringLiteral("13 event"), QStringLiteral("13 window"),
                                         QStringLiteral("13 window over")))
        steps.push_back(std::move(step));
    return steps;
}

void CibReader::NewOwnRow(GridImport& io)
{
    // The row takes the current day even while it is still empty, and the crew code stays Null
    // until a "CREW" line has set it.
    io.NewRow(s_.CurrentDay);
    io.Set(col::Crew, s_.OwnCrewCode);
}

void ReadCibRoster()
{
    CibReader reader(settings::Setup().CrewCode());
    // Only an Imported outcome starts the export; the export's outcome is not used here.
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderCIB();
}

} // namespace quillfare::airlines::cib
