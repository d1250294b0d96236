#pragma once

#include "platform/basic/Variant.h"
#include "platform/db/Status.h"

#include <QString>

#include <memory>
#include <vector>

// A connection to the roster database, in place of an ADO connection on Jet.
// Statements are Jet SQL (see JetSql.h); values from outside the program go
// in as `?` parameters, never into the text. Every statement commits on its
// own: no transaction stays open between steps, so what one connection or
// recordset saves, the others see at their next Open or Requery.
namespace quillfare::db {

namespace detail {
class Database;
}

class Connection {
public:
    Connection();
    ~Connection();
    Connection(Connection&&) noexcept;
    Connection& operator=(Connection&&) noexcept;
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Opens an existing database file. A missing file is an error; it is never
    // created. An open connection is closed first.
    Status Open(const QString& path);
    bool IsOpen() const { return bool(db_); }
    // Recordsets opened on the connection keep the file open until they close.
    void Close();

    // Runs one statement. `rowsAffected` receives the rows changed by an
    // INSERT, UPDATE or DELETE.
    Status Execute(const QString& sql, const std::vector<basic::Variant>& values = {},
                   long* rowsAffected = nullptr);

    // Whether the database holds a table of this name (letter case aside, as
    // Jet's names compare), in place of ADO's OpenSchema over the tables.
    Result<bool> TableExists(const QString& name);

    // Groups the saves that follow into one transaction until CommitTrans
    // (ADO's names). Callers keep a transaction short: it never spans a wait
    // for the user or the event loop. CommitTrans on a connection without an
    // open transaction succeeds.
    Status BeginTrans();
    Status CommitTrans();
    // Drops what the open transaction saved; without one it succeeds.
    Status RollbackTrans();
    // Whether a transaction BeginTrans opened is still open.
    bool InTransaction() const;

    // Whether the path no longer names the file the connection has open:
    // another program renamed or deleted it, or renamed another file over
    // it. A file copied over in place stays the same file.
    bool FileMoved() const;

private:
    friend class Recordset;
    std::shared_ptr<detail::Database> db_;
};

} // namespace quillfare::db
