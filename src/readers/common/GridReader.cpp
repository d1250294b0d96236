#include "readers/common/GridReader.h"

#include "platform/log/Log.h"
#include "readers/common/RosterConversion.h"
#include "readers/common/RosterRow.h"

#include "platform/basic/BasicError.h"
#include "platform/basic/Strings.h"
#include "platform/converter/Converter.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/FileSystem.h"
#include "platform/files/ProgramFolder.h"
#include "platform/files/TextStream.h"
#include "shared/modSprache.h"

#include <QCoreApplication>
#include <QElapsedTimer>

namespace quillfare::readers {

using basic::Variant;

namespace {

// How long the reader works before the event loop gets a turn: short enough
// for the progress window to stay live.
constexpr qint64 kEventTurnMs = 40;

void warnIfFailed(const db::Status& s, const char* what)
{
    if (!s)
        qCWarning(lcReaders, "Reader: %s skipped: %s", what, qPrintable(s.error()));
}

// Runs a test or handler "with errors ignored".
template <class F, class R>
R guarded(const F& f, R onError)
{
    try {
        return f();
    } catch (const basic::BasicError& e) {
        qCWarning(lcReaders, "Reader: skipped a step: error %d: %s", int(e.code()), e.what());
        return onError;
    }
}

void deleteWorkFiles()
{
    for (const QLatin1String name : {files::workfile::Pdf, files::workfile::Text})
        if (!files::DeleteFile(files::ProgramFile(name)))
            qCWarning(lcReaders, "Reader: %s could not be deleted", name.data());
}

} // namespace

void GridImport::NewRow(const std::optional<basic::Date>& day)
{
    warnIfFailed(RosterRowSet.AddNew(), "AddNew");
    if (day)
        Set(roster::col::Datum, Variant(*day));
}

void GridImport::Set(const QString& field, const Variant& value)
{
    if (const db::Status s = RosterRowSet.SetField(field, value); !s)
        qCWarning(lcReaders, "Reader: field %s not set: %s", qPrintable(field), qPrintable(s.error()));
}

void GridImport::SetTime(const QString& field, const std::optional<basic::Date>& time)
{
    if (time)
        Set(field, Variant(*time));
}

void GridImport::SetLeg(const QString& dep, const QString& dest, const std::optional<basic::Date>& off,
                        const std::optional<basic::Date>& on)
{
    Set(roster::col::Dep, Variant(dep));
    Set(roster::col::Dest, Variant(dest));
    SetTime(roster::col::Off, off);
    SetTime(roster::col::On, on);
}

Variant GridImport::Get(const QString& field) const
{
    return RosterRowSet.Field(field);
}

void GridImport::SaveRow()
{
    warnIfFailed(RosterRowSet.Update(), "Update");
}

int GridImport::Walk(const QString& sql, const std::vector<Variant>& values, int limit,
                     const std::function<void(db::Recordset& row)>& change)
{
    db::Recordset lookup;
    if (const db::Status s = lookup.Open(ReaderConnection, sql, values); !s) {
        warnIfFailed(s, "look-up");
        return 0;
    }
    int changed = 0;
    while (!lookup.Eof() && changed < limit) {
        guarded([&] { change(lookup); return true; }, false);
        warnIfFailed(lookup.Update(), "look-up Update");
        ++changed;
        if (!lookup.MoveNext())
            break;
    }
    lookup.Close();
    return changed;
}

bool IsSkippedLine(const QString& line)
{
    return basic::Trim(line.left(4)).size() == 1 || line.startsWith(QLatin1String("LCK"));
}

LineStep SkipRuleStep(const GridImport& io)
{
    return {QStringLiteral("skip"), [&io] { return IsSkippedLine(io.RosterLine); },
            [] { return Flow::endLine(); }};
}

void ParseLines(const std::vector<LineStep>& steps, GridImport& io, files::TextStream& stream)
{
    // The lines read between two turns of the event loop share one
    // transaction: their saves reach the log together instead of a page at a
    // time, and no transaction is open while the event loop runs.
    QElapsedTimer sinceTurn;
    sinceTurn.start();
    warnIfFailed(io.ReaderConnection.BeginTrans(), "BeginTrans");
    int parsedLineCount = 0;
    while (!stream.AtEndOfStream()) {
        ui().progressSetValue(parsedLineCount);
        if (sinceTurn.elapsed() >= kEventTurnMs) {
            warnIfFailed(io.ReaderConnection.CommitTrans(), "CommitTrans");
            QCoreApplication::processEvents();
            warnIfFailed(io.ReaderConnection.BeginTrans(), "BeginTrans");
            sinceTurn.restart();
        }
        io.RosterLine = stream.ReadLine();
        io.LineAsRead = io.RosterLine;
        io.LineNumberAfterRead = stream.Line();
        io.LineTakenAsItem = false;

        for (std::size_t i = 0; i < steps.size(); ++i) {
            const LineStep& step = steps[i];
            const bool met = !step.test || guarded(step.test, false);
            if (!met || !step.handle)
                continue;
            const Flow flow = guarded(step.handle, Flow::next());
            if (flow.kind == Flow::Kind::EndLine)
                break;
            if (flow.kind == Flow::Kind::Jump) {
                std::size_t target = i + 1;
                while (target < steps.size() && steps[target].label != flow.label)
                    ++target;
                if (target == steps.size())
                    qCWarning(lcReaders, "Reader: no step %s to jump to", qPrintable(flow.label));
                i = target - 1; // the loop's ++i lands on the target
            }
        }
        parsedLineCount = NextLineCount(parsedLineCount);
    }
    warnIfFailed(io.ReaderConnection.CommitTrans(), "CommitTrans");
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

    warnIfFailed(io.ReaderConnection.Execute(QStringLiteral("DELETE * FROM Dienstplan")), "DELETE");
    warnIfFailed(io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan")),
                 "opening the roster rows");
    QCoreApplication::processEvents();

    const QString code = rules.AirlineCode();
    ui().progressShow(code);
    ui().progressSetMaximum(*lineCount);
    ui().progressSetText(modSprache::Text(142));

    const std::vector<LineStep> steps = rules.Steps(io);
    ParseLines(steps, io, stream);
    stream.Close();

    // What the text left open is saved, not lost.
    guarded([&] { rules.AtEnd(io); return true; }, false);
    io.SaveRow();
    io.RosterRowSet.Close();
    io.ReaderConnection.Close();

    ui().progressSetText(QString());
    ui().progressSetValue(0);
    deleteWorkFiles();
    return ImportOutcome::Imported;
}

} // namespace quillfare::readers
