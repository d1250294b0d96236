/*
 * Wraps a shared detail::Database handle that Open replaces and Close drops. Execute translates
 * Jet SQL through the handle's cache, runs it with bound values and reports changed rows. The
 * transaction calls keep no flag of their own: SQLite's autocommit state says whether one is open,
 * so they stay correct after any statement on the handle.
 */
#include "platform/db/Connection.h"

#include "platform/db/Database_p.h"
#include "platform/db/JetSql.h"

namespace quillfare::db {

Connection::Connection() = default;
Connection::~Connection() = default;
Connection::Connection(Connection&&) noexcept = default;
Connection& Connection::operator=(Connection&&) noexcept = default;

Status Connection::Open(const QString& path)
{
    // Closed first, so a failed Open leaves the connection closed rather than still on the earlier
    // file.
    Close();
    auto db = detail::Database::Open(path);
    if (!db)
        return detail::Logged(db.status());
    db_ = db.value();
    return {};
}

void Connection::Close()
{
    db_.reset();
}

Status Connection::Execute(const QString& sql, const std::vector<basic::Variant>& values,
                           long* rowsAffected)
{
    // Zeroed before any early return, so a caller reads 0 after a failure.
    if (rowsAffected)
        *rowsAffected = 0;
    if (!db_)
        return detail::Logged(Status::failure(QStringLiteral("no open connection for: %1").arg(sql)));
    auto translated = db_->Translate(sql);
    if (!translated)
        return detail::Logged(translated.status());
    // The translated text is run, but the caller's Jet text is what an error message shows.
    if (Status s = detail::Run(*db_, translated.value().sql, values, sql); !s)
        return s;
    // Other kinds of translation leave 0, since sqlite3_changes counts the last INSERT, UPDATE or
    // DELETE and not the statement just run.
    if (rowsAffected && translated.value().kind == SqlTranslation::Kind::Other)
        *rowsAffected = long(sqlite3_changes(db_->handle()));
    return {};
}

Result<bool> Connection::TableExists(const QString& name)
{
    if (!db_)
        return Status::failure(QStringLiteral("the connection is not open"));
    const QString sql = QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = ?1 COLLATE NOCASE");
    auto prepared = db_->Prepare(sql);
    if (!prepared)
        return detail::Logged(prepared.status());
    const detail::StatementUse use(prepared.value());
    if (Status s = detail::BindAll(use.get(), {basic::Variant(name)}); !s)
        return detail::Logged(s);
    // One step decides it: any row means the table exists, done means it does not.
    switch (sqlite3_step(use.get())) {
    case SQLITE_ROW:
        return true;
    case SQLITE_DONE:
        return false;
    default:
        return detail::Logged(db_->Failure(QStringLiteral("cannot read the tables"), sql));
    }
}

Status Connection::BeginTrans()
{
    if (!db_)
        return Status::failure(QStringLiteral("the connection is not open"));
    // Autocommit off means a transaction is already open; a nested BEGIN is refused rather than
    // joined.
    if (!sqlite3_get_autocommit(db_->handle()))
        return Status::failure(QStringLiteral("a transaction is already open"));
    if (sqlite3_exec(db_->handle(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Status::failure(QString::fromUtf8(sqlite3_errmsg(db_->handle())));
    return Status();
}

Status Connection::CommitTrans()
{
    // Without an open connection or transaction there is nothing to commit, and that counts as
    // success.
    if (!db_ || sqlite3_get_autocommit(db_->handle()))
        return Status();
    if (sqlite3_exec(db_->handle(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        const QString why = QString::fromUtf8(sqlite3_errmsg(db_->handle()));
        // Never leave the transaction open behind a failed commit.
        sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr);
        return Status::failure(why);
    }
    return Status();
}

bool Connection::InTransaction() const
{
    return db_ && !sqlite3_get_autocommit(db_->handle());
}

bool Connection::FileMoved() const
{
    int moved = 0;
    // A closed connection, or a file control the file system cannot answer, gives false.
    return db_ && sqlite3_file_control(db_->handle(), "main", SQLITE_FCNTL_HAS_MOVED, &moved) == SQLITE_OK &&
           moved != 0;
}

Status Connection::RollbackTrans()
{
    if (!db_ || sqlite3_get_autocommit(db_->handle()))
        return Status();
    if (sqlite3_exec(db_->handle(), "ROLLBACK", nullptr, nullptr, nullptr) != SQLITE_OK)
        return Status::failure(QString::fromUtf8(sqlite3_errmsg(db_->handle())));
    return Status();
}

} // namespace quillfare::db
