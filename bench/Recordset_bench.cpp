// Appending roster rows through the recordset (AddNew/Update) and reading them
// back ordered by Datum, Off, against plain prepared SQLite statements doing the
// same on the same kind of file. Both commit every row on its own, as the
// program does. Run by hand:
//   TMPDIR=/dev/shm build/bench/bench_Recordset
// (without a memory-backed TMPDIR every row waits for the disk, in both).

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <cstdlib>

using namespace quillfare;

namespace {

// Each iteration writes and reads back exactly this many rows; the read-back check and the
// items-processed count both depend on it.
constexpr int kRows = 10000;

// ID and offbl are never written by either benchmark, so they stay NULL in every row.
const char* kCreate =
    "CREATE TABLE Dienstplan (ID LONG, [Datum] DATETIME, Typeac TEXT (30), Al TEXT (20), [No] TEXT (20), "
    "Dep TEXT (20), Dest TEXT (20), [Off] DATETIME, [On] DATETIME, Crew TEXT (200), offbl DATETIME);";

struct RowData {
    double datum, off, on;
    QString typeac, al, no, dep, dest, crew;
};

// Three rows share a day: i = 0..2 give datum 39538 and i = 3 gives 39539. Off is spread over the
// day with (i*7919) % 1440 minutes, so i = 1 gives 719/1440 ≈ 0.499; rows of one day are therefore
// not stored in Off order, and ORDER BY has real sorting to do.
RowData rowAt(int i)
{
    const double datum = 39538 + i / 3;
    const double off = ((i * 7919) % 1440) / 1440.0;
    // The flight number wraps at i = 9000, back to 1000.
    return {datum, off, off + 0.1, QStringLiteral("A320"), QStringLiteral("LT"), QString::number(1000 + i % 9000),
            QStringLiteral("TXL"), QStringLiteral("PMI"), QStringLiteral("ABC DEF GHI")};
}

// A fresh database file with an empty roster table.
struct BenchFile {
    // Declared before path, so the directory exists when path is built from it.
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("Roster.mdb"));

    BenchFile()
    {
        // sqlite3_open with its default flags creates the file, so it exists before db::Connection
        // opens it.
        sqlite3* db = nullptr;
        sqlite3_open(path.toUtf8().constData(), &db);
        sqlite3_close(db);
        db::Connection c;
        // Without the table neither benchmark can run, so the process stops.
        if (!c.Open(path) || !c.Execute(QString::fromLatin1(kCreate)))
            std::abort();
    }
};

void LayerAppendAndReadBack(benchmark::State& state)
{
    BenchFile file;
    db::Connection conn;
    if (!conn.Open(file.path))
        std::abort();
    for (auto _ : state) {
        // Emptying the table first keeps every iteration at exactly kRows rows.
        conn.Execute(QStringLiteral("DELETE * FROM Dienstplan"));
        db::Recordset rs;
        rs.Open(conn, QStringLiteral("SELECT * FROM Dienstplan"));
        for (int i = 0; i < kRows; ++i) {
            const RowData r = rowAt(i);
            rs.AddNew();
            rs.SetField(QStringLiteral("Datum"), basic::Date(r.datum));
            rs.SetField(QStringLiteral("Typeac"), r.typeac);
            rs.SetField(QStringLiteral("Al"), r.al);
            rs.SetField(QStringLiteral("No"), r.no);
            rs.SetField(QStringLiteral("Dep"), r.dep);
            rs.SetField(QStringLiteral("Dest"), r.dest);
            rs.SetField(QStringLiteral("Off"), basic::Date(r.off));
            rs.SetField(QStringLiteral("On"), basic::Date(r.on));
            rs.SetField(QStringLiteral("Crew"), r.crew);
            // Each Update stores one row on its own.
            rs.Update();
        }
        db::Recordset back;
        back.Open(conn, QStringLiteral("SELECT * FROM Dienstplan ORDER BY Datum, Off"));
        long seen = 0;
        for (; !back.Eof(); back.MoveNext()) {
            // Reads the nine written columns by name; DoNotOptimize keeps the reads from being
            // dropped.
            for (const char* name : {"Datum", "Typeac", "Al", "No", "Dep", "Dest", "Off", "On", "Crew"})
                benchmark::DoNotOptimize(back.Field(QString::fromLatin1(name)));
            ++seen;
        }
        // A short read reports an error instead of a timing.
        if (seen != kRows)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}

void PlainAppendAndReadBack(benchmark::State& state)
{
    BenchFile file;
    sqlite3* db = nullptr;
    // No SQLITE_OPEN_CREATE: this relies on BenchFile having made the file.
    sqlite3_open_v2(file.path.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    sqlite3_stmt* insert = nullptr;
    // Both statements are prepared once, outside the timed loop, so only binding, stepping and
    // reading are measured.
    sqlite3_prepare_v2(db,
                       "INSERT INTO Dienstplan (Datum, Typeac, Al, \"No\", Dep, Dest, \"Off\", \"On\", Crew) "
                       "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
                       -1, &insert, nullptr);
    sqlite3_stmt* select = nullptr;
    sqlite3_prepare_v2(db, "SELECT * FROM Dienstplan ORDER BY Datum, \"Off\"", -1, &select, nullptr);
    auto text = [](sqlite3_stmt* s, int i, const QString& v) {
        const QByteArray u = v.toUtf8();
        // SQLITE_TRANSIENT makes SQLite copy the text, because u is destroyed when the lambda
        // returns.
        sqlite3_bind_text(s, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
    };
    for (auto _ : state) {
        sqlite3_exec(db, "DELETE FROM Dienstplan", nullptr, nullptr, nullptr);
        for (int i = 0; i < kRows; ++i) {
            const RowData r = rowAt(i);
            sqlite3_bind_double(insert, 1, r.datum);
            text(insert, 2, r.typeac);
            text(insert, 3, r.al);
            text(insert, 4, r.no);
            text(insert, 5, r.dep);
            text(insert, 6, r.dest);
            sqlite3_bind_double(insert, 7, r.off);
            sqlite3_bind_double(insert, 8, r.on);
            text(insert, 9, r.crew);
            sqlite3_step(insert);
            // Resetting lets the same insert run again; every parameter is bound again for each
            // row.
            sqlite3_reset(insert);
        }
        long seen = 0;
        while (sqlite3_step(select) == SQLITE_ROW) {
            // In SELECT * column 0 is ID, so columns 1 to 9 are Datum through Crew. Text is turned
            // into QString to match the work the recordset does.
            for (int c = 1; c <= 9; ++c)
                if (sqlite3_column_type(select, c) == SQLITE_TEXT)
                    benchmark::DoNotOptimize(QString::fromUtf8(
                        reinterpret_cast<const char*>(sqlite3_column_text(select, c)), sqlite3_column_bytes(select, c)));
                else
                    benchmark::DoNotOptimize(sqlite3_column_double(select, c));
            ++seen;
        }
        // Without this reset the next iteration's select would find no rows.
        sqlite3_reset(select);
        if (seen != kRows)
            state.SkipWithError("rows missing");
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    // Statements are finalized before the connection is closed.
    sqlite3_finalize(insert);
    sqlite3_finalize(select);
    sqlite3_close(db);
}

} // namespace

// Wall-clock time is used, so waits on the file count toward each result.
BENCHMARK(LayerAppendAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(PlainAppendAndReadBack)->Unit(benchmark::kMillisecond)->UseRealTime();
