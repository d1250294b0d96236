#include "airlines/bee/modBEE.h"

#include "airlines/bee/kalenderBEE.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::bee {

using namespace readers;

const LegForm& BeeLegForm()
{
    static const LegForm form = [] {
        LegForm f = dba::DbaLegForm();
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "AB", "LT", "DI"};
        // "HC" ends the leg being read, as a private car does.
        f.clearingTransports = {"HC", "PRIV", "AUTO"};
        // A flight number may also be three digits after two letters, and an
        // "LT" number names its carrier; a flight without a carrier cell is
        // flybe's own, "BE", at its close.
        f.numbersAfterPrefix = true;
        f.numberCarrier = QStringLiteral("LT");
        f.defaultCarrier = QStringLiteral("BE");
        // The closing cell "(xyz)" types the leg only when xyz is one of the
        // user's aircraft types 1 to 3; otherwise the leg keeps its Typeac.
        f.closingTypeOf = [](const portal::Cell& c) -> std::optional<QString> {
            if (c.at(1) != QLatin1String("("))
                return std::nullopt;
            const settings::Store& s = settings::Setup();
            for (const QString& type : {s.Text18, s.Text19, s.Text20})
                if (type == c.chars(2, 4))
                    return type;
            return std::nullopt;
        };
        // flybe's aircraft cells, which rewrite the row last added.
        f.hints = {{">(DH4", "DH4", "DH8D"},
                   {">(142", "142", "B462"},
                   {">(143", "143", "B463"},
                   {">(ER4", "ER4", "E145"},
                   {">(E95", "E95", "E195"}};
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& BeeCodes()
{
    using S = CodeShape;
    static const std::vector<CodeRule> codes{
        {{"OT"}, S::Untimed},
        {{"POFF"}, S::Untimed},
        {{"ROFF"}, S::Untimed},
        {{"SOFF", "RESV", "AOFF", "UOFF"}, S::AllDay},
        {{"ALV", "LDO"}, S::Untimed},
        {{"DO", "LV"}, S::AllDay, CodeText::Prefix, false, true},
        {{"SXF"}, S::Stay},
        {{"GEB"}, S::Untimed},
        {{"LATE"}, S::AllDay},
        {{"ROT"}, S::NoStation},
        {{"SIM"}, S::SimRow},
        {{"OPC", "IFR", "SFI"}, S::SimDuty},
        {{"TOPC", "LOFI", "LOFT", "TLOF", "TIFR", "TSIM", "SCRE"}, S::SimDuty},
        {{"RETR"}, S::Timed},
        {{"MULT"}, S::Timed},
        {{"URL"}, S::AllDay, CodeText::Prefix, true},
        {{"XURL"}, S::AllDay, CodeText::Prefix, true},
        {{"CRM", "LGT", "LGO", "ART", "LPC"}, S::Timed},
        {{"LOFO"}, S::Timed},
        {{"RETO"}, S::Timed},
        // A cell "AST" is the code "AST" alone: its rule comes before the "AS"
        // rule and ends the cell, so no empty "AS" row is added as well.
        {{"AST"}, S::Timed, CodeText::Prefix, false, false, 1, false, true},
        {{"AS", "MT"}, S::Timed},
        {{"SB07", "SB04", "SC10", "SB06", "DSBY"}, S::Timed},
        {{"FF"}, S::Timed},
        {{"SBY"}, S::Timed},
        {{"SB2"}, S::Timed},
        {{"EMTB"}, S::Timed},
        {{"DNG"}, S::Timed},
        {{"MEET"}, S::Timed},
        {{"MOCK"}, S::Timed},
        {{"SB"}, S::Timed, CodeText::Equals},
    };
    return codes;
}

DutyPeriodForm BeeDutyPeriodForm()
{
    DutyPeriodForm form = dba::DbaDutyPeriodForm();
    form.code = QStringLiteral("FDT");
    // The home carrier's ground transport "HC" is a duty and takes the
    // flight-transport minutes; a "DB" row is a duty only by a type or X3.
    form.kinds.codes = {QStringLiteral("DH"), QStringLiteral("HC"), QStringLiteral("TX"), QStringLiteral("IT")};
    form.transportPairCodes = FlightTransportCodes() + QStringList{QStringLiteral("HC")};
    return form;
}

CrewListForm BeeCrewListForm()
{
    CrewListForm form = dba::DbaCrewListForm();
    // A crew line may be of class S6 as well.
    form.lineTests.front()[1] = {QStringLiteral("S5"), QStringLiteral("S6")};
    return form;
}

void ReadBeeRoster()
{
    BeeReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderBEE();
}

} // namespace quillfare::airlines::bee
