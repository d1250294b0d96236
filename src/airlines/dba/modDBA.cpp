#include "airlines/dba/modDBA.h"

#include "airlines/dba/kalenderDBA.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::dba {

using namespace readers;

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart)
{
    return readers::ParseMonthDay(line, markerPosition, periodStartYear, rosterPeriodStart, EnglishMonths());
}

WalkForm ScheduleGridRules::Walk() const
{
    WalkForm form = CellWalkRules::Walk();
    // Every cell line is one day column further, whatever its "left:" says;
    // a row label at the left edge goes back to the first day.
    form.advance = WalkForm::Advance::PerCell;
    form.rowStarts = {QStringLiteral("LEFT: 15px;"), QStringLiteral("left:15px;")};
    return form;
}

void ScheduleGridRules::PostPasses(PortalImport& io)
{
    AddDutyPeriodRows(io, dutyPeriod_);
}

const LegForm& DbaLegForm()
{
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "DI"};
        f.transports = {"PRC", "OWN"};
        f.clearingTransports = {"PRIV", "AUTO"};
        f.positioningCarriers = {"BA", "LH", "SK"};
        // A flight without a carrier cell is Deutsche BA's, but only its
        // close says so: a positioning leg keeps the empty carrier.
        f.defaultCarrier = QStringLiteral("DI");
        f.defaultCarrierAtNumber = false;
        // Flight numbers are digits from the first character on, "CAR", or
        // any four characters beginning "T".
        f.numbersAfterPrefix = false;
        f.shortNumberCodes.clear();
        // The closing cell names the type: a "(3.." the user's second type,
        // the 737-500 "(75D)", any other the 737-300.
        f.closingTypeOf = [](const portal::Cell& c) -> std::optional<QString> {
            if (c.at(1) == QLatin1String("(") && c.at(2) == QLatin1String("3"))
                return settings::Setup().Text19;
            return c.chars(2, 4) == QLatin1String("75D") ? QStringLiteral("B735") : QStringLiteral("B733");
        };
        // The type cells then type the row just written, leg or not; a "75D"
        // reads as the 737-500 after the 737-300 of any other "(75".
        f.hints = {{">(319", "319", "A319"},
                   {">(320", "320", "A320"},
                   {">(321", "321", "A321"},
                   {">(75", "", "B733"},
                   {">(75", "75D", "B735"}};
        // The duty starts at check-in, not at the first off-block time.
        f.keepsFirstOffBlock = false;
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& DbaCodes()
{
    using S = CodeShape;
    static const std::vector<CodeRule> codes{
        {{"OT"}, S::Untimed},
        {{"POFF"}, S::Untimed},
        {{"ROFF"}, S::Untimed},
        {{"SOFF", "AOFF", "UOFF"}, S::AllDay},
        {{"AVLB", "AVRR"}, S::Untimed},
        {{"OFF"}, S::AllDay, CodeText::Prefix, false, true},
        {{"SXF"}, S::Stay},
        {{"GEB"}, S::Untimed},
        {{"LATE"}, S::AllDay},
        {{"ROT"}, S::NoStation},
        {{"SIM"}, S::SimRow},
        {{"OPC", "LGT", "LGO", "IFR", "SFI"}, S::SimDuty},
        {{"TOPC", "LOFI", "LOFT", "TLOF", "TIFR", "TSIM", "SCRE"}, S::SimDuty},
        {{"RETR"}, S::Timed},
        {{"LGG"}, S::Timed},
        {{"URL"}, S::AllDay, CodeText::Prefix, true},
        {{"XURL"}, S::AllDay, CodeText::Prefix, true},
        {{"CRM"}, S::Timed},
        {{"LOFO"}, S::Timed},
        {{"RETO"}, S::Timed},
        {{"SEA"}, S::Timed},
        {{"ASMT"}, S::Timed},
        {{"FF"}, S::Timed},
        {{"STB3"}, S::Timed},
        {{"EMTB"}, S::Timed},
        {{"DNG"}, S::Timed},
        {{"AST"}, S::Timed},
        {{"MEET"}, S::Timed},
        {{"MOCK"}, S::Timed},
        {{"SB"}, S::Timed, CodeText::Equals},
    };
    return codes;
}

DutyPeriodForm DbaDutyPeriodForm()
{
    DutyPeriodForm form;
    form.code = QStringLiteral("FDZ");
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    form.unit = QStringLiteral(" Std.");
    // The crew comes from the crew lists alone.
    form.copyDayCrew = false;
    return form;
}

CrewListForm DbaCrewListForm()
{
    CrewListForm form;
    const QStringList roles{QStringLiteral("CP"), QStringLiteral("FO")};
    form.lineTests = {
        {{QStringLiteral("Class=")}, {QStringLiteral("S5")}, roles},
        {{QStringLiteral("CP&gt")}},
        {{QStringLiteral("FO&gt")}},
    };
    // The names begin at the first "CP" or "FO" of the line.
    form.nameStarts = roles;
    // An "All" list is the crew of every row of its day.
    form.allFillsEmptyOnly = false;
    return form;
}

void ReadDbaRoster()
{
    DbaReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderDBA();
}

} // namespace quillfare::airlines::dba
