#include "airlines/bhp/modBEL.h"

#include "airlines/bhp/kalenderBEL.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::bhp {

using namespace readers;

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart)
{
    return readers::ParseMonthDay(line, markerPosition, periodStartYear, rosterPeriodStart, MonthsWithMrz());
}

void BhpReader::PostPasses(PortalImport& io)
{
    FillDefaultAircraftType(io.ReaderConnection, settings::Setup().Text18,
                            {QStringLiteral("LT"), QStringLiteral("AB"), QStringLiteral("4T")});
    AddDutyPeriodRows(io, BhpDutyPeriodForm());
}

std::optional<CrewListForm> BhpReader::CrewLists() const
{
    return BhpCrewListForm();
}

CrewListForm BhpCrewListForm()
{
    CrewListForm form;
    // The role marks stand without their ">" here: the names begin at the
    // first "CP" or "FO" of the line.
    const QStringList roles{QStringLiteral("CP"), QStringLiteral("FO")};
    form.lineTests = {
        {{QStringLiteral("Class=")}, {QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S0")}, roles},
        {{QStringLiteral("CP&gt")}},
        {{QStringLiteral("FO&gt")}},
    };
    form.nameStarts = roles;
    return form;
}

const LegForm& BhpLegForm()
{
    static const LegForm form = [] {
        LegForm f;
        // No "AB" carrier cell: a flight without a carrier cell is "AB" anyway.
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "4T", "LT", "DI"};
        f.transports = {"PRC", "LDTX", "OWN"};
        f.clearingTransports = {"PRIV", "AUTO"};
        f.positioningCarriers = {"BA", "LH", "SK"};
        f.numberCarrier = QStringLiteral("LT");
        f.defaultCarrier = QStringLiteral("AB");
        f.fallbackType = QStringLiteral("B738");
        // BelAir flies the A319 where the hint list of other portals has the A321.
        f.hints = {{">(332", "332", "A332"}, {">(320", "320", "A320"}, {">(319", "319", "A319"}, {">(333", "333", "A333"}};
        // The duty starts at check-in, not at the first off-block time.
        f.keepsFirstOffBlock = false;
        // A duty or simulator code whose times stand in the next day's
        // column still takes them there, for the row of its own day.
        f.dutyWaitsOverDays = true;
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& BhpCodes()
{
    using S = CodeShape;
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
        // "LOFO" is a simulator check here, not a plain timed duty.
        {{"TOPC", "PFC2", "LOFO", "PFC3", "LOFI", "LOFT", "TLOF", "TIFR", "TSIM", "SCRE"}, S::SimDuty},
        {{"MED"}, S::Timed},
        {{"NZ"}, S::Timed, CodeText::WholeAfterTag},
        {{"RETR", "BURO", "TREC", "TPRD"}, S::Timed},
        {{"MULT"}, S::Timed},
        {{"URL"}, S::AllDay, CodeText::Prefix, true},
        {{"ARMY"}, S::NoStation},
        {{"XURL"}, S::AllDay, CodeText::Prefix, true},
        {{"CRM", "LGT", "LGO"}, S::Timed},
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

DutyPeriodForm BhpDutyPeriodForm()
{
    DutyPeriodForm form;
    // Check-in and check-out items in place of a duty period; every one of
    // the six aircraft types makes a duty row.
    form.code.clear();
    form.checkInCode = QStringLiteral("CheckIn");
    form.checkOutCode = QStringLiteral("CheckOut");
    form.aircraftTypes = 6;
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    form.copyDayCrew = false;
    return form;
}

void ReadBhpRoster()
{
    BhpReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderBEL();
}

} // namespace quillfare::airlines::bhp
