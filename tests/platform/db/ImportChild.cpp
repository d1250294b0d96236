// The imports of the tests of a Roster.mdb replaced while the program runs
// (ReplacedDatabase_test.cpp), in a process of their own: the test looks at
// the file with another program once this process, and with it every
// connection on the file, has ended.
//
//   db_import_child rows|roster rename|copy with-main|without-main [roster text]
//
// The program folder (QUILLFARE_HOME) holds Roster.mdb and Backup.mdb, the
// file that takes its place between the two imports. "rows": each import
// reads table Dienstplan and adds rows to it; "roster": each imports the
// roster text through the Tyrolean reader, the first followed by the hotel an
// export keeps, and prints how many rows the second left.
// The exit status is 0 when every import saw what it must.
#include "airlines/tyr/modTYR.h"
#include "app/MainWindowLinks.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "readers/common/GridReader.h"
#include "readers/common/ReaderSteps.h"
#include "readers/common/RosterRow.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>

#include <cstdio>

using namespace quillfare;

namespace {

QStringList typeacs(db::Connection& c)
{
    QStringList out;
    db::Recordset rs;
    if (!rs.Open(c, QStringLiteral("SELECT * FROM Dienstplan")))
        return {QStringLiteral("(table not read)")};
    for (; !rs.Eof(); rs.MoveNext())
        out << rs.Field(roster::col::Typeac).text();
    return out;
}

QStringList typeacsNow()
{
    db::Connection c;
    if (!c.Open(files::RosterDatabasePath()))
        return {QStringLiteral("(not opened)")};
    return typeacs(c);
}

// An import at its smallest: a connection of its own reads the table and
// adds rows to it in one transaction, the way a reader saves its rows.
QStringList extend(const QStringList& added)
{
    readers::ReaderRows io;
    if (const db::Status s = io.ReaderConnection.Open(files::RosterDatabasePath()); !s)
        return {QStringLiteral("(not opened: %1)").arg(s.error())};
    const QStringList seen = typeacs(io.ReaderConnection);
    {
        readers::EventTurns turns(io.ReaderConnection);
        readers::WarnIfFailed(io.RosterRowSet.Open(io.ReaderConnection, QStringLiteral("SELECT * FROM Dienstplan")),
                              "opening the rows");
        for (const QString& typeac : added) {
            io.NewRow();
            io.Set(roster::col::Typeac, basic::Variant(typeac));
            io.SaveRow();
        }
    }
    io.RosterRowSet.Close();
    return seen;
}

bool importRoster(const QString& text)
{
    const QString work = files::ProgramFile(QStringLiteral("Dienstplan.txt"));
    QFile::remove(work);
    if (!QFile::copy(text, work))
        return false;
    airlines::tyr::TyrReader reader(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(reader) == readers::ImportOutcome::Imported;
}

// Another program puts the backup in the place of Roster.mdb: renamed over
// it, or copied over it in place (the same file, emptied and written anew).
bool replace(bool rename)
{
    const QString backup = files::ProgramFile(QStringLiteral("Backup.mdb"));
    const QString path = files::RosterDatabasePath();
    if (rename)
        return std::rename(QFile::encodeName(backup).constData(), QFile::encodeName(path).constData()) == 0;
    QFile from(backup), to(path);
    if (!from.open(QIODevice::ReadOnly) || !to.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    return to.write(from.readAll()) == from.size();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 4 || (args[1] == QLatin1String("roster") && args.size() < 5)) {
        std::fprintf(stderr, "usage: db_import_child rows|roster rename|copy with-main|without-main [roster text]\n");
        return 2;
    }
    const bool rows = args[1] == QLatin1String("rows");
    const bool rename = args[2] == QLatin1String("rename");
    int failures = 0;
    const auto check = [&](bool holds, const QString& what) {
        if (!holds) {
            ++failures;
            std::fprintf(stderr, "%s\n", qPrintable(what));
        }
    };

    // The main window's connection, open from the start to the program's end.
    if (args[3] == QLatin1String("with-main"))
        check(bool(mainwindow::conplan().Open(files::RosterDatabasePath())), QStringLiteral("conplan not opened"));

    if (rows) {
        const QStringList first = extend({QStringLiteral("old"), QStringLiteral("old"), QStringLiteral("old")});
        check(first.isEmpty(), QStringLiteral("the first import read [%1]").arg(first.join(u',')));
        check(replace(rename), QStringLiteral("Roster.mdb not replaced"));
        const QStringList second = extend({QStringLiteral("second import")});
        check(second == QStringList{QStringLiteral("new")},
              QStringLiteral("the second import read [%1] instead of [new]").arg(second.join(u',')));
    } else {
        check(importRoster(args[4]), QStringLiteral("the first import failed"));
        const QStringList first = typeacsNow();
        {
            // The hotel the export keeps from the roster.
            db::Connection c;
            check(c.Open(files::RosterDatabasePath()) &&
                      c.Execute(QStringLiteral("UPDATE Airportdata SET Hotel = 'from the export' WHERE IATA = 'INN'")),
                  QStringLiteral("the hotel not written"));
        }
        check(replace(rename), QStringLiteral("Roster.mdb not replaced"));
        check(importRoster(args[4]), QStringLiteral("the second import failed"));
        const QStringList second = typeacsNow();
        check(!first.isEmpty() && second == first,
              QStringLiteral("the imports left [%1], then [%2]").arg(first.join(u','), second.join(u',')));
        std::printf("%d\n", int(second.size()));
    }
    return failures == 0 ? 0 : 1;
}
