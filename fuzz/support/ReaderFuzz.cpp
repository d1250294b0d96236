#include "support/ReaderFuzz.h"

#include "platform/basic/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QDir>

#include <vector>

namespace quillfare::fuzz {
namespace {

using Table = std::vector<std::vector<basic::Variant>>;

// Table Dienstplan, every field of every row, in the order the rows were saved.
Table dienstplan()
{
    Table table;
    db::Connection connection;
    Require(bool(connection.Open(files::RosterDatabasePath())), "Roster.mdb cannot be opened after the import");
    db::Recordset rows;
    Require(bool(rows.Open(connection, QStringLiteral("SELECT * FROM Dienstplan"))),
            "table Dienstplan cannot be read after the import");
    for (; !rows.Eof(); rows.MoveNext()) {
        std::vector<basic::Variant> row;
        for (int i = 0; i < rows.FieldCount(); ++i)
            row.push_back(rows.Field(rows.FieldName(i)));
        table.push_back(std::move(row));
    }
    return table;
}

bool isDatabase(const QString& relative)
{
    return relative.startsWith(QStringLiteral("program/") + files::RosterDatabase);
}

bool isWorkFile(const QString& relative)
{
    for (const QLatin1String name : {files::workfile::Pdf, files::workfile::Text, files::workfile::Html,
                                     files::workfile::Rtf})
        if (relative == QStringLiteral("program/") + name)
            return true;
    return false;
}

// The database changes (it is left out of both snapshots); every other file
// stays as it was, but the work files may go.
void requireOnlyTheDatabaseWritten(const FileTree& before, const FileTree& after)
{
    for (const auto& [path, bytes] : after) {
        const auto was = before.find(path);
        Require(was != before.end(), "the reader wrote a file other than the database");
        Require(was->second == bytes, "the reader changed a file other than the database");
    }
    for (const auto& [path, bytes] : before)
        Require(isWorkFile(path) || after.count(path) == 1,
                "the reader deleted a file other than its work files");
}

} // namespace

void FuzzReader(const World& world, const QByteArray& text, QLatin1String workFile, const ReaderImport& import)
{
    auto read = [&] {
        WriteFile(world.programFile(workFile), text);
        const FileTree before = Snapshot(world.root, isDatabase);
        const Table tableBefore = dienstplan();
        const readers::ImportOutcome outcome = import();
        // A page that names no period, or that cannot be read as a page, is
        // turned away with a message, and the roster the user had stays.
        const bool turnedAway =
            outcome == readers::ImportOutcome::NoPeriod || outcome == readers::ImportOutcome::NoText;
        Require(outcome == readers::ImportOutcome::Imported || turnedAway, "the import did not read its work file");
        if (turnedAway)
            Require(dienstplan() == tableBefore, "a roster turned away changed table Dienstplan");
        requireOnlyTheDatabaseWritten(before, Snapshot(world.root, isDatabase));
        return dienstplan();
    };
    const Table first = read();
    Require(read() == first, "the same text read again gave another table (state outlived the import)");
}

} // namespace quillfare::fuzz
