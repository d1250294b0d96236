#include "airlines/wzz/modWIZ.h"

#include "airlines/bcs/modBCS.h"
#include "airlines/wzz/kalenderWIZ.h"
#include "platform/basic/Basic.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::wzz {

using namespace readers;
using basic::Variant;

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart)
{
    return readers::ParseMonthDay(line, markerPosition, periodStartYear, rosterPeriodStart, EnglishMonths());
}

WzzReader::WzzReader()
    : CellWalkRules(EnglishMonths(), WzzLegForm(), WzzCodes())
{
}

void WzzReader::HeaderLine(const QString& line)
{
    CellWalkRules::HeaderLine(line);
    dutyRow_.HeaderLine(basic::Trim(line));
}

WalkForm WzzReader::Walk() const
{
    WalkForm form;
    form.cellHints = {QStringLiteral(">(73"), QStringLiteral(">(319"), QStringLiteral(">(320"), QStringLiteral(">(321"),
                      QStringLiteral(">(DH4")};
    // The frame's column advance; its row starts without "left:10px;".
    form.rowStarts.removeAll(QStringLiteral("left:10px;"));
    return form;
}

std::vector<LineStep> WzzReader::PreCellSteps(PortalImport& io)
{
    return {DutyHoursStep(io, dutyRow_)};
}

void WzzReader::PostPasses(PortalImport& io)
{
    FillDefaultAircraftType(io.ReaderConnection, settings::Setup().Text18, {QStringLiteral("AB")});
}

std::optional<CrewListForm> WzzReader::CrewLists() const
{
    CrewListForm form;
    form.lineTests = {{{QStringLiteral("Class=")},
                       {QStringLiteral("S5"), QStringLiteral("S6")},
                       {QStringLiteral("CP"), QStringLiteral("FO"), QStringLiteral("SC"), QStringLiteral("SF")}}};
    form.nameStarts = {QStringLiteral("CP"), QStringLiteral("FO")};
    // A list of cabin crew alone names them from its "SF" or "SC" on, for the
    // flights of the last list that named its pilots.
    form.fallbackNameStarts = {QStringLiteral("SF"), QStringLiteral("SC")};
    // Names a whole day's list runs together unless it names both pilots.
    form.allListBlanksNeedEveryStart = true;
    form.spacedMarks = {QStringLiteral("SC:"), QStringLiteral("SF:"), QStringLiteral("CA:")};
    return form;
}

const LegForm& WzzLegForm()
{
    // European Air Transport's leg rules with Wizz Air's differences.
    static const LegForm form = [] {
        LegForm f = bcs::BcsLegForm();
        f.carriers.removeAll(QStringLiteral("LH"));
        f.notStations.clear();
        f.checkIn = LegForm::CheckIn::FirstOfDay;
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& WzzCodes()
{
    using S = CodeShape;
    static const std::vector<CodeRule> codes{
        {{"OFF"}, S::AllDay, CodeText::Prefix, false, true},
        {{"HP", "RF"}, S::AllDay, CodeText::Prefix, false, true},
        {{"SP"}, S::SimDuty},
        // The simulator check's first time is its briefing: the duty starts at the second.
        {{"SC"}, S::SimDuty, CodeText::Prefix, false, false, 2},
        // "QFTT" is no "QFT" as well.
        {{"QFTT", "SBSP"}, S::Timed, CodeText::Prefix, false, false, 1, false, true},
        {{"QFT"}, S::Timed},
    };
    return codes;
}

void ReadWzzRoster()
{
    WzzReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderWIZ();
}

} // namespace quillfare::airlines::wzz
