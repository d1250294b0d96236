#pragma once

// Private to the database layer: the SQLite handles and the conversions
// between field values and what SQLite stores.

#include "platform/basic/Variant.h"
#include "platform/db/JetSql.h"
#include "platform/db/Status.h"

#include <QString>

#include <sqlite3.h>

#include <map>
#include <memory>
#include <set>
#include <unordered_map>
#include <vector>

namespace quillfare::db::detail {

struct StatementFinalizer {
    void operator()(sqlite3_stmt* s) const { sqlite3_finalize(s); }
};
using StatementPtr = std::unique_ptr<sqlite3_stmt, StatementFinalizer>;

struct HandleCloser {
    void operator()(sqlite3* db) const { sqlite3_close_v2(db); }
};
using HandlePtr = std::unique_ptr<sqlite3, HandleCloser>;

// One use of a prepared statement: resets it and its bindings at the end of
// the scope, so that no statement keeps a transaction open between steps.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* s) : s_(s) {}
    ~StatementUse()
    {
        sqlite3_reset(s_);
        sqlite3_clear_bindings(s_);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;
    sqlite3_stmt* get() const { return s_; }

private:
    sqlite3_stmt* s_;
};

// What a column holds, from its declared type.
enum class Kind { Unknown, Text, Number, Boolean, Date };
Kind KindOfDeclaredType(const char* declared);

// A recordset's column: its name, the table column it comes from (empty for
// an expression), what it holds, and whether a new row gets a default in it.
struct RecordsetColumn {
    QString name;
    QString origin;
    Kind kind;
    bool hasDefault = false;
};

// What a recordset statement selects, worked out once for the schema of the
// tables: the statement as run, its columns and the table rows are saved
// to (empty: read-only). The statements that save rows are built once per
// set of changed columns.
struct RecordsetShape {
    QString sql;        // as run
    bool keyed = false; // each row's key comes first
    bool runsOnly = false; // a statement without result columns: Open runs it
    std::vector<RecordsetColumn> columns;
    QString table;

    std::map<std::set<int>, QString> insertSql;
    std::map<std::set<int>, QString> defaultsSql;
    std::map<std::set<int>, QString> updateByKeySql;
    std::map<std::set<int>, QString> updateByValuesSql;
};

// An open database file, shared by a connection and its recordsets.
class Database {
public:
    static Result<std::shared_ptr<Database>> Open(const QString& path);

    sqlite3* handle() const { return db_.get(); }

    // A prepared statement, kept for reuse; it is reset after every use.
    Result<sqlite3_stmt*> Prepare(const QString& sql);

    // The SQLite form of a Jet statement, kept for reuse: the program runs
    // the same few statements again and again.
    Result<SqlTranslation> Translate(const QString& jet);

    // What a recordset on `jet` selects, kept for reuse while the schema
    // stays as it is.
    Result<std::shared_ptr<RecordsetShape>> Shape(const QString& jet);

    // A failure carrying SQLite's message, also written to the debug log.
    Status Failure(const QString& what, const QString& sql) const;

private:
    Result<int> schemaVersion();
    Result<std::shared_ptr<RecordsetShape>> buildShape(const QString& jet);

    HandlePtr db_; // declared first: closed after the statements are finalized
    std::unordered_map<QString, StatementPtr> cache_;
    std::unordered_map<QString, SqlTranslation> translations_;
    std::unordered_map<QString, std::shared_ptr<RecordsetShape>> shapes_;
    int knownSchemaVersion_ = -1; // the schema the shapes and statements were read under
};

// A table or column name as SQL quotes it.
QString QuotedName(const QString& name);

// Binds the values in order; an error when the statement expects another count.
Status BindAll(sqlite3_stmt* s, const std::vector<basic::Variant>& values);

// Steps a statement that returns no rows (or whose rows are not wanted).
Status RunToEnd(Database& db, sqlite3_stmt* s, const QString& sql);

// Prepares `sql` (cached), binds `values` and runs it to its end. Failures
// are logged and name `shownSql` (the statement as the caller wrote it).
Status Run(Database& db, const QString& sql, const std::vector<basic::Variant>& values, const QString& shownSql);

// A stored value read back as the column's kind.
basic::Variant ColumnValue(sqlite3_stmt* s, int column, Kind kind);

// A value converted for a column of the given kind, into `out` as it will read
// back; an error when Jet would refuse it as well.
Status ConvertForColumn(const basic::Variant& v, Kind kind, basic::Variant& out);

// Logs a failure once for whoever debugs, and passes it on.
Status Logged(Status s);

} // namespace quillfare::db::detail
