/*
 * Sets up the Eurowings chain of line steps that the grid frame runs on each roster line, and the
 * entry procedure that runs the import and then the calendar export. Each step is a label, a
 * condition and an action that returns the next flow: go on, jump to a label, or end the line.
 * Steps share the reader state in s_ and the import's RosterLine, which item steps overwrite; the
 * crew-line steps write their entries through one CrewLines object bound to the current roster
 * date. Per-line flags are reset by a step placed before all others.
 */
#include "airlines/ewg/modEWG.h"

#include "airlines/ewg/kalenderEWG.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::ewg {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

EwgReader::EwgReader(QString ownCode, QString aircraftType1)
    : ownCode_(std::move(ownCode)), aircraftType1_(std::move(aircraftType1))
{
}

bool IsDayLine(const QString& line)
{
    return DayNumberColumns(line);
}

std::vector<LineStep> EwgReader::Steps(GridImport& io)
{
    // Replaces any earlier crew handler; both writers hold io by reference, so the import must
    // outlive the steps it is given.
    crew_.emplace([this, &io](const QString& crew) { WriteDayCrewRows(io, s_.CurrentRosterDate, crew); });
    crew_->SetBlockWriter([&io](basic::Date day, const QString& crew) { WriteDayCrewRows(io, day, crew); });

    const QString& L = io.RosterLine;
    const int& I = s_.ItemColumn;
    // Wraps an action with no result so that the chain always goes on to the next step after it.
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // A printed line's start or item, not a text an earlier step of the line
    // made of it (a route from "LHR" is no flight line).
    auto printed = [&io] { return !io.RosterLineRewritten(); };
    auto lineStarts = [&io, printed](const char* code) { return printed() && StartsWith(io.RosterLine, QLatin1String(code)); };

    // Labels are the chain's step numbers.
    std::vector<LineStep> steps{
        SkipRuleStep(io), // 1, 2
        {"3", [&] { return Col(L, 8, 4) == QLatin1String("CREW"); },
         run([this] { s_.OwnCrewCode = Variant(ownCode_); })},
        {"4", [&] { return StartsWith(L, QStringLiteral("Period")); }, run([this, &io] { PeriodLine(io); })},
        {"5", [&] { return IsDayLine(L) && Col(L, 6, 1).isEmpty() && !s_.SecondPeriodSeen; },
         run([this, &io] { DutyListDayHeader(io); })},
        {"6", [&] { return StartsWith(L, QStringLiteral("The following")); }, run([this] { s_.InLegendPart = true; })},
        {"7", [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("22")); }},
        {"8", [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         [this] {
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("22"));
         }},
        {"9",
         [&] {
             const QString c = Col(L, 1, 3);
             for (const char* code : {"FlD", "Sim", "Tsp", "Dty", "Abs"})
                 if (c == QLatin1String(code))
                     return true;
             // Standby and "MED" lines count as duty-list codes only before a second "Period"
             // line.
             return (c == QLatin1String("Sby") || c == QLatin1String("MED")) && !s_.SecondPeriodSeen;
         },
         run([this, &io] { DutyCodeLine(io); })},
        {"10", [&] { return Numeric(Col(L, 1, 4)); }, run([this, &io] { TimeLine(io); })},
        {"11", [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { DateHLine(); })},
        // A bare header after "date H" is also a duty-list header, and was
        // dated there.
        {"12",
         [&] {
             // A grid header needs "date H" to have been seen, not to be a "SIM" line, and not to
             // be the line already dated as a duty-list header by step 5.
             return IsDayLine(L) && Col(L, 1, 3) != QLatin1String("SIM") && s_.GridHeaderSeen &&
                    Col(L, 6, 20) != QLatin1String(" ") && !s_.SecondPeriodSeen && !s_.DutyListHeaderLine &&
                    ListDayColumns(L);
         },
         run([this, &L] { GridDayHeader(L); })},

        {"13", [&] { return !IsDayLine(L); }, [] { return Flow::jump(QStringLiteral("16")); }},
        {"13 item", {}, run([this, &io] {
             // The item column is the first non-blank column from column 6; later item steps read
             // at it.
             s_.ItemColumn = SkipBlanks(io.RosterLine, 6);
             FirstItem(io);
         })},
        {"14", printed, run([this, &io] { AddEwgGroundDuty(io, s_.ItemColumn, s_.CurrentRosterDate, s_.OwnCrewCode); })},
        {"15",
         [&, printed] {
             return printed() && (At(L, I, QStringLiteral("LH")) || At(L, I, QStringLiteral("EW"))) &&
                    !s_.LegendDayMode;
         },
         run([this, &io] { DayLineFlight(io); })},

        // A duty-list code line is no item line, though "MED" begins both.
        {"16", [&, printed] { return printed() && !s_.DutyCodeLine; }, run([this, &io] { CodeListLine(io); })},
        {"17", [=] { return lineStarts("Pick Up"); }, run([this, &io] { PickUpLine(io); })},
        {"17 train", [=] { return lineStarts("TRAIN"); }, run([this, &io] { TrainLine(io); })},
        {"18", [=] { return lineStarts("DH"); }, run([this, &io] { PositioningLine(io); })},
        {"19", {}, [this, &io] { return DayCodes(io) ? Flow::endLine() : Flow::next(); }},
        {"20 SBS", [&, printed] { return printed() && At(L, I, QStringLiteral("SBS")); },
         run([this, &io] { StandbyRefinement(io, QStringLiteral("SBS")); })},
        {"20 SBL", [&, printed] { return printed() && At(L, I, QStringLiteral("SBL")); },
         run([this, &io] { StandbyRefinement(io, QStringLiteral("SBL")); })},
        {"20 hotel", [&, lineStarts] { return lineStarts("H") && BlankAt(L, 3) && !s_.LegendDayMode; },
         run([this, &io] { HotelLine(io); })},
        {"21", [=] { return lineStarts("LH") || lineStarts("EW"); }, run([this, &io] { ItemLineFlight(io); })},

        {"22", [&] { return StartsWith(L, QStringLiteral("Flight time")); }, run([this] { FlightTimeLine(); })},
        {"23", [&] { return IsDayLine(L) && !Col(L, 6, 1).isEmpty() && s_.LegendDayMode; },
         run([this, &io] { LegendDayLine(io); })},
    };
    // The block steps come out as three (labels "24", "25 block", "25 event"); the cockpit and
    // cabin steps go between the first and the other two.
    const auto blockSteps = EventBlockSteps(*crew_, io, [this] { return s_.CurrentRosterDate; },
                                            QStringLiteral("24"), QStringLiteral("25 block"), QStringLiteral("25 event"));
    steps.push_back(blockSteps[0]);
    for (LineStep& step : CockpitCabinSteps(*crew_, io, QStringLiteral("25 cockpit"), QStringLiteral("25 cabin")))
        steps.push_back(std::move(step));
    steps.push_back(blockSteps[1]);
    steps.push_back(blockSteps[2]);
    // What the steps noted about this line is gone with it.
    steps.insert(steps.begin(), LineStep{QStringLiteral("line"), {}, run([this] {
                                             s_.DutyListHeaderLine = false;
                                             s_.DutyCodeLine = false;
                                         })});
    return steps;
}

void EwgReader::NewOwnRow(GridImport& io)
{
    io.NewRow(s_.CurrentRosterDate);
    // The crew stays Null on rows made before any "CREW" line.
    io.Set(col::Crew, s_.OwnCrewCode);
}

void ReadEwgRoster()
{
    // The crew code and the setting Text18 are read once per import; the calendar export runs only
    // when the import reports the roster imported.
    EwgReader reader(settings::Setup().CrewCode(), settings::Setup().Text18);
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderEWG();
}

} // namespace quillfare::airlines::ewg
