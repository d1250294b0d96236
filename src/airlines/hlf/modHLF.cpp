/*
 * Reads the HLF roster page into table Dienstplan in two passes over the same lines. The first
 * pass writes one dateable row per day header, in page order; those rows are then read back as a
 * day cursor, and the second pass files each day cell's items and each crew list under the
 * cursor's current date. readPage loads "Dienstplan.htm" or, when it is missing, the web archive,
 * keeping raw and trimmed lines side by side. ImportHlfPage clears the table only after the page
 * has been read and holds a day header, then runs both passes, adds the check-in rows, closes the
 * import and deletes the picked page.
 */
#include "airlines/hlf/modHLF.h"

#include "airlines/hlf/kalenderHLF.h"
#include "airlines/hlf/modHLF_p.h"
#include "platform/basic/Basic.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextStream.h"
#include "platform/log/Log.h"
#include "readers/common/RosterRow.h"
#include "shared/modSprache.h"

#include <QFileInfo>

namespace quillfare::airlines::hlf {

using basic::Date;
using basic::Variant;
using readers::ImportOutcome;
using readers::portal::Cut;
using readers::portal::SearchLine;
using readers::portal::WholeNumber;

namespace {

// Exact case, in calendar order: a name's index plus one is its month number in ParseMonthDay.
const QStringList kMonths{QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mar"), QStringLiteral("Apr"),
                          QStringLiteral("May"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
                          QStringLiteral("Sep"), QStringLiteral("Oct"), QStringLiteral("Nov"), QStringLiteral("Dec")};

// The day headers' month tags, in the order they are tried on a line.
const QStringList& monthTags()
{
    // Built once: each month framed by the ">" that ends its tag and the "&" that opens its
    // "&nbsp;", e.g. ">Dec&".
    static const QStringList tags = [] {
        QStringList t;
        for (const QString& month : kMonths)
            t << QLatin1Char('>') + month + QLatin1Char('&');
        return t;
    }();
    return tags;
}

// A saved web archive is read as the page itself, line by line.
const QString kArchiveFile = QStringLiteral("Dienstplan.mht");

// Saturates rather than growing past 32767: 32766 gives 32767, and 32767 stays 32767.
int nextCount(int count)
{
    return count < 32767 ? count + 1 : count;
}

// Index i of lines and trimmed is the same page line.
struct Page {
    QString path;
    std::vector<QString> lines;
    std::vector<SearchLine> trimmed;
    int lineCount = 0; // the progress maximum: the line after the last one
};

// Nothing only when the chosen file's stream does not open; an empty file yields a page with no
// lines and lineCount 0.
std::optional<Page> readPage()
{
    Page page;
    page.path = files::ProgramFile(files::workfile::Html);
    if (!QFileInfo::exists(page.path))
        page.path = files::ProgramFile(kArchiveFile);
    files::TextStream stream(page.path);
    if (!stream.isOpen())
        return std::nullopt;
    while (!stream.AtEndOfStream())
        page.lines.push_back(stream.ReadLine());
    page.lineCount = page.lines.empty() ? 0 : stream.Line();
    page.trimmed.reserve(page.lines.size());
    for (const QString& line : page.lines)
        page.trimmed.emplace_back(basic::Trim(line));
    return page;
}

bool hasDayTag(const Page& page)
{
    for (const SearchLine& t : page.trimmed)
        if (t.containsAny(monthTags()))
            return true;
    return false;
}

// The picked page goes; a web archive stays where the user put it.
void deletePage()
{
    if (!files::DeleteFile(files::ProgramFile(files::workfile::Html)))
        qCWarning(lcReaders, "Reader: Dienstplan.htm could not be deleted");
}

// Logs, deletes the picked page, shows message `text` and hands back the given outcome, so each
// refusal is one return.
ImportOutcome refuse(ImportOutcome outcome, int text, const char* why)
{
    qCWarning(lcReaders, "Reader: %s", why);
    deletePage();
    ui().MsgBox(modSprache::Text(text), mb::vbCritical);
    return outcome;
}

// One day row per month tag of each line, in tag order, the first hit of
// each; a tag whose date cannot be read still adds its row, without a date,
// so that the cells after it keep their days.
void writeDayRows(HlfImport& io, const Page& page, readers::EventTurns& turns, int& lineCounter)
{
    for (const SearchLine& t : page.trimmed) {
        ui().progressSetValue(lineCounter);
        turns.tick();
        for (const QString& tag : monthTags()) {
            // Positions are counted from 1, and 0 means not found; only the first occurrence of
            // each tag on a line counts.
            const int at = t.find(tag);
            if (at == 0)
                continue;
            const std::optional<Date> day = ParseMonthDay(t.text(), at);
            if (!day)
                qCWarning(lcReaders, "Reader: a day header without a readable date: its day gets no date");
            io.NewRow(day);
            io.SaveRow();
        }
        lineCounter = nextCount(lineCounter);
    }
}

// An empty or unconvertible Datum still takes its place as an empty entry, so the nth day cell
// still meets the nth day. A failed query yields no days at all.
std::vector<std::optional<Date>> dayRows(db::Connection& connection)
{
    std::vector<std::optional<Date>> days;
    db::Recordset rows;
    // In the order the rows were appended: the page's order of days.
    if (const db::Status s = rows.Open(connection, QStringLiteral("SELECT Datum FROM Dienstplan")); !s) {
        readers::WarnIfFailed(s, "the day rows");
        return days;
    }
    for (; !rows.Eof(); rows.MoveNext()) {
        const Variant v = rows.Field(roster::col::Datum);
        std::optional<Date> day;
        if (!v.isNull())
            basic::ResumeNext([&] { day = basic::CDate(v); });
        days.push_back(day);
    }
    return days;
}

void readLines(HlfImport& io, const Page& page, readers::EventTurns& turns, int& lineCounter)
{
    io.DayCursor.reset(dayRows(io.ReaderConnection));
    // A copy, so crew lists walk through the days independently of the day cells, both starting at
    // the first day row.
    io.CrewDayCursor = io.DayCursor;
    if (io.DayCursor.atRow())
        io.CurrentRosterDate = io.CrewDate = io.DayCursor.day();
    for (std::size_t i = 0; i < page.lines.size(); ++i) {
        ui().progressSetValue(lineCounter);
        turns.tick();
        io.RosterLine = page.lines[i];
        const SearchLine& t = page.trimmed[i];
        // Day cells are read only outside crew-list mode, while CrewListLine sees every line, each
        // call in its own Guarded wrapper.
        readers::Guarded(
            [&] {
                if (!io.CrewListMode) {
                    DayCellStart(io, t);
                    if (io.InDayCell)
                        DayCellLine(io, t);
                }
                return true;
            },
            false);
        readers::Guarded([&] { CrewListLine(io, t); return true; }, false);
        lineCounter = nextCount(lineCounter);
    }
}

} // namespace

std::optional<Date> ParseMonthDay(const QString& line, int tagPosition)
{
    // A name not in kMonths gives index -1 and so month 0, which is refused below.
    const int month = int(kMonths.indexOf(Cut(line, tagPosition + 1, 3))) + 1;
    if (month == 0 || tagPosition - 6 < 1)
        return std::nullopt;
    const QString dayText = Cut(line, tagPosition - 6, 1) == QLatin1String(";") ? Cut(line, tagPosition - 5, 1)
                                                                               : Cut(line, tagPosition - 6, 2);
    const std::optional<int> day = WholeNumber(dayText);
    // After the tag, ten characters on: in ">Dec&nbsp;2007" the letters take positions +1 to +3
    // and "&nbsp;" +4 to +9, so +10 reads "2007".
    const std::optional<int> year = WholeNumber(Cut(line, tagPosition + 10, 4));
    if (!day || !year)
        return std::nullopt;
    std::optional<Date> date;
    // A date DateSerial cannot build leaves the result empty instead of failing the import.
    basic::ResumeNext([&] { date = basic::DateSerial(*year, month, *day); });
    return date;
}

readers::DutyPeriodForm HlfCheckInForm()
{
    readers::DutyPeriodForm form;
    // A check-in row alone: no duty period, no check-out.
    form.code.clear();
    form.checkInCode = QStringLiteral("CheckIn");
    form.start = readers::DutyPeriodForm::Start::OffLessCheckIn;
    form.aircraftTypes = 4;
    form.copyDayCrew = true;
    form.crewCopyLimit = 11;
    form.crewCopyLatestFirst = true;
    return form;
}

ImportOutcome ImportHlfPage()
{
    HlfImport io;
    // A database that will not open deletes the page and returns NoDatabase without a message box.
    if (const db::Status s = io.ReaderConnection.Open(files::RosterDatabasePath()); !s) {
        qCWarning(lcReaders, "Reader: the roster database could not be opened: %s", qPrintable(s.error()));
        deletePage();
        return ImportOutcome::NoDatabase;
    }
    const std::optional<Page> page = readPage();
    if (!page)
        return refuse(ImportOutcome::NoText, 490, "the page could not be read");
    // Items without a day they could be filed under are no roster.
    if (!hasDayTag(*page))
        return refuse(ImportOutcome::NoPeriod, 640, "the page holds no day header");

    ui().progressShow(QStringLiteral("HLF"));
    ui().progressSetMaximum(page->lineCount);
    ui().progressSetText(modSprache::Text(142));
    {
        readers::EventTurns turns(io.ReaderConnection);
        // The table is cleared only here, after both refusals, so a refused page leaves earlier
        // rows in place.
        readers::WarnIfFailed(io.ReaderConnection.Execute(QStringLiteral("DELETE * FROM Dienstplan")), "DELETE");
        readers::WarnIfFailed(
            io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan ORDER BY Datum, Off")),
            "opening the roster rows");
        // The line counter runs on from the day headers into the main pass.
        int lineCounter = 0;
        writeDayRows(io, *page, turns, lineCounter);
        readLines(io, *page, turns, lineCounter);
        // Saves the row still pending when the last line has been read.
        io.SaveRow();
        // Runs after all items are filed, since the check-in rows are derived from the stored duty
        // rows of each day.
        readers::AddDutyPeriodRows(io, HlfCheckInForm());
    }
    const ImportOutcome outcome = readers::CloseImport(io);
    ui().progressSetText(QString());
    ui().progressSetValue(0);
    // The page is deleted even when CloseImport reports failure.
    deletePage();
    return outcome;
}

void ReadHlfRoster()
{
    // Any outcome other than Imported skips the calendar export.
    if (ImportHlfPage() == ImportOutcome::Imported)
        kalenderHLF();
}

} // namespace quillfare::airlines::hlf
