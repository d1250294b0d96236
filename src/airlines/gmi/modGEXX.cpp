/*
 * Germania's rules plug into the crew-portal frame. The schedule header gives the period, and the
 * walk form and the shared cell steps read the grid with Germania's carrier and code tables. A
 * crew pass then fills the Crew column of the Dienstplan table. The leg state legs_ is started
 * before each day and ended after the walk, and a "PRC" step clears the leg's first start ahead of
 * the shared steps. ReadGmiRoster runs one import and starts the kalenderGEX export only when the
 * import reports Imported.
 */
#include "airlines/gmi/modGEXX.h"

#include "airlines/gmi/kalenderGEX.h"
#include "platform/basic/Basic.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "readers/common/PortalCrewLists.h"
#include "shared/modSprache.h"

namespace quillfare::airlines::gmi {

using namespace readers;
using basic::Variant;

// The base rules read the day header cells against the German and English month table.
GmiReader::GmiReader() : ScheduleRules(GmiMonths()) {}

// Any line holding "SCHEDULE" names the period, its first day read by
// position with "&nbsp;" as written: "SCHEDULE&nbsp;from&nbsp;28.12.2008"
// and "SCHEDULE for the period 28.12.2008" alike.
std::optional<PeriodHeader> GmiReader::ReadHeader(const QString& line) const
{
    // The period is read by the shared schedule reader; a line it cannot read gives no header.
    return ReadSchedulePeriod(line);
}

const MonthNames& GmiMonths()
{
    // Header cells are looked up by these exact spellings; both languages map to the same month
    // numbers, so "Mar05" and "Mrz05" give the same day.
    static const MonthNames names{{"Jan", 1}, {"Feb", 2},  {"Mar", 3},  {"Mrz", 3},  {"Apr", 4},  {"May", 5},
                                  {"Mai", 5}, {"Jun", 6},  {"Jul", 7},  {"Aug", 8},  {"Sep", 9},  {"Okt", 10},
                                  {"Oct", 10}, {"Nov", 11}, {"Dec", 12}, {"Dez", 12}};
    return names;
}

WalkForm GmiWalkForm()
{
    WalkForm form;
    form.cellHints = {">(73", ">(319", ">(320", ">(321", ">(DH4"};
    // Day columns stand above 46 pixels; a cell at 2 is a day too, and starts its row.
    form.advanceAt = {2};
    // Style text is matched as written, so each capitalization and spacing of both row-start
    // positions is listed on its own.
    form.rowStarts = {QStringLiteral("LEFT: 15px;"), QStringLiteral("left:15px;"), QStringLiteral("LEFT:2px;"),
                      QStringLiteral("left:2px;")};
    return form;
}

WalkForm GmiReader::Walk() const
{
    return GmiWalkForm();
}

std::vector<LineStep> GmiReader::CellSteps(PortalImport& io)
{
    // A transfer by car starts a leg of its own: its first time is no check-in.
    std::vector<LineStep> steps{{QStringLiteral("PRC start times"),
                                 [&io] { return io.cell().begins(QStringLiteral("PRC")); },
                                 [this] {
                                     legs_.FirstStart.reset();
                                     return Flow::next();
                                 }}};
    // The shared steps run on Germania's leg values and codes after the PRC step, in the order
    // PortalCellSteps returns them.
    for (LineStep& step : PortalCellSteps(io, legs_, GmiLegForm(), GmiCodes()))
        steps.push_back(std::move(step));
    return steps;
}

void GmiReader::BeforeDay(PortalImport&)
{
    // The leg state is begun afresh before each day, so no open leg of one day leaks into the
    // next.
    legs_.StartWalk();
}

void GmiReader::AfterWalk(PortalImport&)
{
    // Closes whatever leg is still open once the whole walk is done.
    legs_.EndWalk();
}

const LegForm& GmiLegForm()
{
    // Built once, on the first call, and shared by every later import.
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "AB", "LH", "4T", "LT", "DI"};
        f.transports = {"PRC", "OWN"};
        f.clearingTransports = {"PRIV", "AUTO"};
        f.positioningCarriers = {"BA", "LH", "SK"};
        f.numberCarrier = QStringLiteral("LT");
        f.carrierCodeIsDefault = true;
        f.plusNumbers = true;
        f.shortNumberCodes = {};
        // These cell texts are not taken as station codes even where a station would stand.
        f.notStations = {"PRC", "S6H", "S6A", "SAH"};
        // A leg is typed at its arrival until its type cell, if any, says otherwise.
        f.arrivalStoresType = true;
        f.keepsFirstOffBlock = false;
        f.checkIn = LegForm::CheckIn::PerLeg;
        // The two ">(73" hints are told apart by their second field, "73G" or "733".
        f.hints = {{">(320", "320", "A320"}, {">(73", "73G", "B73G"}, {">(73", "733", "B733"}};
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& GmiCodes()
{
    using S = CodeShape;
    // Built once on first call; the rules are kept in this order.
    static const std::vector<CodeRule> codes = [] {
        std::vector<CodeRule> c{
            {{"OFF", "ROT"}, S::AllDay, CodeText::Prefix, false, true},
            {{"OT", "KS"}, S::AllDay, CodeText::Prefix, false, true},
            {{"U"}, S::AllDay, CodeText::WholeAfterTag, false, true},
            // A recurrent check's first time is its briefing: it starts at its second.
            {{"REC", "LPC"}, S::SimDuty, CodeText::Prefix, false, false, 2},
            {{"LOS3", "OPC3"}, S::SimDuty},
            {{"SEP1", "TECH"}, S::Timed},
            // A standby ends the open leg; "SB" does not read it again.
            {{"SB1", "SB2", "SB3", "SB4"}, S::Timed, CodeText::Prefix, false, false, 1, true, true},
            {{"SB", "FF"}, S::Timed},
        };
        return c;
    }();
    return codes;
}

std::optional<QString> GmiCrewText(const QString& line, bool dayLine)
{
    // The earliest role mark wins: a find result of 0 or less counts as no mark, and start stays 0
    // until a mark is found.
    const portal::SearchLine l(line);
    int start = 0;
    for (const char* mark : {"CP>", "FO>", "CP&gt", "FO&gt"})
        if (const int at = l.find(QLatin1String(mark)); at > 0 && (start == 0 || at < start))
            start = at;
    QString text;
    if (start > 0) {
        // From the role mark on, "&nbsp;" becomes a blank here, before the cleaning below,
        // whichever kind of line this is.
        text = portal::Cut(line, start, int(line.size()) - start);
        text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    } else if (const int sf = l.find(QStringLiteral("SF>")); sf > 0) {
        // An SF or SC mark without a role mark: its two letters, then ":", then the line from sf +
        // 2 on.
        text = portal::Cut(line, sf, 2) + QLatin1Char(':') + line.mid(sf + 2);
    } else if (const int sc = l.find(QStringLiteral("SC>")); sc > 0) {
        text = portal::Cut(line, sc, 2) + QLatin1Char(':') + line.mid(sc + 2);
    } else {
        return std::nullopt;
    }
    // A day line turns "</DIV" and the remaining "&nbsp;" into blanks, while a flight line drops
    // them.
    const QString blank = dayLine ? QStringLiteral(" ") : QString();
    text.replace(QStringLiteral("</DIV"), blank);
    // This must precede the loop below, which looks for "SC:", "SF:" and "CA:" only after ">" has
    // become ":".
    text.replace(QLatin1Char('>'), QLatin1Char(':'));
    text.remove(QLatin1Char('*'));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(":"));
    text.replace(QStringLiteral("&nbsp;"), blank);
    for (const char* mark : {"SC:", "SF:", "CA:"})
        text.replace(QLatin1String(mark), QStringLiteral(" ") + QLatin1String(mark));
    text.remove(QStringLiteral("- "));
    return basic::Trim(text);
}

void GmiReader::OwnCrewPass(PortalImport& io)
{
    // The progress bar counts one step per page line, advanced at the end of each pass of the
    // loop.
    ui().progressSetValue(0);
    ui().progressSetText(modSprache::Text(329));
    ui().progressSetMaximum(io.LineCount);
    std::optional<basic::Date> dayLineDate;
    int counter = 0;
    for (const portal::SearchLine& l : io.Lines) {
        const QString& t = l.text();
        // A day line needs "Class=", one of the S5, S6 or S0 classes and a crew mark; a line with
        // "CP>" or "FO>" that fails this test counts as a flight line.
        const bool dayLine = l.contains(QStringLiteral("Class="))
                             && l.containsAny({QStringLiteral("S5"), QStringLiteral("S6"), QStringLiteral("S0")})
                             && l.containsAny({QStringLiteral("CP>"), QStringLiteral("FO>"), QStringLiteral("SC>"),
                                               QStringLiteral("SF>"), QStringLiteral("CP&gt"), QStringLiteral("FO&gt")});
        const bool flightLine = !dayLine && l.containsAny({QStringLiteral("CP>"), QStringLiteral("FO>")});
        const int slash = l.find(QStringLiteral("/"));
        if (dayLine) {
            // A day line with no readable date keeps the previous day's date for the flight lines
            // that follow it.
            const std::optional<basic::Date> date = CrewDate(t, slash);
            const std::optional<QString> crew = GmiCrewText(t, true);
            if (!date) {
                qCWarning(lcAirlines, "GMI: a crew line without a readable date is skipped");
            } else {
                // Remembered for the flight lines below it, which carry no date of their own.
                dayLineDate = date;
                // The first line of a date names its crew; later ones leave it.
                if (crew)
                    WarnIfFailed(io.ReaderConnection.Execute(
                                     QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ? AND Crew IS NULL"),
                                     {Variant(*crew), Variant(*date)}),
                                 "the crew of a day");
            }
        } else if (flightLine && dayLineDate) {
            // Reached only once some day line has given a date; flight lines before the first one
            // are passed over.
            const std::optional<QString> crew = GmiCrewText(t, false);
            int start = 0;
            for (const char* mark : {"CP>", "FO>"})
                if (const int at = l.find(QLatin1String(mark)); at > 0 && (start == 0 || at < start))
                    start = at;
            // The flight numbers are read from 14 characters after the first "/" up to the earlier
            // of the "CP>" and "FO>" marks.
            QString list = portal::Cut(t, slash + 14, start - slash - 14);
            list.remove(QStringLiteral("&nbsp;"));
            // Comma-separated numbers, such as "1234,1235", give one update each on that date, for
            // at most six numbers; nothing is written when the line gives no crew text.
            const QStringList numbers = list.split(QLatin1Char(','));
            // A flight's own line names its crew over the day's.
            for (qsizetype i = 0; crew && i < numbers.size() && i < 6; ++i)
                WarnIfFailed(io.ReaderConnection.Execute(
                                 QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ? AND [No] = ?"),
                                 {Variant(*crew), Variant(*dayLineDate), Variant(numbers[i])}),
                             "the crew of a flight");
        }
        ui().progressSetValue(++counter);
    }
}

void ReadGmiRoster()
{
    // A fresh reader per import, so no leg or period state carries over.
    GmiReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderGEX();
}

} // namespace quillfare::airlines::gmi
