#pragma once

#include "platform/basic/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Status.h"

#include <QString>

#include <memory>
#include <optional>
#include <set>
#include <vector>

// A recordset as the program uses ADO's keyset, optimistic recordsets on Jet.
//
// - Membership is fixed by Open (and renewed by Requery); rows added through
//   the recordset join it at its end. Rows come in insertion order unless the
//   statement orders them; ties of an ORDER BY keep insertion order.
// - A field write starts an edit of the current row. Update saves the current
//   row, which stays current and may be edited and saved again. Only the
//   fields changed since the last save are written, so a save never undoes
//   what another recordset wrote into the row's other fields.
// - AddNew, the Move operations and Requery first save a pending new row or
//   edit. CancelUpdate drops it; Close drops it too (save it first).
// - A statement that returns no rows is run by Open; the recordset then stays
//   closed, as ADO's does.
// - Rows of SELECT DISTINCT (or GROUP BY) stand for every table row with the
//   same values: saving one writes all of them.
// - A closed or empty recordset is at EOF and at BOF.
namespace quillfare::db {

namespace detail {
class Database;
struct RecordsetColumn;
struct RecordsetShape;
} // namespace detail

class Recordset {
public:
    Recordset();
    ~Recordset();
    Recordset(Recordset&&) noexcept;
    Recordset& operator=(Recordset&&) noexcept;
    Recordset(const Recordset&) = delete;
    Recordset& operator=(const Recordset&) = delete;

    Status Open(Connection& connection, const QString& sql,
                const std::vector<basic::Variant>& values = {});
    bool IsOpen() const { return bool(db_); }
    void Close();
    Status Requery();

    // `EOF` is a C macro, hence the spelling.
    bool Eof() const;
    bool Bof() const;
    long RecordCount() const;

    Status MoveFirst();
    Status MoveNext();
    Status MoveLast();

    Status AddNew();
    Status Update();
    Status CancelUpdate();

    // Field values by column name, without regard to letter case. Reading a
    // field that does not exist, or with no current row, gives Null.
    basic::Variant Field(const QString& name) const;
    Status SetField(const QString& name, const basic::Variant& value);
    bool HasField(const QString& name) const;
    int FieldCount() const;
    QString FieldName(int index) const;
    // A field's place among the columns, -1 for none: found once, read by
    // place for every row (FieldAt: Null without a current row or outside).
    int FieldIndex(const QString& name) const { return columnIndex(name); }
    basic::Variant FieldAt(int index) const;

private:
    struct Row {
        std::vector<basic::Variant> values;
        std::optional<qint64> key;           // rowid of the table row
        std::vector<basic::Variant> matchBy; // values it was read or saved with
    };
    enum class Pending { None, Edit, Add };

    const std::vector<detail::RecordsetColumn>& columns() const;
    const QString& table() const;
    int columnIndex(const QString& name) const;
    Status fail(const QString& why) const;
    Status savePending();
    Status insertRow(Row& row);
    Status updateRow(Row& row, bool& gone);
    Status rereadDefaults(Row& row);
    Status load();
    bool hasCurrent() const;

    std::shared_ptr<detail::Database> db_;
    QString jetSql_;
    // The statement as run, its columns and the table rows are saved to
    // (empty when read-only); null while closed.
    std::shared_ptr<detail::RecordsetShape> shape_;
    std::vector<basic::Variant> values_;
    std::vector<Row> rows_;
    long current_ = 0; // index into rows_; rows_.size() at EOF

    Pending pending_ = Pending::None;
    std::set<int> changed_;                 // columns written since the last save
    std::vector<basic::Variant> original_;  // the row before the edit began
    long beforeAdd_ = 0;
};

} // namespace quillfare::db
