#include "airlines/gfa/modGFA.h"

#include "airlines/gfa/kalenderGFA.h"
#include "platform/basic/Basic.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/log/Log.h"
#include "shared/modSprache.h"

namespace quillfare::airlines::gfa {

using namespace readers;
using basic::Variant;

void GfaReader::HeaderLine(const QString& line)
{
    header_.HeaderLine(line);
}

bool GfaReader::HasPeriod() const
{
    return header_.HasPeriod();
}

QStringList GfaReader::DayMarkers() const
{
    return ScheduleYearsHeader::DayMarkers();
}

std::optional<basic::Date> GfaReader::HeaderDate(const QString& line, int position)
{
    return header_.HeaderDate(line, position);
}

bool GfaCellLine(const portal::SearchLine& l)
{
    const bool s8 = l.contains(QStringLiteral("S8"));
    const bool s9 = l.contains(QStringLiteral("S9"));
    const bool classMark = l.contains(QStringLiteral("Class="));
    const bool div = l.contains(QStringLiteral("<DIV"));
    return l.contains(QStringLiteral("<DIV class=S8 style=")) || l.contains(QStringLiteral("<DIV class=S9 style="))
           || ((s8 || s9) && classMark && !div) || (s8 && l.contains(QStringLiteral("<DIV STYLE=")));
}

WalkForm GfaWalkForm()
{
    WalkForm form;
    form.cellTest = GfaCellLine;
    // The grid has no column values to go by: every cell line is the next day.
    form.advance = WalkForm::Advance::PerCell;
    form.classlessCellsEmpty = true;
    form.rowStarts = {QStringLiteral("LEFT: 15px;"), QStringLiteral("left:15px;")};
    return form;
}

WalkForm GfaReader::Walk() const
{
    return GfaWalkForm();
}

std::vector<LineStep> GfaReader::CellSteps(PortalImport& io)
{
    return PortalCellSteps(io, legs_, GfaLegForm(), GfaCodes());
}

void GfaReader::BeforeDay(PortalImport&)
{
    legs_.StartWalk();
}

void GfaReader::AfterWalk(PortalImport&)
{
    legs_.EndWalk();
}

void GfaReader::PostPasses(PortalImport& io)
{
    // Gulf Air prints every flight's type: no default-type pass.
    AddDutyPeriodRows(io, GfaDutyPeriodForm());
}

QString GfaCrewText(const QString& line, int mark)
{
    QString text = portal::Cut(line, mark, 2) + QLatin1Char(' ') + line.mid(mark + 2);
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.remove(QStringLiteral("</DIV>"));
    text.remove(QStringLiteral("- "));
    return basic::Trim(text);
}

void GfaReader::OwnCrewPass(PortalImport& io)
{
    ui().progressSetValue(0);
    // The airline prints this label in German whatever the user's language.
    ui().progressSetText(QStringLiteral("Crewinformationen werden gesucht ........"));
    ui().progressSetMaximum(io.LineCount);
    int counter = 0;
    for (const portal::SearchLine& l : io.Lines) {
        const int slash = l.find(QStringLiteral("/"));
        const int cp = l.find(QStringLiteral("CP>"));
        if (l.contains(QStringLiteral("Class=")) && l.contains(QStringLiteral("S5")) && slash > 0 && cp > 0) {
            if (const std::optional<basic::Date> date = CrewDate(l.text(), slash); !date) {
                qCWarning(lcAirlines, "GFA: a crew line without a readable date is skipped");
            } else {
                ui().progressSetText(modSprache::Text(329));
                // A later line of the same date replaces the text of an earlier one.
                WarnIfFailed(io.ReaderConnection.Execute(QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ?"),
                                                         {Variant(GfaCrewText(l.text(), cp)), Variant(*date)}),
                             "the crew of a day");
            }
        }
        ui().progressSetValue(++counter);
    }
}

const LegForm& GfaLegForm()
{
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"X3", "KL", "AF", "AB"};
        f.transports = {"PRC", "OWN"};
        f.clearingTransports = {"PRIV"};
        // "SK123" and "BA123" are transport rows without a number of their own.
        f.positioningCarriers = {"SK", "BA"};
        f.positioningNumbers = false;
        f.digitFirstNumbers = true;
        // A flight without a carrier cell has none until its type cell gives "GF".
        f.typeCellCloses = true;
        f.typeCellCarrier = QStringLiteral("GF");
        f.keepsFirstOffBlock = false;
        f.shortNumberCodes = {};
        // The simulator's first time is its briefing: the session runs from the second to the third.
        f.simSkippedTimes = 1;
        return f;
    }();
    return form;
}

const std::vector<CodeRule>& GfaCodes()
{
    using S = CodeShape;
    static const std::vector<CodeRule> codes = [] {
        std::vector<CodeRule> c{
            {{"OT", "OFF", "VOFF", "SICK", "RLV", "ROFF"}, S::AllDay},
            {{"XX"}, S::AllDay, CodeText::Prefix, true},
            {{"GEB"}, S::AllDay},
            {{"ROT"}, S::NoStation},
            {{"SIM", "FSSI", "LPC"}, S::SimRow},
            {{"OPC"}, S::Timed},
            {{"U"}, S::NoStation},
            {{"SB1", "CRM", "BURO"}, S::Timed},
            {{"MED"}, S::Timed},
            {{"SEA", "FF", "SB2", "EMTB", "DNG", "AST"}, S::Timed},
            {{"SB"}, S::Timed, CodeText::Equals},
        };
        // The proficiency check is a duty row of the simulator's code, without its station.
        c[5].writes = QStringLiteral("SIM");
        // A medical takes three hours whatever end the roster prints.
        c[8].durationHours = 3;
        return c;
    }();
    return codes;
}

DutyPeriodForm GfaDutyPeriodForm()
{
    DutyPeriodForm form;
    form.code = QStringLiteral("FDZ");
    form.start = DutyPeriodForm::Start::OffLessCheckIn;
    // The crew pass names every row of the day itself.
    form.copyDayCrew = false;
    return form;
}

void ReadGfaRoster()
{
    GfaReader reader;
    if (RunPortalImport(reader) == ImportOutcome::Imported)
        kalenderGFA();
}

} // namespace quillfare::airlines::gfa
