/*
 * Builds the Contact Air reader's line steps and runs the import. `Steps` wires a crew-line
 * collector whose rows land on the current roster date or on a block's own day. It then lists the
 * label-keyed handlers in the order each line meets them: the day-line handlers run only when
 * "7.3" does not jump to "7.4", and the item-line handlers always run. The shared event-block and
 * cockpit/cabin steps go at the end. `ReadKisRoster` runs the calendar export only after an import
 * that reports `Imported`.
 */
#include "airlines/kis/modKIS.h"

#include "airlines/kis/kalenderKIS.h"
#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::kis {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

KisReader::KisReader(QString ownCode) : ownCode_(std::move(ownCode)) {}

bool IsDayItemLine(const QString& line)
{
    // A day line is decided wholly by the shared day-number column test.
    return DayNumberColumns(line);
}

std::vector<LineStep> KisReader::Steps(GridImport& io)
{
    // The collector and its callbacks hold `io` and `this` by reference, so both must outlive the
    // returned steps. Before any Period line there is no roster date, and crew rows get a default
    // `Date`.
    crew_.emplace([this, &io](const QString& crew) {
        WriteDayCrewRows(io, s_.CurrentRosterDate.value_or(basic::Date()), crew);
    });
    crew_->SetBlockWriter([&io](basic::Date day, const QString& crew) { WriteDayCrewRows(io, day, crew); });

    const QString& L = io.RosterLine;
    // Turns a handler that returns nothing into an action that always goes on to the next step.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // Labels are the loop's step numbers: 7 is the duty part, 8 the legend
    // and crew part.
    std::vector<LineStep> steps{
        SkipRuleStep(io),
        {"3", [&] { return Col(L, 8, 4) == QLatin1String("CREW"); }, run([this, &L] { CrewCodeLine(L); })},
        {"4", [&] { return StartsWith(L, QStringLiteral("Period")); }, run([this, &io] { PeriodLine(io); })},
        {"5", [this, &L] { return IsDayHeader(L); }, run([this, &io] { DayHeader(io); })},
        {"6", [&] { return StartsWith(L, QStringLiteral("The following")); }, run([this] { s_.InLegendPart = true; })},
        {"6 legend", [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("8")); }},
        {"6 flight time", [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         [this] {
             // Skips the duty and item steps. The "8" step tests the same "Flight time" text, and
             // it is the one that starts the legend day mode.
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("8"));
         }},
        {"7.1", [this, &L] { return IsDutyListLine(L); },
         run([&io] { io.Set(col::Typeac, Variant(basic::UCase(Trimmed(Col(io.RosterLine, 1, 3))))); })},
        {"7.1 times", {}, run([this, &io] { TimeLines(io); })},
        {"7.2", [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { DateHLine(); })},
        {"7.2 list", [this, &L] { return IsHotelListDayLine(L); }, run([this, &L] { SetDateFromDayNumber(L, true); })},

        {"7.3", [&] { return !IsDayItemLine(L); }, [] { return Flow::jump(QStringLiteral("7.4")); }},
        {"7.3 chain", {}, run([this, &io] {
             // Day-line items are read from the first non-blank at or after column 6.
             s_.ItemStart = SkipBlanks(io.RosterLine, 6);
             SimulatorChain(io);
         })},
        {"7.3 transport", {}, run([this, &io] { ParseDayLineTransportItems(io); })},
        {"7.3 ground", {}, run([this, &io] { GroundDutyLists(io); })},
        {"7.3 flight", {}, run([this, &io] { ParseDayLineFlight(io); })},

        {"7.4", {}, run([this, &io] { ItemLineCodeBlock(io); })},
        {"7.4 dh", {}, run([this, &io] { ItemLinePositioning(io); })},
        {"7.4 codes", {}, run([this, &io] { ParseDayCodes(io); })},
        {"7.4 SBS", {}, run([this, &io] { RefineStandbyRow(io, QStringLiteral("SBS")); })},
        {"7.4 SBL", {}, run([this, &io] { RefineStandbyRow(io, QStringLiteral("SBL")); })},
        {"7.4 hotel", {}, run([this, &io] { ParseHotelItem(io); })},
        {"7.4 flight", {}, run([this, &io] { ParseItemLineFlight(io); })},

        {"8", [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         run([this] {
             s_.LegendDayMode = true;
             // Legend day numbers begin a fresh month walk, separate from the one the duty part
             // used.
             s_.Months.Restart();
         })},
        {"8 day", [this, &L] { return IsLegendDayLine(L); },
         run([this, &io] {
             SetDateFromDayNumber(io.RosterLine, false);
             // Each legend day line closes the event block gathered under the previous date.
             crew_->FlushEventBlock(io.LineNumberAfterRead);
         })},
    };
    const auto blockSteps = EventBlockSteps(
        *crew_, io, [this] { return s_.CurrentRosterDate.value_or(basic::Date()); }, QStringLiteral("8 short"),
        QStringLiteral("8 block"), QStringLiteral("8 event"));
    // The short-event step goes before the cockpit/cabin steps, and the block and event steps go
    // after them.
    steps.push_back(blockSteps[0]);
    for (LineStep& step : CockpitCabinSteps(*crew_, io, QStringLiteral("8 cockpit"), QStringLiteral("8 cabin")))
        steps.push_back(std::move(step));
    steps.push_back(blockSteps[1]);
    steps.push_back(blockSteps[2]);
    return steps;
}

void KisReader::NewOwnRow(GridImport& io)
{
    io.NewRow(s_.CurrentRosterDate);
    // Stays Null until a "CREW" line shows the user's own code.
    io.Set(col::Crew, s_.OwnCrewCode);
}

void ReadKisRoster()
{
    KisReader reader(settings::Setup().CrewCode());
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderKIS();
}

} // namespace quillfare::airlines::kis
