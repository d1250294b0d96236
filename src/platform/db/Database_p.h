#pragma once

// Private to the database layer: the SQLite handles and the conversions
// between field values and what SQLite stores.

#include "platform/basic/Variant.h"
#include "platform/db/Status.h"

#include <QString>

#include <sqlite3.h>

#include <memory>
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

// An open database file, shared by a connection and its recordsets.
class Database {
public:
    static Result<std::shared_ptr<Database>> Open(const QString& path);

    sqlite3* handle() const { return db_.get(); }

    // A prepared statement, kept for reuse; it is reset after every use.
    Result<sqlite3_stmt*> Prepare(const QString& sql);

    // A failure carrying SQLite's message, also written to the debug log.
    Status Failure(const QString& what, const QString& sql) const;

private:
    HandlePtr db_; // declared first: closed after the statements are finalized
    std::unordered_map<QString, StatementPtr> cache_;
};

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
