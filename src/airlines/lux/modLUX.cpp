#include "airlines/lux/modLUX.h"

#include "airlines/lux/kalenderLUX.h"
#include "platform/basic/Basic.h"
#include "platform/basic/DateTime.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::lux {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

bool IsDayLine(const QString& line)
{
    return Numeric(Col(line, 1, 2)) && Col(line, 3, 1) == QLatin1String(".");
}

bool DigitAt(const QString& line, int col)
{
    const QString c = Col(line, col, 1);
    return !c.isEmpty() && c[0] >= QLatin1Char('0') && c[0] <= QLatin1Char('9');
}

LuxReader::LuxReader(QString ownCode) : ownCode_(std::move(ownCode)) {}

std::vector<LineStep> LuxReader::Steps(GridImport& io)
{
    const QString& L = io.RosterLine;
    auto run = [](auto f) {
        return [f] {
            f();
            return Flow::next();
        };
    };
    const QString legend = QStringLiteral("legend");
    // The grid part offers every line to every item step; the legend part
    // only to the legend step.
    return {
        SkipRuleStep(io),
        {QStringLiteral("period"), [&] { return StartsWith(L, QStringLiteral("Period")); },
         run([this, &io] { PeriodLine(io); })},
        {QStringLiteral("day line"), [&] { return IsDayLine(L); }, [this, &io] {
             DayLine(io);
             // A day line that could not be dated files nothing under it.
             return s_.CurrentRosterDate ? Flow::next() : Flow::endLine();
         }},
        {QStringLiteral("legend part"), [&] { return Col(L, 1, 12) == QLatin1String("Flight time:"); },
         run([this] { s_.InLegendPart = true; })},
        {QStringLiteral("grid part"), [this] { return s_.InLegendPart || !s_.CurrentRosterDate; },
         [legend] { return Flow::jump(legend); }},
        {QStringLiteral("A"), [&] { return IsDayLine(L); }, run([this, &io] {
             DayLineItem(io);
             DayLineFlight(io);
         })},
        {QStringLiteral("B1"), {}, run([this, &io] { CodeLine(io); })},
        {QStringLiteral("B2"), [&] { return StartsWith(L, QStringLiteral("DH")); },
         run([this, &io] { PositioningLine(io); })},
        {QStringLiteral("B3"), {}, run([this, &io] { DayCodes(io); })},
        {QStringLiteral("B4"), {}, run([this, &io] { StandbyDetails(io); })},
        {QStringLiteral("B5"), [&] { return StartsWith(L, QStringLiteral("H")) && DigitAt(L, 2) && !s_.LegendDayMode; },
         run([this, &io] { StayLine(io); })},
        {QStringLiteral("B6"), [&] { return StartsWith(L, QStringLiteral("LG")); }, run([this, &io] { Flight(io, 1); })},
        {legend, {}, run([this, &io] {
             if (Col(io.RosterLine, 1, 11) == QLatin1String("Flight time"))
                 s_.LegendDayMode = true;
             hotelLegend_.Line(io, s_.CurrentRosterDate, s_.LegendDayMode);
         })},
    };
}

void LuxReader::PeriodLine(GridImport& io)
{
    // Months from the line without its blanks, days and years as printed;
    // the later steps of this line see it without its blanks.
    const QString printed = io.RosterLine;
    io.RosterLine.remove(QLatin1Char(' '));
    ParsePeriodMonths(io.RosterLine, s_.Period.StartMonth, s_.Period.EndMonth);
    ReadPeriodDates(printed, s_.Period, PeriodLayout{false, 9, 0, 14, 19, 0, 24});
    s_.PeriodSeen = true;
}

void LuxReader::DayLine(GridImport& io)
{
    // Without a period the day's month is unknown: the line and the items
    // under it are skipped rather than filed under a made-up date.
    if (!s_.PeriodSeen) {
        qCWarning(lcAirlines, "Luxair reader: a day line before the Period line is skipped");
        s_.CurrentRosterDate.reset();
        return;
    }
    const Date start = s_.Period.RosterPeriodStart;
    const Date end = s_.Period.RosterPeriodEnd;
    basic::ResumeNext([&] {
        const int d = basic::CInt(Variant(Col(io.RosterLine, 1, 2)));
        s_.CurrentRosterDate = d >= basic::Day(start) ? basic::DateSerial(basic::Year(start), basic::Month(start), d)
                                                      : basic::DateSerial(basic::Year(end), basic::Month(end), d);
    });
    NewDayRow(io);
}

void LuxReader::NewDayRow(GridImport& io)
{
    io.NewRow(s_.CurrentRosterDate);
}

void LuxReader::AtEnd(GridImport& io)
{
    // An open hotel legend entry still gives its stays the hotel text.
    hotelLegend_.AtEnd(io);
}

void LuxReader::PostPasses(GridImport& io)
{
    DutyPeriodForm form;
    form.code = QStringLiteral("FDZ");
    form.aircraftTypes = 3;
    form.kinds.codes = {QStringLiteral("DH"),  QStringLiteral("IC"),  QStringLiteral("BUS"),
                        QStringLiteral("GT"),  QStringLiteral("EBL"), QStringLiteral("NOA")};
    form.kinds.carriers.clear();
    form.kinds.prefixes = {QStringLiteral("G"), QStringLiteral("S")};
    form.kinds.notCodes = {QStringLiteral("Stay")};
    form.kinds.needsDest = true;
    form.kinds.skipEmptyTypes = true;
    form.taxiTrainKinds = {QStringLiteral("DH"), QStringLiteral("IC"), QStringLiteral("BUS"), QStringLiteral("NOA"),
                           QStringLiteral("EBL")};
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    // The row marks the check-in; its Dep tells the duty's length.
    form.rowMinutes = 5;
    form.copyDayCrew = false;
    AddDutyPeriodRows(io, form);
}

void ReadLuxRoster()
{
    LuxReader reader(settings::Setup().CrewCode());
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderLUX();
}

} // namespace quillfare::airlines::lux
