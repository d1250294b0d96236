/*
 * Reads the CityLine roster printout line by line through a chain of labelled steps that share the
 * reader's state and the import's line. Most duty lines are fixed forms: a FixedLine holds a code
 * and column numbers, and FixedLineRow writes the row. The tables here therefore decide which
 * lines become rows and the order in which they are tried. ReadClhRoster runs the import and, only
 * when it reports Imported, the calendar export.
 */
#include "airlines/clh/modCLH.h"

#include "airlines/clh/kalenderCLH.h"
#include "platform/basic/Basic.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridText.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::clh {

using namespace readers;
using namespace readers::grid;

namespace {

// The timed code lines after the code-list step, in the order they are
// tested: standby, four-, five- and three-letter ground duties.
std::vector<FixedLine> timedCodeSteps()
{
    std::vector<FixedLine> lines;
    auto add = [&lines](const std::vector<FixedLine>& more) { lines.insert(lines.end(), more.begin(), more.end()); };
    // The second argument is the code length: for "S1", n = 2 gives the columns 3, 6 and 10 in its
    // FixedLine.
    add(TimedCodeLines({"S1", "S2", "S3", "S4", "S5", "S6", "S7", "S8"}, 2));
    add(TimedCodeLines({"CDIF", "CRMA", "CRMC", "CRMI", "RVSM"}, 4));
    add(TimedCodeLines({"CLASS", "EM777", "ETOPS"}, 5));
    add(TimedCodeLines({"LTA", "FTR", "BTA", "LKA", "BKA", "LFA", "BFA", "LTC", "BTC", "LKC", "BKC",
                        "LFC", "BFC", "LTE", "BTE", "LKE", "BKE", "LFE", "BFE", "LCP", "BCP", "LPP",
                        "BPP", "LCC", "BCC", "LPC", "BPC", "LCM", "BCM", "LPM", "BPM"},
                       3));
    return lines;
}

// The office codes; a "CRMA", "CRMC" or "CRMI" line has its own row already.
std::vector<FixedLine> officeSteps()
{
    return TimedCodeLines({"ACC", "CRM", "COA", "DGC", "EAC", "ECC", "AFC", "CFC", "SEC", "AIX",
                           "DGG", "EMA", "EMC", "EME", "FFX", "AI1", "RM1", "CO1", "DG1", "EA1",
                           "EC1", "EE1", "SC1", "AI2", "RM2", "CO2", "DG2", "EA2", "EE2", "SC2",
                           "AI3", "RM3", "CO3", "DG3", "EA3", "EC3", "EE3", "FF3", "SC3", "PWD"},
                          3);
}

// Ground transport (code, station, two times, station) and the check-out
// line, whose time comes before its station.
const std::vector<FixedLine>& transportSteps()
{
    // Held in a static because each step keeps a reference to its FixedLine; C/O alone passes an
    // eighth value.
    static const std::vector<FixedLine> lines{
        {QStringLiteral("EBL"), {}, 4, 15, 7, 11, false},
        {QStringLiteral("TAXI"), {}, 5, 16, 8, 12, false},
        {QStringLiteral("TRAIN"), {}, 6, 17, 9, 13, false},
        {QStringLiteral("C/O"), {}, 8, -1, 4, 0, false, true},
    };
    return lines;
}

// The check times, the pick-up and the standby windows.
const FixedLine& checkInLine()
{
    static const FixedLine line{QStringLiteral("C/I"), {}, 4, -1, 7, 0, false};
    return line;
}
const FixedLine& startUpLine()
{
    static const FixedLine line{QStringLiteral("S/U"), {}, 4, -1, 7, 0, false};
    return line;
}
const FixedLine& pickUpLine()
{
    // PickUp alone fills the second field, the one TimedCodeLines fills with its typeac argument,
    // here with "Pick Up".
    static const FixedLine line{QStringLiteral("PickUp"), QStringLiteral("Pick Up"), 0, 0, 7, 0, false};
    return line;
}
const std::vector<FixedLine>& standbySteps()
{
    static const std::vector<FixedLine> lines{
        {QStringLiteral("STBY_RES"), {}, 0, 0, 12, 16, true},
        {QStringLiteral("STBY_LATE"), {}, 0, 0, 13, 17, true},
        {QStringLiteral("STBY_EARL"), {}, 0, 0, 13, 17, true},
    };
    return lines;
}

} // namespace

// Copies the crew code, the base and six text settings by position, so their order here must match
// the order in which ClhSettings takes them.
ClhSettings ClhSettings::From(const settings::Store& setup)
{
    return {setup.txttlc, setup.txtbase, {setup.Text18, setup.Text19, setup.Text20, setup.Text25, setup.Text28, setup.Text2}};
}

// Each code gets columns counted from its length, n + 1, n + 4 and n + 8, with 0 as the fourth
// value and typeac passed through; for n = 3 that is 4, 0, 7, 11.
std::vector<FixedLine> TimedCodeLines(const QStringList& codes, int n, const QString& typeac)
{
    std::vector<FixedLine> lines;
    for (const QString& code : codes)
        lines.push_back({code, typeac, n + 1, 0, n + 4, n + 8, false});
    return lines;
}

ClhReader::ClhReader(ClhSettings settings) : settings_(std::move(settings)) {}

std::vector<LineStep> ClhReader::Steps(GridImport& io)
{
    // Rebuilt on each call so its callbacks use this io; the event callback goes through the
    // member WriteEventCrew, which first rewrites an "FT43" duty.
    crew_.emplace([this, &io](const QString& crew) { WriteDayCrew(io, s_.CurrentRosterDate, crew); },
                  [this, &io](const QString& crew) { WriteEventCrew(io, crew); });

    const QString& L = io.RosterLine;
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    // The step keeps form by reference, so every FixedLine passed here must outlive the steps,
    // which is why each table passed here is a static. The test is a plain prefix test, so a code
    // also matches lines of longer codes that begin with it.
    auto fixed = [this, &io, &L](const QString& label, const FixedLine& form, Flow after = Flow::next()) {
        return LineStep{label, [&L, &form] { return StartsWith(L, form.code); }, [this, &io, &form, after] {
                            FixedLineRow(io, form);
                            return after;
                        }};
    };

    // Labels are the chain's test numbers. From 15 on the duty part reads the
    // line without its blanks; the legend part jumps from 7 to 44 and reads
    // it as printed.
    std::vector<LineStep> steps{
        SkipRuleStep(io), // 1, 2
        {"3", [&] { return Col(L, 8, 4) == QLatin1String("CREW"); },
         run([this] { s_.OwnCrewCode = basic::Variant(settings_.ownCode); })},
        {"4", [&] { return StartsWith(L, QStringLiteral("Period")); }, run([this, &io] { PeriodLine(io); })},
        {"5", [this, &L] { return IsDayHeader(L); }, run([this, &io] { DayHeader(io); })},
        {"6", [&] { return StartsWith(L, QStringLiteral("The following")); }, run([this] { s_.InLegendPart = true; })},
        {"7", [this] { return s_.InLegendPart; }, [] { return Flow::jump(QStringLiteral("44")); }},
        {"8", [&] { return StartsWith(L, QStringLiteral("Flight time")); },
         [this] {
             // Step 44 also tests for "Flight time", so after the jump TotalsLine still runs on
             // this line.
             s_.InLegendPart = true;
             return Flow::jump(QStringLiteral("44"));
         }},
        {"9", [&] { return StartsWithAny(L, {"FlD", "Sim", "Tsp"}) && !s_.SecondPeriodSeen; },
         run([this, &io] { DutyListLine(io); })},
        {"10", [&] { return Numeric(Col(L, 1, 4)); }, run([this, &io] { TimeLine(io); })},
        {"12", [&] { return StartsWith(L, QStringLiteral("date H")); }, run([this] { DateHLine(); })},
        {"14", [this, &L] { return IsDatedDayLine(L); }, run([this, &L] { DatedDayLine(L); })},
        {"15", {}, run([&io] { StripRosterLine(io.RosterLine); })},
        {"16", [&] { return StartsWith(L, QStringLiteral("DH/")); }, run([this, &io] { DhLine(io); })},
        {"20", [&] { return StartsWith(L, QStringLiteral("CAR")); }, run([this, &io] { CarLine(io); })},
        {"21", [&] { return StartsWithAny(L, {"LH", "4U"}); }, run([this, &io] { FlightLine(io); })},
        {"22", {}, run([this, &io] { CodeListLine(io); })},
    };
    // Static because fixed keeps references into these entries, and a local vector would be gone
    // once Steps returns.
    static const std::vector<FixedLine> timedCodes = timedCodeSteps();
    for (const FixedLine& form : timedCodes)
        steps.push_back(fixed(QStringLiteral("23-26 ") + form.code, form));
    steps.push_back({"27", [&] { return StartsWithAny(L, {"GOD", "GOC", "GOB", "GOA", "GOE"}); },
                     run([this, &io] { GoSimLine(io); })});
    static const std::vector<FixedLine> officeCodes = officeSteps();
    // A "CRMA", "CRMC" or "CRMI" line, already written by its timed step, would also match the
    // office prefix "CRM"; the jump to 29 skips every office step for it.
    steps.push_back({"28", [&] { return StartsWithAny(L, {"CRMA", "CRMC", "CRMI"}); },
                     [] { return Flow::jump(QStringLiteral("29")); }});
    for (const FixedLine& form : officeCodes)
        steps.push_back(fixed(QStringLiteral("28 ") + form.code, form));
    // Carries neither test nor action; it is only the target of step 28's jump.
    steps.push_back({"29", {}, {}});
    for (const FixedLine& form : transportSteps())
        steps.push_back(fixed(QStringLiteral("29-32 ") + form.code, form));
    steps.push_back(fixed(QStringLiteral("33 C/I"), checkInLine()));
    steps.push_back(fixed(QStringLiteral("33 S/U"), startUpLine()));
    // Flow::endLine stops the chain after the pick-up row, so no day code, standby, hotel or
    // legend step sees a pick-up line.
    steps.push_back(fixed(QStringLiteral("34"), pickUpLine(), Flow::endLine()));
    steps.push_back({"35-40", {}, run([this, &io] { DayCodeLine(io); })});
    for (const FixedLine& form : standbySteps())
        steps.push_back(fixed(QStringLiteral("41-42 ") + form.code, form));
    steps.push_back({"43", [&] { return StartsWith(L, QStringLiteral("H")) && !s_.LegendDays; },
                     run([this, &io] { HotelLine(io); })});

    steps.push_back({"44", [&] { return StartsWithAny(L, {"Block time", "Flight time"}); },
                     run([this] { TotalsLine(); })});
    steps.push_back({"46", [this, &L] { return s_.LegendDays && IsLegendDayHeader(L); },
                     run([this, &L] { LegendDayLine(L); })});
    for (LineStep& step : CockpitCabinSteps(*crew_, io, QStringLiteral("47"), QStringLiteral("49")))
        steps.push_back(std::move(step));
    for (LineStep& step : EventCrewSteps(*crew_, io, QStringLiteral("51"), QStringLiteral("52"), QStringLiteral("53")))
        steps.push_back(std::move(step));
    return steps;
}

// Starts the legend's own walk through the days; clearing LastLegendDay keeps the first legend day
// from being compared with a day of an earlier walk.
void ClhReader::TotalsLine()
{
    s_.LegendDays = true;
    s_.MonthState = ClhMonthState::Start;
    s_.LastLegendDay.reset();
}

void ClhReader::LegendDayLine(const QString& line)
{
    // Set before the period check, so crew lines under this header carry its duty even when no
    // "Period" line was seen and the date is left unchanged.
    s_.EventText = Trimmed(Col(line, 6, 70));
    if (!s_.PeriodSeen)
        return;
    const int d = basic::CInt(basic::Variant(Col(line, 4, 2)));
    basic::Date date = DayDateRule(d, s_.Period.RosterPeriodStart, ClhMonthState::ListWrapped);
    // A legend day never goes back behind the one before it: in a period
    // that begins on the 1st no day number falls below the start day, so the
    // roll-over into the next month shows only as the date going back.
    if (s_.LastLegendDay && date < *s_.LastLegendDay) {
        // Example: in a period from 15 March to 14 April with 31 March as the last legend day, if
        // the rule dates the next day "1" as 1 March, that date is behind 31 March, so it becomes
        // 1 April in the period end's month.
        date = basic::DateSerial(basic::Year(s_.Period.RosterPeriodEnd), basic::Month(s_.Period.RosterPeriodEnd), d);
        s_.MonthState = ClhMonthState::ListWrapped;
        s_.CurrentRosterDate = date;
    }
    s_.LastLegendDay = date;
}

// Replaces the stored text itself, so every later crew line of the same event also gets "AB SIM".
void ClhReader::WriteEventCrew(GridImport& io, const QString& crew)
{
    // The duty "FT43" is stored as a simulator of type "AB".
    if (s_.EventText.left(4) == QLatin1String("FT43"))
        s_.EventText = QStringLiteral("AB SIM");
    grid::WriteEventCrew(io, s_.CurrentRosterDate, s_.EventText, crew);
}

void ReadClhRoster()
{
    ClhReader reader(ClhSettings::From(settings::Setup()));
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderCLH();
}

} // namespace quillfare::airlines::clh
