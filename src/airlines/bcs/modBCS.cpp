#include "airlines/bcs/modBCS.h"

#include "airlines/bcs/kalenderBCS.h"

namespace quillfare::airlines::bcs {

using namespace readers;

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int periodStartYear,
                                         basic::Date rosterPeriodStart)
{
    return readers::ParseMonthDay(line, markerPosition, periodStartYear, rosterPeriodStart, EnglishMonths());
}

BcsReader::BcsReader()
    : CellWalkRules(EnglishMonths(), BcsLegForm(), BcsCodes(), {QStringLiteral("top:15px;")})
{
}

WalkForm BcsReader::Walk() const
{
    WalkForm form;
    form.cellHints = {QStringLiteral(">(73"), QStringLiteral(">(319"), QStringLiteral(">(320"), QStringLiteral(">(321"),
                      QStringLiteral(">(DH4")};
    // The day columns begin right of 47 px; the labels at 2 and 39 px are
    // no day column here.
    form.advanceAt = {};
    form.advanceAbove = 47;
    form.rowStarts = {QStringLiteral("LEFT: 15px;"), QStringLiteral("left:15px;"), QStringLiteral("left: 15px;"),
                      QStringLiteral("left:27px;")};
    return form;
}

const LegForm& BcsLegForm()
{
    static const LegForm form = [] {
        LegForm f;
        // Lufthansa flies for BCS too: "LH" alone is a carrier cell.
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "AB", "LH", "4T", "LT", "DI"};
        f.transports = {"PRC", "OWN"};
        f.clearingTransports = {"PRIV", "AUTO"};
        f.positioningCarriers = {"BA", "LH", "SK"};
        f.numberCarrier = QStringLiteral("LT");
        f.carrierCodeIsDefault = true;
        // The closing cell gives aircraft type 2 for "(3..", else type 1.
        f.fallbackType.clear();
        f.hints = {{">(320", "320", "A320"}};
        f.checkIn = LegForm::CheckIn::PerLeg;
        f.plusNumbers = true;
        f.shortNumberCodes.clear();
        // The standby codes are three letters; they are never a station.
        f.notStations = {"SAA", "S6H", "S6A", "SAH"};
        f.arrivalStoresType = true;
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& BcsCodes()
{
    using S = CodeShape;
    static const std::vector<CodeRule> codes{
        {{"OFF", "SID"}, S::AllDay, CodeText::Prefix, true, true},
        {{"VT"}, S::AllDay, CodeText::Prefix, false, true},
        // The simulator's first time is the briefing: the duty starts at the second.
        {{"REC", "LPC"}, S::SimDuty, CodeText::Prefix, false, false, 2},
        {{"SEP1"}, S::Timed},
        {{"S6H", "S6A", "SAH", "SAA"}, S::Timed, CodeText::Prefix, false, false, 1, true},
        {{"XL", "NX"}, S::Timed},
    };
    return codes;
}

void ReadBcsRoster()
{
    BcsReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderBCS();
}

} // namespace quillfare::airlines::bcs
