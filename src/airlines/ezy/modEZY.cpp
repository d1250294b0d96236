/*
 * Supplies easyJet's rules to the crew-portal import frame. The reader hands header lines to a
 * ScheduleYearsHeader and walks the day cells with a leg machine, whose walk state is reset before
 * each day and closed after the walk. After the walk it adds duty-period rows and fills the Crew
 * column from the crew lines. The walk form, leg form, code rules and duty-period form come from
 * free functions; the leg form and the code list are built once, in function-local statics.
 * ReadEzyRoster runs the import and starts the calendar export only when the import reports
 * Imported.
 */
#include "airlines/ezy/modEZY.h"

#include "airlines/ezy/kalenderEZY.h"
#include "platform/basic/Basic.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "readers/common/RosterRow.h"
#include "shared/modSprache.h"

namespace quillfare::airlines::ezy {

using namespace readers;
using basic::Variant;
using portal::Cut;

void EzyReader::HeaderLine(const QString& line)
{
    header_.HeaderLine(line);
}

bool EzyReader::HasPeriod() const
{
    return header_.HasPeriod();
}

QStringList EzyReader::DayMarkers() const
{
    return ScheduleYearsHeader::DayMarkers();
}

std::optional<basic::Date> EzyReader::HeaderDate(const QString& line, int position)
{
    return header_.HeaderDate(line, position);
}

WalkForm EzyWalkForm()
{
    WalkForm form;
    // Only the distinct markers of the type hints are collected, in order of first appearance. The
    // last two hints share ">(73", so it is listed once.
    for (const TypeHint& hint : EzyLegForm().hints)
        if (!form.cellHints.contains(hint.marker))
            form.cellHints << hint.marker;
    // The day columns begin at 57 pixels and are 43 wide; a row starts at 15
    // or 27.
    form.advanceAt = {};
    form.advanceAbove = 56;
    form.widthMarks = {QStringLiteral("width:43px;")};
    form.rowStarts = {QStringLiteral("LEFT: 15px;"), QStringLiteral("left:15px;"), QStringLiteral("left:27px;")};
    return form;
}

WalkForm EzyReader::Walk() const
{
    return EzyWalkForm();
}

std::vector<LineStep> EzyReader::CellSteps(PortalImport& io)
{
    // The steps are built afresh on each call but all share legs_. That is why BeforeDay and
    // AfterWalk must reset and close that same state around the walk.
    return PortalCellSteps(io, legs_, EzyLegForm(), EzyCodes());
}

void EzyReader::BeforeDay(PortalImport&)
{
    legs_.StartWalk();
}

void EzyReader::AfterWalk(PortalImport&)
{
    legs_.EndWalk();
}

void EzyReader::PostPasses(PortalImport& io)
{
    // easyJet prints every leg's type: no default-type pass.
    AddDutyPeriodRows(io, EzyDutyPeriodForm());
}

QString EzyCrewText(const QString& line, int mark)
{
    // Cut is called with the mark and 2; the mid part starts two characters later and so keeps the
    // ">" of the mark, which EzyCrewJoin later turns into a colon. The colon is appended before
    // "</DIV>" is removed, so a tail "Ann</DIV>" ends as "Ann:".
    QString text = Cut(line, mark, 2) + QLatin1Char(':') + line.mid(mark + 2);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text += QLatin1Char(':');
    text.remove(QStringLiteral("</DIV>"));
    return text;
}

QString EzyCrewJoin(const QString& text)
{
    QString t = text;
    // Example: " - CP:>Ann " loses "- " to give " CP:>Ann ", is trimmed to "CP:>Ann", and its ">"
    // becomes ":", giving "CP::Ann".
    t.remove(QStringLiteral("- "));
    t = basic::Trim(t);
    t.replace(QLatin1Char('>'), QLatin1Char(':'));
    return basic::Trim(t);
}

void EzyReader::OwnCrewPass(PortalImport& io)
{
    ui().progressSetValue(0);
    ui().progressSetText(QStringLiteral("Reading Crew Info ............."));
    ui().progressSetMaximum(io.LineCount);
    // previousText holds the crew text of the crew line before the current one, and only while
    // crewLineSeen marks an open block of crew lines.
    QString crewText;
    QString previousText;
    bool crewLineSeen = false;
    int counter = 0;
    for (const portal::SearchLine& l : io.Lines) {
        const int cp = l.find(QStringLiteral("CP>"));
        const int fo = l.find(QStringLiteral("FO>"));
        const int ca = l.find(QStringLiteral("CA>"));
        const int s = l.find(QStringLiteral("/"));
        // A crew line needs "Class=", "S5" or "S6", a slash past the start that CrewDate reads the
        // date from, and at least one role mark.
        if (l.contains(QStringLiteral("Class="))
            && (l.contains(QStringLiteral("S5")) || l.contains(QStringLiteral("S6"))) && s > 0
            && (cp > 0 || fo > 0 || ca > 0)) {
            const QString& t = l.text();
            const std::optional<basic::Date> date = CrewDate(t, s);
            if (!date) {
                qCWarning(lcAirlines, "EZY: a crew line without a readable date is skipped");
            } else {
                crewLineSeen = true;
                // When a line has several role marks, "CP>" is preferred, then "FO>", then "CA>".
                crewText = EzyCrewText(t, cp > 0 ? cp : fo > 0 ? fo : ca);
                ui().progressSetText(modSprache::Text(329));
                // Every row of the date gets the joined text of the previous crew line, a blank,
                // and this line's text. With lines A, B and C in one block, B's date gets "A B"
                // and C's date gets "B C". A's date gets its text after a lone blank, since
                // previousText is still empty.
                WarnIfFailed(io.ReaderConnection.Execute(
                                 QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ?"),
                                 {Variant(EzyCrewJoin(previousText) + QLatin1Char(' ') + EzyCrewJoin(crewText)),
                                  Variant(*date)}),
                             "the crew of a day");
            }
        }
        // A cabin line closes the crew of its flights: the next line starts anew.
        if (cp == 0 && fo == 0 && ca > 0) {
            // The reset runs after the update above. A line that is both a crew line and a cabin
            // line therefore still writes its own crew before the block starts anew.
            crewLineSeen = false;
            previousText.clear();
            crewText.clear();
        }
        // previousText is copied from crewText at the end of each line while a block is open.
        // Lines between crew lines leave it at the last crew text.
        if (crewLineSeen)
            previousText = crewText;
        ui().progressSetValue(++counter);
    }
}

const LegForm& EzyLegForm()
{
    // The immediately invoked lambda runs once, on the first call. The returned reference stays
    // valid for the rest of the program.
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"X3", "KL", "AF", "ST", "C9", "EZ", "4T", "LT", "DI"};
        f.transports = {"PRC", "OWN"};
        f.clearingTransports = {"PRIV", "AUTO"};
        f.positioningCarriers = {"BA", "LH", "SK"};
        f.numberCarrier = QStringLiteral("LT");
        f.defaultCarrier = QStringLiteral("EZ");
        // The fleet is A319 unless a type cell says otherwise.
        f.arrivalType = QStringLiteral("A319");
        f.closingType = QStringLiteral("A319");
        f.keepsFirstOffBlock = false;
        f.hints = {{">(319", "319", "A319"},
                   {">(320", "320", "A320"},
                   {">(321", "321", "A321"},
                   {">(73", "73G", "B73G"},
                   {">(73", "734", "B734"}};
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& EzyCodes()
{
    using S = CodeShape;
    // The rules are tested in list order. The exact "SB" rule comes last, so "SBY" and "SB2",
    // matched earlier, are never read as "SB".
    static const std::vector<CodeRule> codes{
        {{"OT"}, S::Untimed},
        {{"POFF"}, S::Untimed},
        {{"ROFF"}, S::Untimed},
        {{"SOFF", "RESV", "AOFF", "UOFF"}, S::AllDay},
        {{"AVLB"}, S::Untimed},
        {{"OFF", "LVE", "D/O"}, S::AllDay, CodeText::Prefix, false, true},
        {{"SXF"}, S::Stay},
        {{"GEB"}, S::Untimed},
        {{"LATE"}, S::AllDay},
        {{"ROT"}, S::NoStation},
        {{"SIM"}, S::SimRow},
        {{"OPC", "IFR", "SFI"}, S::SimDuty},
        {{"TOPC", "LOFI", "LOFT", "TLOF", "TIFR", "TSIM", "SCRE"}, S::SimDuty},
        {{"MED", "SBY"}, S::Timed},
        {{"NZ"}, S::Timed, CodeText::WholeAfterTag},
        {{"RETR", "AWE3", "BURO", "TREC", "TPRD"}, S::Timed},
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
        {{"AST"}, S::Timed},
        {{"MEET"}, S::Timed},
        {{"MOCK"}, S::Timed},
        {{"SB"}, S::Timed, CodeText::Equals},
    };
    return codes;
}

DutyPeriodForm EzyDutyPeriodForm()
{
    DutyPeriodForm form;
    form.code = QStringLiteral("FDT");
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    form.unit = QStringLiteral(" hrs.");
    // The crew lines name every row of their day themselves.
    form.copyDayCrew = false;
    return form;
}

void ReadEzyRoster()
{
    EzyReader reader;
    // Any outcome other than Imported starts no calendar export.
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderEZY();
}

} // namespace quillfare::airlines::ezy
