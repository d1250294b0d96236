#include "airlines/nly/modNIK.h"

#include "airlines/ezy/modEZY.h"
#include "airlines/nly/kalenderNLY.h"
#include "platform/basic/Basic.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::nly {

using namespace readers;

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart)
{
    return readers::ParseMonthDay(line, markerPosition, periodStartYear, rosterPeriodStart, EnglishMonths());
}

NlyReader::NlyReader() : CellWalkRules(EnglishMonths(), NlyLegForm(), NlyCodes()) {}

void NlyReader::HeaderLine(const QString& line)
{
    CellWalkRules::HeaderLine(line);
    dutyRow_.HeaderLine(basic::Trim(line));
}

WalkForm NlyReader::Walk() const
{
    WalkForm form = CellWalkRules::Walk();
    // The frame's column advance; its row starts without "left:10px;".
    form.rowStarts.removeAll(QStringLiteral("left:10px;"));
    return form;
}

std::vector<LineStep> NlyReader::PreCellSteps(PortalImport& io)
{
    return {DutyHoursStep(io, dutyRow_)};
}

void NlyReader::PostPasses(PortalImport& io)
{
    FillDefaultAircraftType(io.ReaderConnection, settings::Setup().Text18, {QStringLiteral("AB")});
    AddDutyPeriodRows(io, NlyDutyPeriodForm());
}

std::optional<CrewListForm> NlyReader::CrewLists() const
{
    return NlyCrewListForm();
}

DutyPeriodForm NlyDutyPeriodForm()
{
    DutyPeriodForm form;
    // A check-in row alone: no duty period, no check-out.
    form.code.clear();
    form.checkInCode = QStringLiteral("CheckIn");
    // Types 1 to 4 and 6 make duty rows; type 5 does not.
    form.aircraftTypes = 6;
    form.kinds.skippedAircraftType = 5;
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    form.copyDayCrew = false;
    return form;
}

CrewListForm NlyCrewListForm()
{
    CrewListForm form;
    const QStringList roles{QStringLiteral("CP>"), QStringLiteral("FO>")};
    form.lineTests = {
        {{QStringLiteral("Class=")}, {QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S0")}, roles},
        {{QStringLiteral("CP&gt")}},
        {{QStringLiteral("FO&gt")}},
    };
    // The names begin at the captain's mark wherever it stands, the first
    // officer's only without one.
    form.nameStarts = roles;
    form.nameStartsInOrder = true;
    return form;
}

const LegForm& NlyLegForm()
{
    // easyJet's leg rules with Niki's differences.
    static const LegForm form = [] {
        LegForm f = ezy::EzyLegForm();
        f.carriers.replace(f.carriers.indexOf(QStringLiteral("EZ")), QStringLiteral("AB"));
        // A flight without a carrier cell flies under the configured airline's code.
        f.defaultCarrier.clear();
        f.carrierCodeIsDefault = true;
        f.plusNumbers = true;
        // No fleet type of its own: the closing cell gives aircraft type 2 for
        // "(3", else type 1; Blue Wings' legs take type 1 at the on-block time.
        f.arrivalType.clear();
        f.closingType.clear();
        f.arrivalUserTypeAirline = QStringLiteral("BWG");
        // The Dash 8 "(DH4H)" names its type; "(DH4C)" leaves the closing cell's.
        f.hints = {{">(319", "319", "A319"},
                   {">(320", "320", "A320"},
                   {">(321", "321", "A321"},
                   {">(DH4", "DH4H", "DH4H"},
                   {">(73", "73G", "B73G"},
                   {">(73", "734", "B734"}};
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& NlyCodes()
{
    using S = CodeShape;
    static const std::vector<CodeRule> codes{
        {{"OT"}, S::Untimed},
        {{"3OFF"}, S::Untimed},
        {{"ROFF"}, S::Untimed},
        {{"SOFF", "RESV", "AOFF", "UOFF"}, S::AllDay},
        {{"AVLB", "AVLS"}, S::Untimed},
        {{"OFF"}, S::AllDay, CodeText::Prefix, false, true},
        {{"SXF"}, S::Stay},
        {{"GEB"}, S::Untimed},
        {{"LATE"}, S::AllDay},
        {{"ROT"}, S::NoStation},
        // Every simulator code is a timed duty at the simulator station.
        {{"NSIM", "NOPC"}, S::SimDuty},
        {{"OPC", "IFR", "SFI"}, S::SimDuty},
        {{"TOPC", "LOFI", "LOFT", "TLOF", "TIFR", "TSIM", "SCRE", "TFFS"}, S::SimDuty},
        {{"MED"}, S::Timed},
        {{"NZ", "DT", "PR"}, S::Timed, CodeText::WholeAfterTag},
        {{"RETR", "BURO", "TREC", "TPRD", "DH4H", "DH4C"}, S::Timed},
        {{"MULT"}, S::Timed},
        {{"URL"}, S::AllDay, CodeText::Prefix, true},
        {{"ARMY"}, S::NoStation},
        {{"XURL"}, S::AllDay, CodeText::Prefix, true},
        {{"CRM", "LGT", "LGO"}, S::Timed},
        {{"LOFO"}, S::Timed},
        {{"RETO"}, S::Timed},
        {{"SEA"}, S::Timed},
        {{"ASMT"}, S::Timed},
        {{"FF", "DG"}, S::Timed},
        {{"SBN"}, S::Timed},
        {{"EMTB"}, S::Timed},
        {{"DNG"}, S::Timed},
        {{"AST", "SBY"}, S::Timed},
        {{"MEET"}, S::Timed},
        {{"MOCK"}, S::Timed},
        {{"SB"}, S::Timed, CodeText::Equals},
    };
    return codes;
}

void ReadNlyRoster()
{
    NlyReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderNLY();
}

} // namespace quillfare::airlines::nly
