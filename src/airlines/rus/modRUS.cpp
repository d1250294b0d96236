/*
 * Drives the Cirrus grid import. RusReader gives the grid frame numbered line steps, keeping its
 * state in s_ and handing the duty list, hotel legend and day crew lines to helper objects. The
 * early rules read the own crew code, the period and lone day headers. Rules 9 to 16 file grid and
 * list items under the current date. Once a "The following" or "Flight time" line sets the legend
 * flag, rule 7 or 8 jumps every later line to rule 17, so only the legend rules see it.
 * ReadRusRoster builds the reader from the settings and starts the export only after a full
 * import.
 */
#include "airlines/rus/modRUS.h"

#include "airlines/rus/kalenderRUS.h"
#include "readers/common/GridText.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::rus {

using namespace readers;
using namespace readers::grid;

namespace {

// "Off" is no duty word of the Cirrus list.
QStringList dutyWords()
{
    return {QStringLiteral("FlD"), QStringLiteral("Sim"), QStringLiteral("Tsp"), QStringLiteral("Abs"),
            QStringLiteral("Sby"), QStringLiteral("MED"), QStringLiteral("X")};
}

// A cockpit line gives its names as printed, with the blank before them.
QString cockpitNames(const QString& line)
{
    return Col(line, 9, 100);
}

} // namespace

RusReader::RusReader(QString ownCode, QString aircraftType1)
    : ownCode_(std::move(ownCode)), typeLength_(int(aircraftType1.size())), dutyList_(dutyWords()),
      // The cabin line's blank is looked for one column after the colon's.
      dayCrew_({&cockpitNames, 8})
{
}

std::vector<LineStep> RusReader::Steps(GridImport& io)
{
    const QString& L = io.RosterLine;
    // Turns an action into a step body that runs it and then returns Flow::next(), for the rules
    // whose match should not end the line's walk.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // Labels are the rule numbers; rules 9 to 16 are the grid and list part,
    // passed over from the legend part on.
    return {
        SkipRuleStep(io),
        {QStringLiteral("3"), [this, &L] { return IsOwnCrewLine(L, ownCode_); },
         run([this, &L] { s_.OwnCrewCode = basic::Variant(Col(L, 13, 3)); })},
        {QStringLiteral("4"), [&] { return StartsWith(L, QStringLiteral("Period")); }, run([this, &L] { PeriodLine(L); })},
        {QStringLiteral("5"), [this, &L] { return IsDayHeaderAlone(L); }, run([this, &io] { DayHeaderAlone(io); })},
        {QStringLiteral("6"), [&] { return StartsWith(L, QStringLiteral("The following")); },
         run([this] { s_.InLegendPart = true; })},
        {QStringLiteral("7"), [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("17")); }},
        {QStringLiteral("8"), [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         [this] {
             // Sets the flag as well, so the lines after this one take rule 7's jump even though
             // they are no "Flight time" lines.
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("17"));
         }},
        {QStringLiteral("9"),
         [this, &L] { return dutyList_.IsDutyListLine(L) && !s_.SecondPeriodSeen && !s_.DayUnread; },
         run([this, &io] { dutyList_.DutyListLine(io); })},
        {QStringLiteral("10"), [this] { return !s_.SecondPeriodSeen && !s_.DayUnread; },
         run([this, &io] { dutyList_.TimeLines(io, s_.CurrentRosterDate, s_.OwnCrewCode); })},
        {QStringLiteral("11"), [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { DateHLine(); })},
        {QStringLiteral("12"), [this, &L] { return IsListHeader(L); },
         run([this, &L] { SetDateFromDayNumber(L, true); })},
        {QStringLiteral("13"), [this, &L] { return DayNumberColumns(L) && !s_.DayUnread; },
         run([this, &io] { DayLineItems(io); })},
        {QStringLiteral("14"), [this, &io] { return IsCodeLine(io); }, run([this, &io] { CodeLine(io); })},
        {QStringLiteral("15"), [this, &io] { return IsPositioningLine(io); },
         run([this, &io] { PositioningLine(io); })},
        {QStringLiteral("16"), [this] { return !s_.DayUnread; }, run([this, &io] { ItemGroup(io); })},
        {QStringLiteral("17"), [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         run([this] {
             // Rule 17 matches the "Flight time" line the jump lands on. The legend day headers
             // are dated from here with a fresh month walk, and DayUnread is cleared so a bad grid
             // header does not block rule 20.
             s_.LegendDays = LegendDayMode::Legend;
             s_.Months.Restart();
             s_.DayUnread = false;
         })},
        {QStringLiteral("18"), {},
         run([this, &io] {
             // Rule 18 has no condition, so every legend-part line reaches the hotel legend. The
             // last argument tells it whether the legend days have begun.
             hotelLegend_.Line(io, s_.CurrentRosterDate, s_.LegendDays == LegendDayMode::Legend);
         })},
        {QStringLiteral("19"), [this, &L] { return IsLegendDayHeader(L); },
         run([this, &L] { SetDateFromDayNumber(L, false); })},
        {QStringLiteral("20"), [this] { return !s_.DayUnread; },
         run([this, &io] { dayCrew_.Line(io, s_.CurrentRosterDate); })},
    };
}

void RusReader::AtEnd(GridImport& io)
{
    // An open hotel legend entry still gives its stays the hotel text.
    hotelLegend_.AtEnd(io);
}

void ParsePeriodMonths(const QString& line, std::int16_t& StartMonth, std::int16_t& EndMonth)
{
    // The same layout PeriodLine passes to ReadPeriodLine, so both read the same columns.
    grid::ParsePeriodMonths(line, StartMonth, EndMonth, PeriodLayout{false, 9, 11, 14, 19, 21, 24});
}

void ReadRusRoster()
{
    // The own crew code is the crew-code setting; Text18's length bounds a flight's aircraft type.
    RusReader reader(settings::Setup().CrewCode(), settings::Setup().Text18);
    // Any outcome other than Imported skips the export.
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderRUS();
}

} // namespace quillfare::airlines::rus
