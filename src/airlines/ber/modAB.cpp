/*
 * Air Berlin's reader values and passes. ReadBerRoster builds a BerReader from BerLegForm and
 * BerCodes, and RunPortalImport runs the frame's cell walk with them, then asks this reader for
 * its crew-list tests and post passes. Only an import that ends as Imported goes on to the Air
 * Berlin calendar export.
 */
#include "airlines/ber/modAB.h"

#include "airlines/ber/kalenderAIB.h"
#include "platform/basic/Basic.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::ber {

using namespace readers;

void BerReader::PostPasses(PortalImport& io)
{
    // The default type comes from setup field Text18 and is given only to "LT" and "AB" flights.
    // The duty-period rows are added after it.
    FillDefaultAircraftType(io.ReaderConnection, settings::Setup().Text18, {QStringLiteral("LT"), QStringLiteral("AB")});
    AddDutyPeriodRows(io, BerDutyPeriodForm());
}

std::optional<CrewListForm> BerReader::CrewLists() const
{
    CrewListForm form;
    // Three tests. The first combines "Class=", the classes "S5", "S6" or "S0" and the plain role
    // marks. The other two take the escaped marks alone.
    form.lineTests = {
        {{QStringLiteral("Class=")},
         {QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S0")},
         {QStringLiteral("CP>"), QStringLiteral("FO>")}},
        {{QStringLiteral("CP&gt")}},
        {{QStringLiteral("FO&gt")}},
    };
    // A line that escapes its role marks ("CP&gt;") names its crew from them too.
    form.nameStarts = {QStringLiteral("CP>"), QStringLiteral("FO>"), QStringLiteral("CP&gt"), QStringLiteral("FO&gt")};
    return form;
}

const LegForm& BerLegForm()
{
    // Built once by the lambda on first use. Every reader of every import shares this same object.
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "AB", "4T", "LT", "DI"};
        f.transports = {"PRC", "LDTX", "OWN"};
        f.clearingTransports = {"PRIV", "AUTO"};
        f.positioningCarriers = {"BA", "LH", "SK"};
        f.numberCarrier = QStringLiteral("LT");
        f.defaultCarrier = QStringLiteral("AB");
        f.fallbackType = QStringLiteral("B738");
        // Each hint is a marker, a short type and the full type: a cell holding ">(332" gives
        // "A332". Without a hint, fallbackType "B738" applies.
        f.hints = {{">(332", "332", "A332"}, {">(320", "320", "A320"}, {">(321", "321", "A321"}, {">(333", "333", "A333"}};
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& BerCodes()
{
    using S = CodeShape;
    // Tested in this order. "SB" stands last and must match exactly, so "SBL", "SBS" and "SB2" are
    // never taken as "SB".
    static const std::vector<CodeRule> codes{
        {{"OT"}, S::Untimed},
        {{"POFF"}, S::Untimed},
        {{"ROFF", "TOFF"}, S::AllDay, CodeText::Prefix, true},
        {{"SOFF", "RESV", "AOFF", "UOFF"}, S::AllDay},
        {{"AVLB"}, S::Untimed},
        {{"OFF", "GDO"}, S::AllDay, CodeText::Prefix, false, true},
        {{"SXF"}, S::Stay},
        {{"GEB"}, S::Untimed},
        {{"LATE"}, S::AllDay},
        {{"ROT"}, S::NoStation},
        {{"SIM"}, S::SimRow},
        {{"OPC", "IFR", "SFI"}, S::SimDuty},
        {{"TOPC", "PFC2", "PFC3", "LOFI", "LOFT", "TLOF", "TIFR", "TSIM", "SCRE"}, S::SimDuty},
        {{"MED"}, S::Timed},
        {{"NZ"}, S::Timed, CodeText::WholeAfterTag},
        {{"RETR", "BURO", "TREC", "TPRD"}, S::Timed},
        {{"MULT"}, S::Timed},
        {{"URL"}, S::AllDay, CodeText::Prefix, true},
        {{"ARMY"}, S::NoStation},
        {{"XURL"}, S::AllDay, CodeText::Prefix, true},
        {{"CRM", "LGT", "LGO"}, S::Timed},
        {{"LOFO"}, S::Timed},
        {{"RETO"}, S::Timed},
        {{"SEA"}, S::Timed},
        {{"ASMT"}, S::Timed},
        {{"FF"}, S::Timed},
        {{"SB2"}, S::Timed},
        {{"EMTB"}, S::Timed},
        {{"DNG"}, S::Timed},
        {{"AST", "CBT"}, S::Timed},
        {{"MEET"}, S::Timed},
        {{"MOCK"}, S::Timed},
        {{"SBL", "SBS"}, S::Timed},
        {{"SB"}, S::Timed, CodeText::Equals},
    };
    return codes;
}

DutyPeriodForm BerDutyPeriodForm()
{
    DutyPeriodForm form;
    // One "FDZ" row per day. It starts at the first leg's off-block time, and its length is
    // written with the unit " Std.".
    form.code = QStringLiteral("FDZ");
    form.start = DutyPeriodForm::Start::Offbl;
    form.unit = QStringLiteral(" Std.");
    return form;
}

void ReadBerRoster()
{
    BerReader reader;
    // A failed or cancelled import leaves the calendar untouched.
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderAIB();
}

} // namespace quillfare::airlines::ber
