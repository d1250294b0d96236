// The Jet-dialect translator: any statement text is refused or translated,
// never a crash.
//
// What every translation must keep, as SQLite reads it against the roster
// database's tables:
// - it is one statement: nothing follows the first;
// - its parameters are plain "?" marks, bound in order, never SQLite's named
//   forms, and the keyed form of a SELECT takes the same ones;
// - it calls no function but those Jet and SQLite share and the layer's own
//   (like, jet_concat): SQLite's namesakes of Jet functions answer otherwise;
// - the same text translates the same way every time.
#include "platform/db/JetSql.h"
#include "readers/common/RosterRow.h"
#include "support/FuzzWorld.h"

#include <QFile>
#include <QSet>

#include <sqlite3.h>

#include <memory>

using namespace quillfare;

namespace {

struct Close {
    void operator()(sqlite3* db) const { sqlite3_close(db); }
};
struct Finalize {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};

QSet<QByteArray>& calledFunctions()
{
    static QSet<QByteArray> names;
    return names;
}

int recordFunctions(void*, int action, const char*, const char* function, const char*, const char*)
{
    if (action == SQLITE_FUNCTION && function)
        calledFunctions().insert(QByteArray(function).toLower());
    return SQLITE_OK;
}

void stub(sqlite3_context* context, int, sqlite3_value**)
{
    sqlite3_result_null(context);
}

// An in-memory database with the roster database's tables, its collation and
// the layer's functions as they are named.
sqlite3* rosterSchema()
{
    static std::unique_ptr<sqlite3, Close> db = [] {
        sqlite3* raw = nullptr;
        fuzz::Require(sqlite3_open(":memory:", &raw) == SQLITE_OK, "no in-memory database");
        sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
        sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
        QFile schema(QStringLiteral(QUILLFARE_SOURCE_DIR "/resources/Roster.schema.sql"));
        fuzz::Require(schema.open(QIODevice::ReadOnly), "the roster schema cannot be read");
        const auto dienstplan = db::TranslateJetSql(roster::CreateTableSql());
        fuzz::Require(dienstplan.ok(), "table Dienstplan's statement does not translate");
        const QByteArray statements = schema.readAll() + "\n" + dienstplan.value().sql.toUtf8() + ";";
        fuzz::Require(sqlite3_exec(raw, statements.constData(), nullptr, nullptr, nullptr) == SQLITE_OK,
                      "the roster schema does not load");
        const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
        sqlite3_create_function_v2(raw, "like", 2, flags, nullptr, stub, nullptr, nullptr, nullptr);
        sqlite3_create_function_v2(raw, "jet_concat", -1, flags, nullptr, stub, nullptr, nullptr, nullptr);
        sqlite3_set_authorizer(raw, recordFunctions, nullptr);
        return std::unique_ptr<sqlite3, Close>(raw);
    }();
    return db.get();
}

// The statement as SQLite reads it; -1 when SQLite refuses it (the layer
// reports that error), else its parameter count.
int checkAsSqlite(const QString& sql)
{
    static const QSet<QByteArray> allowed{"count", "sum", "min", "max", "avg", "abs", "like", "jet_concat"};
    const QByteArray text = sql.toUtf8();
    calledFunctions().clear();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    const int rc = sqlite3_prepare_v2(rosterSchema(), text.constData(), int(text.size()), &raw, &tail);
    std::unique_ptr<sqlite3_stmt, Finalize> statement(raw);
    if (rc != SQLITE_OK || !raw)
        return -1;
    fuzz::Require(QByteArray(tail).trimmed().isEmpty(), "a translation holds a second statement");
    const int parameters = sqlite3_bind_parameter_count(raw);
    for (int i = 1; i <= parameters; ++i)
        fuzz::Require(sqlite3_bind_parameter_name(raw, i) == nullptr, "a translation holds a named parameter");
    for (const QByteArray& name : calledFunctions())
        fuzz::Require(allowed.contains(name), "a translation calls a function Jet does not share");
    return parameters;
}

void fuzzJetSql(const fuzz::World&, const QByteArray& input)
{
    const QString jet = QString::fromUtf8(input);
    const auto translated = db::TranslateJetSql(jet);
    const auto again = db::TranslateJetSql(jet);
    fuzz::Require(translated.ok() == again.ok(), "the same text translated once and was refused once");
    if (!translated.ok())
        return;
    const db::SqlTranslation& t = translated.value();
    fuzz::Require(t.sql == again.value().sql && t.keyedSql == again.value().keyedSql,
                  "the same text translated two ways");
    const int parameters = checkAsSqlite(t.sql);
    if (!t.keyedSql.isEmpty()) {
        const int keyedParameters = checkAsSqlite(t.keyedSql);
        fuzz::Require(parameters < 0 || keyedParameters < 0 || keyedParameters == parameters,
                      "the keyed form of a SELECT takes other parameters");
    }
}

} // namespace

QUILLFARE_FUZZ_TARGET(false, fuzzJetSql)
