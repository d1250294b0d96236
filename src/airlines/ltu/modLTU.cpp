/*
 * The LTU PDF roster reader's line dispatch: Steps builds an ordered list of labelled tests and
 * actions that each roster line is run against, all sharing the reader's state s_ (period, current
 * date, legend flags, own crew code). Lines go through the duty part (steps 9 to 16) until "The
 * following" or "Flight time" sets InLegendPart. From then on, step 7 jumps every line to "19",
 * where the hotel legend and day-crew readers take over. ReadLtuPdfRoster builds the reader from
 * the crew-code setting, runs the grid import and starts the LTU calendar export only when the
 * import reports Imported.
 */
#include "airlines/ltu/modLTU.h"

#include "airlines/ltu/kalender.h"
#include "platform/basic/Basic.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridItems.h"
#include "readers/common/GridText.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::ltu {

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

namespace {

// The Period line as printed: days at 9 and 19, months at 11 and 21, years
// at 14 and 24; the printout writes March as "Mrz" or "Mar".
PeriodLayout ltuPeriod()
{
    PeriodLayout layout{false, 9, 11, 14, 19, 21, 24};
    layout.mrz = true;
    return layout;
}

// The Tyrolean duty words without "Off".
QStringList dutyWords()
{
    return {QStringLiteral("FlD"), QStringLiteral("Sim"), QStringLiteral("Tsp"), QStringLiteral("Abs"),
            QStringLiteral("Sby"), QStringLiteral("MED"), QStringLiteral("X")};
}

// A cockpit line prints two codes, at columns 10 and 15.
QString cockpitCodes(const QString& line)
{
    // Joins the two three-character fields with a comma; codes "ABC" at column 10 and "DEF" at
    // column 15 give "ABC, DEF".
    return Col(line, 10, 3) + QStringLiteral(", ") + Col(line, 15, 3);
}

} // namespace

void ParsePeriodMonths(const QString& line, std::int16_t& StartMonth, std::int16_t& EndMonth)
{
    grid::ParsePeriodMonths(line, StartMonth, EndMonth, ltuPeriod());
}

bool IsLtuDayLine(const QString& line)
{
    // A weekday alone is not enough: columns 4 and 5 must also hold a number, so a line starting
    // with a weekday and then "12" counts as a day line.
    return BeginsWithWeekday(line) && Numeric(Col(line, 4, 2));
}

LtuPdfReader::LtuPdfReader(QString ownCode)
    : ownCode_(std::move(ownCode)), dutyList_(dutyWords()), dayCrew_({&cockpitCodes, 8})
{
}

std::vector<LineStep> LtuPdfReader::Steps(GridImport& io)
{
    const QString& L = io.RosterLine;
    // Wraps an action that returns nothing so that it always continues with the next step; only
    // steps 7 and 8 choose where control goes.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // Labels are the dispatch step numbers; steps 9 to 18 are the duty part.
    return {
        SkipRuleStep(io),
        {QStringLiteral("3"), [this, &L] { return IsOwnCrewLine(L, ownCode_); },
         run([this, &L] { s_.OwnCrewCode = Variant(Col(L, 13, 3)); })},
        {QStringLiteral("4"), [&] { return StartsWith(L, QStringLiteral("Period")); },
         run([this, &L] { PeriodLine(L); })},
        {QStringLiteral("5"),
         [this, &L] {
             // A day-grid header has nothing in columns 6 to 25 after the weekday. It is taken
             // only before a second Period line and outside the legend's day mode.
             return BeginsWithWeekday(L) && Col(L, 6, 20).isEmpty() && !s_.SecondPeriodSeen && !s_.LegendDayMode;
         },
         run([this, &io] { s_.DayGridHeader(io, "ReadLtuPdfRoster"); })},
        {QStringLiteral("6"), [&] { return StartsWith(L, QStringLiteral("The following")); },
         run([this] { s_.InLegendPart = true; })},
        {QStringLiteral("7"), [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("19")); }},
        {QStringLiteral("8"), [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         [this] {
             // Setting InLegendPart before the jump makes step 7 send every later line to "19" as
             // well.
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("19"));
         }},
        {QStringLiteral("9"), [this, &L] { return dutyList_.IsDutyListLine(L) && !s_.SecondPeriodSeen; },
         run([this, &io] { dutyList_.DutyListLine(io); })},
        {QStringLiteral("10"), [this] { return !s_.SecondPeriodSeen; },
         run([this, &io] { dutyList_.TimeLines(io, s_.CurrentRosterDate, s_.OwnCrewCode); })},
        {QStringLiteral("11"), [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { s_.DateHLine(); })},
        {QStringLiteral("12"),
         [this, &L] { return IsDayListHeader(L) && s_.DayListMode && !s_.SecondPeriodSeen; },
         run([this, &L] { s_.DateFromDayNumber(L, true); })},
        {QStringLiteral("13"), [&] { return IsLtuDayLine(io.LineAsRead); }, run([this, &io] { DayLineItems(io); })},
        {QStringLiteral("14"), [&] { return IsLtuCodeLine(io.LineAsRead); },
         run([this, &io] { CodeLineRow(io, s_.CurrentRosterDate, s_.OwnCrewCode, /*routeMarker=*/false); })},
        {QStringLiteral("15"), [&] { return StartsWith(io.LineAsRead, QStringLiteral("DH")); },
         run([this, &io] { grid::PositioningLine(io, s_.CurrentRosterDate, s_.OwnCrewCode, NumberForm{4, 2, 0}); })},
        {QStringLiteral("16"), {}, run([this, &io] { ItemColumnTests(io); })},
        {QStringLiteral("19"), [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         run([this] {
             // From here on, legend day headers (step 21) set the date, and the month walk starts
             // over for the legend's day numbers.
             s_.LegendDayMode = true;
             s_.Months.Restart();
         })},
        {QStringLiteral("20"), {}, run([this, &io] { hotelLegend_.Line(io, s_.CurrentRosterDate, s_.LegendDayMode); })},
        {QStringLiteral("21"), [this, &L] { return IsLegendDayHeader(L) && s_.LegendDayMode; },
         run([this, &L] { s_.DateFromDayNumber(L, false); })},
        {QStringLiteral("22"), {}, run([this, &io] { dayCrew_.Line(io, s_.CurrentRosterDate); })},
    };
}

void LtuPdfReader::AtEnd(GridImport& io)
{
    // An open hotel legend entry still gives its stays the hotel text.
    hotelLegend_.AtEnd(io);
}

void LtuPdfReader::PeriodLine(const QString& line)
{
    s_.PeriodLineRead();
    // The line stays as printed; the roster day is set by the date lines only.
    ReadPeriodLine(line, s_.Period, ltuPeriod());
}

void ReadLtuPdfRoster()
{
    // The crew code comes from the setup, so IsOwnCrewLine (step 3) compares each crew line
    // against the user's own code.
    LtuPdfReader reader(settings::Setup().CrewCode());
    // The export starts only after a completed import; any other outcome leaves the calendar
    // untouched, and the export's own outcome is not used here.
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalender();
}

} // namespace quillfare::airlines::ltu
