/*
 * Reads the Etihad crew-portal roster page into Dienstplan rows through the portal import.
 * EtdReader hands header lines to its schedule header and duty-hours row. For each day it runs the
 * shared cell steps with the leg form and code rules defined here, with the leg state opened
 * before the day and closed after the walk. OwnCrewPass writes the names of each dated crew line
 * into that day's rows, and AfterCrewPass walks the duty-hours row one roster day at a time.
 * ReadEtdRoster runs the import and, when it succeeds, the Etihad export.
 */
#include "airlines/etd/modETD.h"

#include "airlines/etd/kalenderETD.h"
#include "platform/basic/Basic.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "readers/common/PortalCrewLists.h"
#include "shared/modSprache.h"

#include <algorithm>

namespace quillfare::airlines::etd {

using namespace readers;
using basic::Variant;

const ScheduleYearsForm& EtdScheduleForm()
{
    static const ScheduleYearsForm form{20, 34, true, HeaderTops()};
    return form;
}

std::optional<basic::Date> ParseMonthDay(const QString& line, int markerPosition, int startYear, int endYear,
                                         std::optional<basic::Date> previous)
{
    return YearsMonthDay(line, markerPosition, startYear, endYear, previous);
}

void EtdReader::HeaderLine(const QString& line)
{
    header_.HeaderLine(line);
    // The duty-hours row sees the line trimmed; the schedule header sees it as it came.
    dutyRow_.HeaderLine(basic::Trim(line));
}

bool EtdReader::HasPeriod() const
{
    return header_.HasPeriod();
}

QStringList EtdReader::DayMarkers() const
{
    return ScheduleYearsHeader::DayMarkers();
}

std::optional<basic::Date> EtdReader::HeaderDate(const QString& line, int position)
{
    return header_.HeaderDate(line, position);
}

std::vector<LineStep> EtdReader::CellSteps(PortalImport& io)
{
    return PortalCellSteps(io, legs_, EtdLegForm(), EtdCodes());
}

void EtdReader::BeforeDay(PortalImport&)
{
    // BeforeDay and AfterWalk bracket the leg state that the cell steps share.
    legs_.StartWalk();
}

void EtdReader::AfterWalk(PortalImport&)
{
    legs_.EndWalk();
}

std::optional<QString> EtdCrewEntry(const QString& line)
{
    // The marks are tried in this order, so a line holding both "CP>" and "FO>" gives the
    // captain's entry; a position of 0 counts as absent.
    for (const char* mark : {"CP>", "FO>", "FA>", "FP>"}) {
        const int m = portal::Find(line, QLatin1String(mark));
        if (m == 0)
            continue;
        QString rest = line.mid(m + 2);
        rest.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
        // The entry reads mark, ":", the rest with "&nbsp;" as spaces, then ":", with every
        // "</DIV>" removed afterwards.
        QString entry = portal::Cut(line, m, 2) + QLatin1Char(':') + rest + QLatin1Char(':');
        entry.remove(QStringLiteral("</DIV>"));
        return entry;
    }
    return std::nullopt;
}

void EtdReader::OwnCrewPass(PortalImport& io)
{
    ui().progressSetValue(0);
    // One label in either language.
    ui().progressSetText(QStringLiteral("Reading Crew Info and Duty Times ....."));
    ui().progressSetMaximum(io.LineCount);
    const QStringList cabin{QStringLiteral("FA>"), QStringLiteral("FP>")};
    QString previous;
    QString current;
    int counter = 0;
    for (const portal::SearchLine& l : io.Lines) {
        const bool pilots = l.contains(QStringLiteral("CP>")) || l.contains(QStringLiteral("FO>"));
        const int slash = l.find(QStringLiteral("/"));
        // A crew line needs "Class=", "S5" or "S6", a slash at a position above 0, and a pilot or
        // cabin mark.
        const bool crewLine = l.contains(QStringLiteral("Class="))
                              && (l.contains(QStringLiteral("S5")) || l.contains(QStringLiteral("S6"))) && slash > 0
                              && (pilots || l.containsAny(cabin));
        if (crewLine) {
            current = EtdCrewEntry(l.text()).value_or(QString());
            // The date is read at the slash. A line without one leaves the table alone but still
            // moves the chain below.
            if (const std::optional<basic::Date> date = CrewDate(l.text(), slash); !date) {
                qCWarning(lcAirlines, "ETD: a crew line without a readable date is skipped");
            } else {
                ui().progressSetText(modSprache::Text(329));
                // The entry carried from the line before comes first: a
                // captain's line followed by the first officer's names both.
                const QString crew = CrewText(previous) + QLatin1Char(' ') + CrewText(current);
                // Each update replaces Crew on every row of the date, so the last crew line of a
                // date decides it.
                WarnIfFailed(io.ReaderConnection.Execute(QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ?"),
                                                         {Variant(crew), Variant(*date)}),
                             "the crew of a day");
            }
        }
        // A cabin list starts the chain afresh.
        if (!pilots && (l.containsAny(cabin) || l.contains(QStringLiteral("FJ>")))) {
            // The reset follows the update, so a cabin line's crew still names the pilot entry
            // carried to it.
            previous.clear();
            current.clear();
        } else if (crewLine) {
            // A pilot line's entry becomes previous and is named first by the next crew line.
            previous = current;
        }
        // The progress value stops growing at 32767.
        counter = std::min(counter + 1, 32767);
        ui().progressSetValue(counter);
    }
}

WalkForm EtdDutyHoursWalk(const portal::DutyHoursRow& row)
{
    WalkForm form;
    // The lambda captures row by reference, so the form must not outlive the DutyHoursRow it was
    // made from; AfterCrewPass passes the reader's own dutyRow_.
    form.cellTest = [&row](const portal::SearchLine& line) { return row.IsRowCell(line); };
    form.endAtPersonal = 0;
    form.advanceAt = {};
    form.rowStarts = {QStringLiteral("LEFT: 15px;"), QStringLiteral("left:15px;"), QStringLiteral("left:2px;")};
    return form;
}

void EtdReader::AfterCrewPass(PortalImport& io)
{
    // There is nothing to walk without a found duty-hours row or without Turns.
    if (!dutyRow_.found() || io.Turns == nullptr)
        return;
    const WalkForm form = EtdDutyHoursWalk(dutyRow_);
    // The page is analysed once and reused for every day's walk.
    const std::vector<WalkLine> page = AnalysePage(io.Page, io.Lines, form);
    const std::vector<LineStep> steps{DutyHoursStep(io, dutyRow_)};
    // Only a day with a column on the page can meet a cell of the row.
    const std::vector<basic::Date> days = io.RosterDays;
    // The days are copied before the loop; each walk starts at index 0 with its day as the current
    // date.
    for (const basic::Date& day : days) {
        io.CurrentRosterDate = day;
        io.DayIndex = 0;
        WalkDay(io, page, steps, form, *io.Turns);
    }
}

const LegForm& EtdLegForm()
{
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"X3", "KL", "AF", "AB"};
        f.transports = {"PRC", "OWN"};
        f.clearingTransports = {"PRIV"};
        // The transport cell opens the row; its stations follow it.
        f.notStations = {"PRC", "OWN"};
        // "BA123" is a transport row without a number of its own.
        f.positioningCarriers = {"BA"};
        f.positioningNumbers = false;
        f.digitFirstNumbers = true;
        f.plusNumbers = true;
        // Every four-character "T" cell is a number, "TAXI" as well as "TREC".
        f.shortNumberCodes = {};
        // A flight without a carrier cell has none until its type cell gives "EY".
        f.defaultCarrierAtNumber = false;
        f.typeCellCloses = true;
        f.typeCellCarrier = QStringLiteral("EY");
        f.keepsFirstOffBlock = false;
        f.checkIn = LegForm::CheckIn::FirstOfWalk;
        return f;
    }();
    return form;
}

namespace {

CodeRule rule(QStringList codes, CodeShape shape, QString unlessFollowedBy = {})
{
    CodeRule r;
    r.codes = std::move(codes);
    r.shape = shape;
    r.unlessFollowedBy = std::move(unlessFollowedBy);
    return r;
}

CodeRule allDay(QStringList codes)
{
    CodeRule r = rule(std::move(codes), CodeShape::AllDay);
    r.blankStations = true;
    return r;
}

std::vector<CodeRule> makeCodes()
{
    using S = CodeShape;
    CodeRule simLt = rule({"SIM<"}, S::Training);
    // "SIM" closed by its tag: the training code "SIM".
    simLt.writes = QStringLiteral("SIM");
    CodeRule onlyU = rule({"U"}, S::NoStation);
    onlyU.text = CodeText::WholeAfterTag;
    // SB uses CodeText::Equals and stands last in the list, after SB1, SB2, SBY and the other
    // codes that begin "SB".
    CodeRule sb = rule({"SB"}, S::Timed);
    sb.text = CodeText::Equals;
    CodeRule med = rule({"MED"}, S::Timed);
    // A medical lasts an hour, whatever end the roster prints.
    med.durationHours = 1;
    // The third value of a rule names a following text that stops the match, so "SEP" yields to
    // "SEP5" and "OFF" to "OFF<<".
    return {
        // Days off and leave.
        rule({"OT"}, S::Untimed),
        rule({"OFF"}, S::Untimed, QStringLiteral("<<")),
        rule({"OOFF"}, S::Untimed),
        rule({"ROFF", "XOFF", "HIGH", "S/MD"}, S::Untimed),
        rule({"OFF<"}, S::Untimed, QStringLiteral("/")),
        rule({">OFF"}, S::Untimed),
        rule({"LOFF"}, S::Untimed),
        rule({"SL"}, S::Untimed),
        rule({"GEB"}, S::Untimed),
        rule({"LVE"}, S::NoStation),
        rule({"ROT"}, S::NoStation),
        // The line check: a simulator row whose times are start times.
        rule({"LPC"}, S::Lpc),
        // Simulator and training codes; a code that begins with another
        // gives that one's row as well, and only the last takes the times.
        rule({"F1", "F2", "F3", "F4", "F5", "F6", "F7", "F8", "F9"}, S::Training),
        rule({"F9I", "Q27", "Q33", "Q43", "F10", "F12", "F11", "F1I", "F2I", "F3I", "F4I", "F5I", "F6I", "F7I", "F8I",
              "FB1", "FB2", "FB3", "FB4", "FB5", "FB6", "IO1", "IO2", "MON", "Q21", "Q22", "Q23", "Q24", "Q25"},
             S::Training),
        rule({"Q31", "Q41", "RHS", "UG1", "UG2", "UG3", "UG4", "UG5", "UG6", "UG7"}, S::Training),
        simLt,
        rule({"SSI"}, S::Training),
        rule({"USIM", "F10I", "F12I", "FB1I", "FB2I", "FB3I", "FB4I", "FB5I", "FB6I", "I346", "IO1I", "IO2I", "OPC7",
              "LOTS", "Q21I", "Q22I", "Q23I", "Q24I", "Q26I", "Q31I", "Q41I", "TRIR", "UG1I", "UG2I", "UG3I", "UG4I",
              "UG5I", "UG6I", "CSSI"},
             S::Training),
        rule({"FSSI", "KTMA", "KTMI", "LOTI", "MONI", "O21I", "O31I", "O41I", "O61I", "O71I", "OP21", "OP2I", "OP31",
              "OP3I", "OP4I", "OP61", "OP6I", "OP71", "OP7I", "OPC2", "OPC3", "OPC4", "Q25I", "Q313", "Q413", "RHSI",
              "SIMS"},
             S::Training),
        rule({"SSOB", "T346", "KTMS", "TREC", "TREI", "TRER", "TRIC", "TRII", "UG7I", "OP41"}, S::Training),
        // Ground duties and standby.
        rule({"OFC"}, S::Timed),
        rule({"NSBY", "USBY", "USAY", "SSBY", "TSBY", "ELRN"}, S::Timed),
        onlyU,
        allDay({"AVLB", "NCTC"}),
        allDay({"REST"}),
        allDay({"XX"}),
        rule({"SB1"}, S::Timed),
        rule({"SEP"}, S::Timed, QStringLiteral("5")),
        rule({"GST", "GSI"}, S::Timed),
        rule({"SEP5", "FTDI"}, S::Timed),
        rule({"MNPS"}, S::Timed),
        rule({"SBY", "RC1", "RC2"}, S::Timed),
        rule({"XSBY"}, S::Timed),
        rule({"CRM"}, S::Timed),
        rule({"CBT"}, S::Timed),
        rule({"PER"}, S::Timed),
        rule({"BURO"}, S::Timed),
        med,
        rule({"SEA"}, S::Timed),
        rule({"FF"}, S::Timed),
        rule({"SB2"}, S::Timed),
        rule({"EMTB"}, S::Timed),
        rule({"DNG"}, S::Timed),
        rule({"AST"}, S::Timed),
        sb,
    };
}

} // namespace

const std::vector<CodeRule>& EtdCodes()
{
    static const std::vector<CodeRule> codes = makeCodes();
    return codes;
}

void ReadEtdRoster()
{
    // The Etihad export runs only after an import that ends as Imported.
    EtdReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderETD();
}

} // namespace quillfare::airlines::etd
