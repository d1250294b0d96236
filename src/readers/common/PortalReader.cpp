#include "readers/common/PortalReader.h"

#include "platform/basic/Basic.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextStream.h"
#include "platform/log/Log.h"
#include "readers/common/RosterRow.h"
#include "shared/modSprache.h"

#include <QCoreApplication>

namespace quillfare::readers {

using basic::Variant;

namespace {

constexpr qint64 kDay = 24 * 60 * 60;


void deleteWorkFiles(std::initializer_list<QLatin1String> names)
{
    for (const QLatin1String name : names)
        if (!files::DeleteFile(files::ProgramFile(name)))
            qCWarning(lcReaders, "Reader: %s could not be deleted", name.data());
}

// The page, read once; nothing when it cannot be read.
std::optional<std::vector<QString>> readPage(int& lineCount)
{
    files::TextStream stream(files::ProgramFile(files::workfile::Html));
    if (!stream.isOpen())
        return std::nullopt;
    std::vector<QString> page;
    while (!stream.AtEndOfStream())
        page.push_back(stream.ReadLine());
    lineCount = page.empty() ? 0 : stream.Line();
    return page;
}

// The import stops before table Dienstplan is touched: the user is told, the
// work files go.
ImportOutcome refuse(ImportOutcome outcome, const QString& message, const char* why)
{
    qCWarning(lcReaders, "Reader: %s", why);
    deleteWorkFiles({files::workfile::Pdf, files::workfile::Text, files::workfile::Html});
    ui().MsgBox(message, mb::vbCritical);
    return outcome;
}

int nextCount(int count)
{
    return count < 32767 ? count + 1 : count;
}

// Pass 2: one day row for the first hit of each marker in each line, in
// marker order; a marker whose date cannot be read adds none.
void writeDayRows(PortalImport& io, PortalRules& rules, EventTurns& turns)
{
    const QStringList markers = rules.DayMarkers();
    int counter = 0;
    for (const portal::SearchLine& search : io.Lines) {
        ui().progressSetValue(counter);
        turns.tick();
        for (const QString& marker : markers) {
            const int at = search.find(marker);
            if (at == 0)
                continue;
            const std::optional<basic::Date> day = Guarded([&] { return rules.HeaderDate(search.text(), at); },
                                                           std::optional<basic::Date>());
            if (!day) {
                qCWarning(lcReaders, "Reader: a day header without a readable date is skipped");
                continue;
            }
            io.NewRow(*day);
            io.SaveRow();
        }
        counter = nextCount(counter);
    }
}

std::vector<basic::Date> rosterDays(db::Connection& connection)
{
    std::vector<basic::Date> days;
    db::Recordset rows;
    if (const db::Status s = rows.Open(connection, QStringLiteral("SELECT DISTINCT Datum FROM Dienstplan ORDER BY Datum"));
        !s) {
        WarnIfFailed(s, "the roster days");
        return days;
    }
    for (; !rows.Eof(); rows.MoveNext())
        if (const Variant d = rows.Field(roster::col::Datum); !d.isNull())
            basic::ResumeNext([&] { days.push_back(basic::CDate(d)); });
    return days;
}

// The day loop: every calendar day from the first to the last day-row date
// is parsed once. Only a day with a day row has a column on the page, so only
// its walk can meet a cell of its own; a day between them gets its hooks but
// no walk of the page, else a page whose headers lie years apart took a page
// walk per calendar day (minutes).
void parseDays(PortalImport& io, PortalRules& rules, EventTurns& turns)
{
    io.RosterDays = rosterDays(io.ReaderConnection);
    if (io.RosterDays.empty())
        return;
    const WalkForm form = rules.Walk();
    const std::vector<WalkLine> page = AnalysePage(io.Page, io.Lines, form);
    const std::vector<LineStep> steps = rules.CellSteps(io);
    const std::vector<LineStep> preSteps = rules.PreCellSteps(io);
    const qint64 first = basic::ToSeconds(io.RosterDays.front()) / kDay;
    const qint64 last = basic::ToSeconds(io.RosterDays.back()) / kDay;
    std::vector<qint64> walked;
    walked.reserve(io.RosterDays.size());
    for (const basic::Date& d : io.RosterDays)
        walked.push_back(basic::ToSeconds(d) / kDay);
    auto nextWalked = walked.cbegin();
    ui().progressSetMaximum(int(std::min<qint64>(last - first, 32767)));
    for (qint64 day = first; day <= last; ++day) {
        io.CurrentRosterDate = basic::FromSeconds(day * kDay);
        io.DayIndex = 0;
        Guarded([&] { rules.BeforeDay(io); return true; }, false);
        while (nextWalked != walked.cend() && *nextWalked < day)
            ++nextWalked;
        if (nextWalked != walked.cend() && *nextWalked == day) {
            ui().progressSetValue(int(std::min<qint64>(day - first, 32767)));
            ui().progressSetText(modSprache::Text(208) + QLatin1Char(' ')
                                 + basic::ShortDateFormat(basic::ToQDate(io.CurrentRosterDate)));
            WalkDay(io, page, steps, form, turns, preSteps);
        }
        Guarded([&] { rules.AfterWalk(io); return true; }, false);
    }
}

} // namespace

std::vector<WalkLine> AnalysePage(const std::vector<QString>& page, const std::vector<portal::SearchLine>& trimmed,
                                  const WalkForm& form)
{
    std::vector<WalkLine> lines;
    lines.reserve(page.size());
    int cellPos = 0;
    for (std::size_t i = 0; i < page.size() && i < trimmed.size(); ++i) {
        const portal::SearchLine& search = trimmed[i];
        WalkLine w;
        w.asRead = page[i];
        w.line = search.text();
        w.personal = search.contains(QStringLiteral("PERSONAL"));
        w.divEndPos = portal::DivEnd(search);
        w.cell = form.cellTest ? form.cellTest(search) : portal::IsCellLine(search, form.cellHints);
        if (w.cell) {
            const std::optional<int> tagEnd = portal::CellTagEnd(search);
            cellPos = tagEnd.value_or(cellPos);
            w.textless = !tagEnd && form.classlessCellsEmpty;
        }
        w.cellPos = cellPos;
        if (form.advance == WalkForm::Advance::PerCell) {
            w.advances = w.cell;
        } else if (const std::optional<int> v = portal::LeftValue(search)) {
            w.advances = search.containsAny(form.widthMarks) && (form.advanceAt.contains(*v) || *v > form.advanceAbove);
        }
        w.rowStart = search.containsAny(form.rowStarts)
                     && (search.find(QStringLiteral("S1"), 6) != 0 || search.contains(QStringLiteral("style=")));
        lines.push_back(std::move(w));
    }
    return lines;
}

void WalkDay(PortalImport& io, const std::vector<WalkLine>& page, const std::vector<LineStep>& steps,
             const WalkForm& form, EventTurns& turns, const std::vector<LineStep>& preSteps)
{
    int personal = 0;
    unsigned lines = 0;
    for (const WalkLine& w : page) {
        // The walk reads from memory: a glance at the clock every few lines
        // keeps the event loop's turns as frequent as a line at a time would.
        if ((++lines & 15u) == 0)
            turns.tick();
        if (w.personal && form.endAtPersonal > 0 && ++personal == form.endAtPersonal)
            break;
        if (!preSteps.empty()) {
            io.RosterLine = w.asRead;
            io.Line = w.line;
            io.CellPos = w.cellPos;
            io.DivEndPos = w.divEndPos;
            RunSteps(preSteps);
        }
        if (w.cell) {
            io.GridStarted = true;
            // Every cell step acts only on a cell of the day being parsed.
            if (io.DayMatches() && !w.textless) {
                io.RosterLine = w.asRead;
                io.Line = w.line;
                io.CellPos = w.cellPos;
                io.DivEndPos = w.divEndPos;
                RunSteps(steps);
            }
        }
        if (!io.GridStarted)
            continue;
        if (w.advances && !io.PastLastDay())
            ++io.DayIndex;
        if (w.rowStart)
            io.DayIndex = 0;
    }
    // What the walk leaves open is saved, at its end rule or the page's end.
    io.SaveRow();
}

ImportOutcome RunPortalImport(PortalRules& rules)
{
    PortalImport io;
    if (const db::Status s = io.ReaderConnection.Open(files::RosterDatabasePath()); !s) {
        qCWarning(lcReaders, "Reader: the roster database could not be opened: %s", qPrintable(s.error()));
        deleteWorkFiles({files::workfile::Pdf, files::workfile::Text, files::workfile::Html});
        return ImportOutcome::NoDatabase;
    }

    std::optional<std::vector<QString>> page = readPage(io.LineCount);
    if (!page)
        return refuse(ImportOutcome::NoText, modSprache::Text(490), "Dienstplan.htm could not be read");
    io.Page = std::move(*page);
    io.Lines.reserve(io.Page.size());
    for (const QString& line : io.Page)
        io.Lines.emplace_back(basic::Trim(line));

    // Pass 1: the period header; the page must name its period before the
    // table is emptied.
    for (const QString& line : io.Page)
        Guarded([&] { rules.HeaderLine(line); return true; }, false);
    if (!rules.HasPeriod())
        return refuse(ImportOutcome::NoPeriod, modSprache::Text(491), "the page names no roster period");

    ui().progressShow(rules.AirlineCode());
    ui().progressSetMaximum(io.LineCount);
    ui().progressSetText(modSprache::Text(142));
    {
        // The saves between two turns of the event loop share one
        // transaction; the passes after the day loop do not yield.
        EventTurns turns(io.ReaderConnection);
        io.Turns = &turns;
        WarnIfFailed(io.ReaderConnection.Execute(QStringLiteral("DELETE * FROM Dienstplan")), "DELETE");
        WarnIfFailed(io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan")),
                     "opening the roster rows");
        writeDayRows(io, rules, turns);
        parseDays(io, rules, turns);
        ui().progressSetValue(0);
        ui().progressSetText(QString());

        Guarded([&] { rules.PostPasses(io); return true; }, false);
        io.SaveRow();
        if (const std::optional<CrewListForm> form = rules.CrewLists())
            ReadPortalCrewLists(io, io.Lines, io.LineCount, *form);
        else
            Guarded([&] { rules.OwnCrewPass(io); return true; }, false);
        Guarded([&] { rules.AfterCrewPass(io); return true; }, false);
        io.SaveRow();
        io.Turns = nullptr;
    }
    const ImportOutcome outcome = CloseImport(io);

    deleteWorkFiles({files::workfile::Html});
    return outcome;
}

} // namespace quillfare::readers
