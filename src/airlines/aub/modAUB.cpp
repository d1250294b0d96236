/*
 * Reads an Augsburg Airways grid roster and, only when the import succeeds, starts the AUB
 * calendar export. AubReader::Steps hands the grid frame an ordered list of labelled steps, each
 * with an optional test and an action that returns a Flow: go to the next step, jump to a label,
 * or end the line. The steps share the AubState s_, whose flags (InLegendPart, LegendDayMode,
 * SecondPeriodSeen) switch between the duty part and the legend part. They also share the line
 * readers dutyList_, hotelLegend_ and dayCrew_. AtEnd runs after the lines to close an open hotel
 * legend entry.
 */
#include "airlines/aub/modAUB.h"

#include "airlines/aub/kalenderAUB.h"
#include "platform/basic/Basic.h"
#include "platform/log/Log.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridItems.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::aub {

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

namespace {

// The Tyrolean duty words without "Off".
QStringList dutyWords()
{
    // Handed to dutyList_ in the constructor.
    return {QStringLiteral("FlD"), QStringLiteral("Sim"), QStringLiteral("Tsp"), QStringLiteral("Abs"),
            QStringLiteral("Sby"), QStringLiteral("MED"), QStringLiteral("X")};
}

// A cockpit line prints two codes, at columns 10 and 15.
QString cockpitCodes(const QString& line)
{
    // The two three-character fields are joined with ", "; dayCrew_ uses this function for its
    // crew text.
    return Col(line, 10, 3) + QStringLiteral(", ") + Col(line, 15, 3);
}

} // namespace

bool IsAubDayLine(const QString& line)
{
    // "Mon 1" has no day that dates it: its items would go under the day before.
    return BeginsWithWeekday(line) && Numeric(Col(line, 4, 2)) && !BlankAt(line, 4);
}

// ownCode_ is kept for step 3, which recognises the user's own crew line by it.
AubReader::AubReader(QString ownCode)
    : ownCode_(std::move(ownCode)), dutyList_(dutyWords()), dayCrew_({&cockpitCodes, 8})
{
}

std::vector<LineStep> AubReader::Steps(GridImport& io)
{
    // L refers to io.RosterLine, so each test and action reads the line current when it runs, not
    // when the steps are built; io must outlive the returned steps.
    const QString& L = io.RosterLine;
    // Wraps an action that returns nothing so that it always continues with the next step.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // Labels are the dispatch step numbers; steps 9 to 17 are the duty part.
    return {
        SkipRuleStep(io),
        {QStringLiteral("3"), [this, &L] { return IsOwnCrewLine(L, ownCode_); },
         run([this, &L] { s_.OwnCrewCode = Variant(Col(L, 13, 3)); })},
        {QStringLiteral("4"), [&] { return StartsWith(L, QStringLiteral("Period")); },
         run([this, &io] { PeriodLine(io); })},
        {QStringLiteral("5"),
         [this, &L] {
             // A day grid header counts only before a second Period line and outside the legend's
             // day mode.
             return BeginsWithWeekday(L) && Col(L, 6, 20).isEmpty() && !s_.SecondPeriodSeen && !s_.LegendDayMode;
         },
         run([this, &io] { s_.DayGridHeader(io, "ReadAubRoster"); })},
        {QStringLiteral("6"), [&] { return StartsWith(L, QStringLiteral("The following")); },
         run([this] { s_.InLegendPart = true; })},
        {QStringLiteral("7"), [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("18")); }},
        {QStringLiteral("8"), [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         [this] {
             // The first "Flight time" line sets the legend part and jumps to step 18, which tests
             // the same line again and so also switches on LegendDayMode.
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("18"));
         }},
        {QStringLiteral("9"), [this, &L] { return dutyList_.IsDutyListLine(L) && !s_.SecondPeriodSeen; },
         run([this, &io] { dutyList_.DutyListLine(io); })},
        {QStringLiteral("10"), [this] { return !s_.SecondPeriodSeen; },
         run([this, &io] { dutyList_.TimeLines(io, s_.CurrentRosterDate, s_.OwnCrewCode); })},
        {QStringLiteral("12"), [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { s_.DateHLine(); })},
        {QStringLiteral("13"),
         [this, &L] { return IsDayListHeader(L) && s_.DayListMode && !s_.SecondPeriodSeen; },
         run([this, &L] { s_.DateFromDayNumber(L, true); })},
        {QStringLiteral("14"), [&] { return IsAubDayLine(io.LineAsRead); },
         [this, &io] { return DayLineItems(io) ? Flow::next() : Flow::endLine(); }},
        {QStringLiteral("15"), [&] { return IsAubCodeLine(io.LineAsRead); },
         run([this, &io] { CodeLineRow(io, s_.CurrentRosterDate, s_.OwnCrewCode, /*routeMarker=*/true); })},
        {QStringLiteral("16"), [&] { return StartsWith(io.LineAsRead, QStringLiteral("DH")); },
         run([this, &io] { grid::PositioningLine(io, s_.CurrentRosterDate, s_.OwnCrewCode, NumberForm{4, 2, 0}); })},
        {QStringLiteral("17"), {}, run([this, &io] { ItemColumnTests(io); })},
        {QStringLiteral("18"), [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         run([this] {
             // From here on, only the legend day headers of step 18e date the lines, and the month
             // walk starts over for them.
             s_.LegendDayMode = true;
             s_.Months.Restart();
         })},
        {QStringLiteral("18b"), {},
         run([this, &io] { hotelLegend_.Line(io, s_.CurrentRosterDate, s_.LegendDayMode); })},
        {QStringLiteral("18e"),
         [this, &L] { return IsLegendDayHeader(L) && BeginsWithWeekday(L) && s_.LegendDayMode; },
         run([this, &L] { s_.DateFromDayNumber(L, false); })},
        {QStringLiteral("18f"), {}, run([this, &io] { dayCrew_.Line(io, s_.CurrentRosterDate); })},
    };
}

void AubReader::AtEnd(GridImport& io)
{
    // An open hotel legend entry still gives its stays the hotel text.
    hotelLegend_.AtEnd(io);
}

void AubReader::PeriodLine(GridImport& io)
{
    s_.PeriodLineRead();
    // The later steps see the "Period" line without its blanks; the roster
    // day is set by the date lines only.
    TakePeriodLine(io.RosterLine, s_.Period);
}

void ReadAubRoster()
{
    // Each call builds a fresh reader from the current crew code setting, so nothing from an
    // earlier import carries over.
    AubReader reader(settings::Setup().CrewCode());
    // Any outcome other than Imported ends here without an export.
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderAUB();
}

} // namespace quillfare::airlines::aub
