#include "airlines/ber/modAB.h"

#include "airlines/ber/kalenderAIB.h"
#include "platform/basic/Basic.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::ber {

using namespace readers;
using portal::Cut;
using portal::Find;

namespace {

std::optional<basic::Date> dateOf(int year, int month, int day)
{
    std::optional<basic::Date> date;
    basic::ResumeNext([&] { date = basic::DateSerial(year, month, day); });
    return date;
}

// The month names of the day headers; "Mrz" is the only German one.
const QStringList& monthNames()
{
    static const QStringList names{"Jan", "Feb", "Mar", "Mrz", "Apr", "May", "Jun",
                                   "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names;
}

int monthOf(const QString& name)
{
    const qsizetype i = monthNames().indexOf(name);
    if (i < 0)
        return 0;
    return i < 3 ? int(i) + 1 : int(i); // "Mar" and "Mrz" are both March
}

} // namespace

std::optional<PeriodHeader> ReadPeriodHeader(const QString& line)
{
    const portal::SearchLine search(line);
    if (!search.contains(QStringLiteral("SCHEDULE"))
        || !(search.contains(QStringLiteral("top:15px;")) || search.contains(QStringLiteral("top:30px;"))))
        return std::nullopt;
    QString h = line;
    h.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    h = basic::Trim(h);
    const int p = Find(h, QStringLiteral("SCHEDULE"));
    PeriodHeader header;
    const std::optional<int> year = portal::WholeNumber(Cut(h, p + 20, 4));
    const std::optional<int> month = portal::WholeNumber(Cut(h, p + 17, 2));
    const std::optional<int> day = portal::WholeNumber(Cut(h, p + 14, 2));
    header.startYear = year;
    if (year && month && day)
        header.periodStart = dateOf(*year, *month, *day);
    return header;
}

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart)
{
    const int month = monthOf(Cut(line, markerPosition + 1, 3));
    if (month == 0)
        return std::nullopt;
    const std::optional<int> day = portal::WholeNumber(Cut(line, markerPosition + 4, 2));
    if (!day)
        return std::nullopt;
    std::optional<basic::Date> date = dateOf(periodStartYear, month, *day);
    // A roster that runs into January: its January days lie in the next year.
    if (date && month == 1 && rosterPeriodStart > *date)
        date = dateOf(periodStartYear + 1, 1, *day);
    return date;
}

void BerReader::HeaderLine(const QString& line)
{
    // A later header replaces an earlier one, field by field.
    const std::optional<PeriodHeader> header = ReadPeriodHeader(line);
    if (!header)
        return;
    if (header->startYear)
        periodStartYear_ = header->startYear;
    if (header->periodStart)
        rosterPeriodStart_ = header->periodStart;
}

bool BerReader::HasPeriod() const
{
    return periodStartYear_ && rosterPeriodStart_;
}

QStringList BerReader::DayMarkers() const
{
    QStringList markers;
    for (const QString& name : monthNames())
        markers << QLatin1Char('>') + name;
    return markers;
}

std::optional<basic::Date> BerReader::HeaderDate(const QString& line, int position)
{
    return ParseMonthDay(line, position, *periodStartYear_, *rosterPeriodStart_);
}

WalkForm BerReader::Walk() const
{
    WalkForm form;
    for (const TypeHint& hint : BerLegForm().hints)
        form.cellHints << hint.marker;
    return form;
}

std::vector<LineStep> BerReader::CellSteps(PortalImport& io)
{
    std::vector<LineStep> steps = CarrierAndTransportSteps(io, legs_, BerLegForm());
    for (LineStep& step : LegSteps(io, legs_, BerLegForm()))
        steps.push_back(std::move(step));
    for (LineStep& step : CodeSteps(io, legs_, BerCodes()))
        steps.push_back(std::move(step));
    return steps;
}

void BerReader::BeforeDay(PortalImport&)
{
    legs_.StartWalk();
}

void BerReader::AfterWalk(PortalImport&)
{
    legs_.EndWalk();
}

void BerReader::PostPasses(PortalImport& io)
{
    FillDefaultAircraftType(io.ReaderConnection, settings::Setup().Text18, {QStringLiteral("LT"), QStringLiteral("AB")});
    AddDutyPeriodRows(io, BerDutyPeriodForm());
}

std::optional<CrewListForm> BerReader::CrewLists() const
{
    CrewListForm form;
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
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "AB", "4T", "LT", "DI"};
        f.transports = {"PRC", "LDTX", "OWN"};
        f.clearingTransports = {"PRIV", "AUTO"};
        f.positioningCarriers = {"BA", "LH", "SK"};
        f.numberCarrier = QStringLiteral("LT");
        f.defaultCarrier = QStringLiteral("AB");
        f.fallbackType = QStringLiteral("B738");
        f.hints = {{">(332", "332", "A332"}, {">(320", "320", "A320"}, {">(321", "321", "A321"}, {">(333", "333", "A333"}};
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& BerCodes()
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
    form.code = QStringLiteral("FDZ");
    form.start = DutyPeriodForm::Start::Offbl;
    form.unit = QStringLiteral(" Std.");
    return form;
}

void ReadBerRoster()
{
    BerReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderAIB();
}

} // namespace quillfare::airlines::ber
