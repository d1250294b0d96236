/*
 * Runs one weekday-grid import. It converts the PDF, opens the reader's connection and empties
 * table Dienstplan. It then reads the text once per pass through the rules' line steps, and
 * afterwards lets the rules close what is still open and run their passes over the table.
 * ParseLines is the per-line loop: it resets the line fields that the steps share and stops early
 * when a step ends the text. Every return of ReadConvertedRoster removes the work files, keeping
 * the text only when the rules ask for it.
 */
#include "readers/common/GridReader.h"

#include "platform/log/Log.h"
#include "readers/common/RosterConversion.h"
#include "readers/common/RosterRow.h"

#include "platform/basic/Strings.h"
#include "platform/converter/Converter.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextStream.h"
#include "shared/modSprache.h"


#include <algorithm>

namespace quillfare::readers {

using basic::Variant;

namespace {

void deleteWorkFiles(bool keepText = false)
{
    for (const QLatin1String name : {files::workfile::Pdf, files::workfile::Text}) {
        if (keepText && name == files::workfile::Text)
            continue;
        // A failed delete is only logged, and the import goes on.
        if (!files::DeleteFile(files::ProgramFile(name)))
            qCWarning(lcReaders, "Reader: %s could not be deleted", name.data());
    }
}

} // namespace

void GridImport::SetLeg(const QString& dep, const QString& dest, const std::optional<basic::Date>& off,
                        const std::optional<basic::Date>& on)
{
    Set(roster::col::Dep, Variant(dep));
    Set(roster::col::Dest, Variant(dest));
    SetTime(roster::col::Off, off);
    SetTime(roster::col::On, on);
}

bool IsSkippedLine(const QString& line)
{
    // A page number "  7 " trims to one character and is skipped; "12  " trims to two and is not.
    return basic::Trim(line.left(4)).size() == 1 || line.startsWith(QLatin1String("LCK"));
}

LineStep SkipRuleStep(const GridImport& io)
{
    // The step holds `io` by reference, so the GridImport must outlive the steps.
    return {QStringLiteral("skip"), [&io] { return IsSkippedLine(io.RosterLine); },
            [] { return Flow::endLine(); }};
}

int ParseLines(const std::vector<LineStep>& steps, GridImport& io, files::TextStream& stream, int lineCount)
{
    EventTurns turns(io.ReaderConnection);
    const PreparedSteps prepared(steps);
    int parsedLineCount = lineCount;
    while (!stream.AtEndOfStream()) {
        ui().progressSetValue(parsedLineCount);
        turns.tick();
        io.RosterLine = stream.ReadLine();
        // Both line fields and LineTakenAsItem are reset here, so a rewrite or an item taken on
        // the previous line does not carry over.
        io.LineAsRead = io.RosterLine;
        io.LineNumberAfterRead = stream.Line();
        io.LineTakenAsItem = false;
        const bool textEnded = prepared.Run();
        // The count also advances for the line that ends the text, before the loop leaves.
        parsedLineCount = NextLineCount(parsedLineCount);
        if (textEnded)
            break;
    }
    return parsedLineCount;
}

ImportOutcome RunGridImport(GridRules& rules)
{
    if (!ConvertRosterPdfOrReport(rules.ConverterOption()))
        return ImportOutcome::ConversionFailed;
    return ReadConvertedRoster(rules);
}

ImportOutcome ReadConvertedRoster(GridRules& rules)
{
    const QString textPath = files::ProgramFile(files::workfile::Text);
    GridImport io;
    if (const db::Status s = io.ReaderConnection.Open(files::RosterDatabasePath()); !s) {
        qCWarning(lcReaders, "Reader: the roster database could not be opened: %s", qPrintable(s.error()));
        deleteWorkFiles();
        return ImportOutcome::NoDatabase;
    }

    // Both passes must be possible before the table is emptied.
    files::TextStream stream(textPath);
    const std::optional<int> lineCount = files::LineCountForProgress(textPath);
    if (!stream.isOpen() || !lineCount) {
        qCWarning(lcReaders, "Reader: Dienstplan.txt could not be read");
        deleteWorkFiles();
        return ImportOutcome::NoText;
    }

    {
        // The saves from the emptied table to the passes over it share one
        // transaction between two turns of the event loop; the parse loop's
        // turns join it.
        EventTurns turns(io.ReaderConnection);
        WarnIfFailed(io.ReaderConnection.Execute(QStringLiteral("DELETE * FROM Dienstplan")), "DELETE");
        WarnIfFailed(io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan")),
                     "opening the roster rows");
        turns.turn();

        const QString code = rules.AirlineCode();
        ui().progressShow(code);
        // Rules that report zero or fewer passes still get one.
        const int passes = std::max(1, rules.Passes());
        // The maximum is capped like the counter: 12000 lines over three passes would give 36000,
        // so it stays at 32767.
        ui().progressSetMaximum(std::min(*lineCount * passes, 32767));
        ui().progressSetText(modSprache::Text(142));

        // The first pass always uses Steps. PassSteps is asked only for passes 1 onward, and each
        // of those reads a newly opened stream from the text's first line.
        int parsed = ParseLines(rules.Steps(io), io, stream);
        stream.Close();
        for (int pass = 1; pass < passes; ++pass) {
            files::TextStream again(textPath);
            parsed = ParseLines(rules.PassSteps(io, pass), io, again, parsed);
            again.Close();
        }

        // What the text left open is saved, not lost.
        Guarded([&] { rules.AtEnd(io); return true; }, false);
        // Saved between AtEnd and PostPasses, so the post passes see the last row that the text or
        // AtEnd left open.
        io.SaveRow();
        Guarded([&] { rules.PostPasses(io); return true; }, false);
    }
    // The EventTurns object ends with the block above, before CloseImport runs.
    const ImportOutcome outcome = CloseImport(io);

    ui().progressSetText(QString());
    ui().progressSetValue(0);
    // KeepsText spares only the text file; the PDF is deleted either way.
    deleteWorkFiles(rules.KeepsText());
    return outcome;
}

} // namespace quillfare::readers
