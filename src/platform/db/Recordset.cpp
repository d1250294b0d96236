/*
 * Holds the full result of a Jet statement in memory and writes edits of its rows back to the one
 * table its shape names. Open gets the statement's cached RecordsetShape from the Database; load
 * then copies every row, keeping the row key when the shape is keyed and otherwise a copy of the
 * values to find the row by. Moves, reads and writes work on those rows; SetField and AddNew start
 * a pending edit or add, which savePending writes with statements cached in the shape per set of
 * changed fields. Every move, Requery, AddNew and Update saves the pending change first.
 */
#include "platform/db/Recordset.h"

#include "platform/db/Database_p.h"
#include "platform/db/JetSql.h"

#include <QStringList>

namespace quillfare::db {

using basic::Variant;
using detail::RecordsetColumn;

namespace {

// Returned by reference when no shape is loaded, so columns() and table() hand back references in
// every state; an empty table() means read-only.
const std::vector<RecordsetColumn> noColumns;
const QString noTable;

} // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

const std::vector<RecordsetColumn>& Recordset::columns() const
{
    return shape_ ? shape_->columns : noColumns;
}

const QString& Recordset::table() const
{
    return shape_ ? shape_->table : noTable;
}

// Every failure is logged before it is returned and names the Jet statement, or "no statement"
// after Close.
Status Recordset::fail(const QString& why) const
{
    return detail::Logged(Status::failure(
        QStringLiteral("%1 [%2]").arg(why, jetSql_.isEmpty() ? QStringLiteral("no statement") : jetSql_)));
}

Status Recordset::Open(Connection& connection, const QString& sql, const std::vector<Variant>& values)
{
    // Close comes first, so an unsaved pending change of the previous statement is dropped, not
    // saved; jetSql_ is then set before any check so every failure names the new statement.
    Close();
    jetSql_ = sql;
    if (!connection.db_)
        return fail(QStringLiteral("the connection is not open"));
    auto db = connection.db_;
    auto shape = db->Shape(sql);
    if (!shape)
        return detail::Logged(shape.status());

    // A statement without result columns is run with the values and leaves the recordset closed:
    // db_ stays null, so Eof and Bof are true afterwards.
    if (shape.value()->runsOnly) {
        auto statement = db->Prepare(shape.value()->sql);
        if (!statement)
            return detail::Logged(statement.status());
        detail::StatementUse use(statement.value());
        if (Status s = detail::BindAll(use.get(), values); !s)
            return detail::Logged(s);
        return detail::Logged(detail::RunToEnd(*db, use.get(), sql));
    }

    db_ = db;
    shape_ = shape.value();
    values_ = values;
    // If loading fails, everything is dropped but the statement text, which later failures keep
    // naming.
    if (Status s = load(); !s) {
        Close();
        jetSql_ = sql;
        return s;
    }
    return {};
}

// Reads the whole result into rows_ in one pass; StatementUse resets the statement at the end of
// the scope, and the position is back on the first row.
Status Recordset::load()
{
    rows_.clear();
    current_ = 0;
    auto statement = db_->Prepare(shape_->sql);
    if (!statement)
        return detail::Logged(statement.status());
    detail::StatementUse use(statement.value());
    if (Status s = detail::BindAll(use.get(), values_); !s)
        return detail::Logged(s);
    const std::vector<RecordsetColumn>& columns = shape_->columns;
    const bool keyed = shape_->keyed;
    const bool saved = !shape_->table.isEmpty();
    // In a keyed shape result column 0 holds the row key, so field i is read from result column i
    // + 1.
    const int first = keyed ? 1 : 0;
    for (;;) {
        const int rc = sqlite3_step(use.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            // A step error drops the rows read so far, so no partial result is left.
            rows_.clear();
            return detail::Logged(db_->Failure(QStringLiteral("query failed"), jetSql_));
        }
        Row row;
        row.values.reserve(columns.size());
        for (size_t i = 0; i < columns.size(); ++i)
            row.values.push_back(detail::ColumnValue(use.get(), int(i) + first, columns[i].kind));
        // A keyed row is found again by its key; an unkeyed row of a saved recordset keeps its
        // values as loaded, which updateRow matches on. Read-only rows keep neither.
        if (keyed)
            row.key = sqlite3_column_int64(use.get(), 0);
        else if (saved)
            row.matchBy = row.values;
        rows_.push_back(std::move(row));
    }
    return {};
}

void Recordset::Close()
{
    // Nothing pending is saved here; Update must come first to keep a change.
    db_.reset();
    jetSql_.clear();
    shape_.reset();
    values_.clear();
    rows_.clear();
    current_ = 0;
    pending_ = Pending::None;
    changed_.clear();
    original_.clear();
}

Status Recordset::Requery()
{
    if (!db_)
        return fail(QStringLiteral("Requery on a closed recordset"));
    // A pending change is saved first; if that fails the rows stay as they were.
    if (Status s = savePending(); !s)
        return s;
    return load();
}

bool Recordset::Eof() const
{
    // A closed recordset counts as at Eof; the Eof position is one past the last row.
    return !db_ || current_ >= long(rows_.size());
}

bool Recordset::Bof() const
{
    // True only for an empty result or a closed recordset: no position lies before the first row.
    return !db_ || rows_.empty();
}

long Recordset::RecordCount() const
{
    return db_ ? long(rows_.size()) : 0;
}

bool Recordset::hasCurrent() const
{
    return db_ && current_ < long(rows_.size());
}

Status Recordset::MoveFirst()
{
    if (!db_)
        return fail(QStringLiteral("MoveFirst on a closed recordset"));
    // Every move saves the pending change first; if that fails the position does not change.
    if (Status s = savePending(); !s)
        return s;
    if (rows_.empty())
        return fail(QStringLiteral("MoveFirst without rows"));
    current_ = 0;
    return {};
}

Status Recordset::MoveLast()
{
    if (!db_)
        return fail(QStringLiteral("MoveLast on a closed recordset"));
    if (Status s = savePending(); !s)
        return s;
    if (rows_.empty())
        return fail(QStringLiteral("MoveLast without rows"));
    current_ = long(rows_.size()) - 1;
    return {};
}

Status Recordset::MoveNext()
{
    if (!db_)
        return fail(QStringLiteral("MoveNext on a closed recordset"));
    if (Status s = savePending(); !s)
        return s;
    // Moving from the last row reaches the Eof position; a further MoveNext fails.
    if (current_ >= long(rows_.size()))
        return fail(QStringLiteral("MoveNext at EOF"));
    ++current_;
    return {};
}

Status Recordset::AddNew()
{
    if (!db_)
        return fail(QStringLiteral("AddNew on a closed recordset"));
    if (table().isEmpty())
        return fail(QStringLiteral("AddNew on a read-only recordset"));
    if (Status s = savePending(); !s)
        return s;
    // Lets CancelUpdate return to the row that was current before the add.
    beforeAdd_ = current_;
    // The new row holds one empty Variant per column, no key and nothing to match by; changed_
    // starts empty, so only fields set afterwards are inserted.
    rows_.push_back(Row{std::vector<Variant>(columns().size()), std::nullopt, {}});
    current_ = long(rows_.size()) - 1;
    pending_ = Pending::Add;
    changed_.clear();
    return {};
}

Status Recordset::Update()
{
    if (!db_)
        return fail(QStringLiteral("Update on a closed recordset"));
    return savePending();
}

Status Recordset::CancelUpdate()
{
    // The added row is the current one, since every move either saves it or fails before moving.
    // An edit gets back the values SetField saved; with nothing pending only the state is cleared.
    if (pending_ == Pending::Add) {
        rows_.erase(rows_.begin() + current_);
        current_ = beforeAdd_;
    } else if (pending_ == Pending::Edit) {
        rows_[size_t(current_)].values = original_;
    }
    pending_ = Pending::None;
    changed_.clear();
    original_.clear();
    return {};
}

int Recordset::columnIndex(const QString& name) const
{
    // Callers mostly spell a name as the table does: that match is cheap.
    const std::vector<RecordsetColumn>& all = columns();
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name == name)
            return int(i);
    // Then any spelling: the first column equal without regard to case wins.
    for (size_t i = 0; i < all.size(); ++i)
        if (all[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

int Recordset::FieldCount() const
{
    return int(columns().size());
}

bool Recordset::HasField(const QString& name) const
{
    return columnIndex(name) >= 0;
}

QString Recordset::FieldName(int index) const
{
    return index >= 0 && index < FieldCount() ? columns()[size_t(index)].name : QString();
}

Variant Recordset::Field(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0) {
        // Read failures are only logged; the caller gets an empty Variant, as from FieldAt, which
        // logs nothing.
        fail(QStringLiteral("no field %1").arg(name));
        return {};
    }
    if (!hasCurrent()) {
        fail(QStringLiteral("field %1 read without a current row").arg(name));
        return {};
    }
    return rows_[size_t(current_)].values[size_t(i)];
}

Variant Recordset::FieldAt(int index) const
{
    if (index < 0 || index >= FieldCount() || !hasCurrent())
        return {};
    return rows_[size_t(current_)].values[size_t(index)];
}

Status Recordset::SetField(const QString& name, const Variant& value)
{
    const int i = columnIndex(name);
    if (i < 0)
        return fail(QStringLiteral("no field %1").arg(name));
    if (!hasCurrent())
        return fail(QStringLiteral("field %1 written without a current row").arg(name));
    const RecordsetColumn& column = columns()[size_t(i)];
    // Only a column taken straight from the saved table can be written; an expression column or a
    // read-only recordset fails.
    if (table().isEmpty() || column.origin.isEmpty())
        return fail(QStringLiteral("field %1 cannot be changed").arg(name));
    Variant converted;
    // The value is converted before it is stored, so the row shows the field as it will read back
    // after saving.
    if (Status s = detail::ConvertForColumn(value, column.kind, converted); !s)
        return fail(QStringLiteral("field %1: %2").arg(name, s.error()));
    Row& row = rows_[size_t(current_)];
    // The first change to a row outside AddNew saves its values for CancelUpdate; during an add
    // pending stays Add and nothing is saved.
    if (pending_ == Pending::None) {
        pending_ = Pending::Edit;
        original_ = row.values;
        changed_.clear();
    }
    row.values[size_t(i)] = converted;
    // changed_ is an ordered set: repeated writes to a field count once, and the cached statements
    // are keyed by which fields changed, not by the order of the writes.
    changed_.insert(i);
    return {};
}

Status Recordset::savePending()
{
    if (pending_ == Pending::None)
        return {};
    Row& row = rows_[size_t(current_)];
    if (pending_ == Pending::Add) {
        if (Status s = insertRow(row); !s)
            return s; // stays pending: the caller may retry or cancel
    } else if (!changed_.empty()) {
        bool gone = false;
        if (Status s = updateRow(row, gone); !s) {
            // A row that is gone can never be saved; keeping the edit would
            // only make every later AddNew and Move fail as well.
            if (gone)
                CancelUpdate();
            return s;
        }
    }
    pending_ = Pending::None;
    changed_.clear();
    original_.clear();
    return {};
}

Status Recordset::insertRow(Row& row)
{
    const std::vector<RecordsetColumn>& columns = shape_->columns;
    // The reference points into the shape's map, so building the text here caches it for every
    // later insert with the same changed fields; std::map keeps references valid as entries are
    // added.
    QString& sql = shape_->insertSql[changed_];
    if (sql.isEmpty()) {
        QStringList names, marks;
        for (int i : changed_) {
            names << detail::QuotedName(columns[size_t(i)].origin);
            marks << QStringLiteral("?");
        }
        // Example: with changed_ {0, 2} over columns a, b, c the statement is INSERT INTO t (a, c)
        // VALUES (?, ?), names as QuotedName gives them; with nothing set it inserts DEFAULT
        // VALUES.
        sql = names.isEmpty() ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(detail::QuotedName(shape_->table))
                              : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                    .arg(detail::QuotedName(shape_->table), names.join(QStringLiteral(", ")),
                                         marks.join(QStringLiteral(", ")));
    }
    std::vector<Variant> values;
    values.reserve(changed_.size());
    // Values follow the same set order as the names, so each ? lines up with its column.
    for (int i : changed_)
        values.push_back(row.values[size_t(i)]);
    if (Status s = detail::Run(*db_, sql, values, sql); !s)
        return s;
    // The added row takes its key from the connection's last insert, so its later updates go by
    // key even in an unkeyed recordset.
    row.key = sqlite3_last_insert_rowid(db_->handle());
    return rereadDefaults(row);
}

// Columns the table fills in, marked hasDefault and not set by the caller, are read back by key so
// the row shows what was stored; within a shape the column choice depends only on changed_, which
// keys the cache.
Status Recordset::rereadDefaults(Row& row)
{
    const std::vector<RecordsetColumn>& columns = shape_->columns;
    std::vector<int> indexes;
    for (size_t i = 0; i < columns.size(); ++i)
        if (columns[i].hasDefault && !changed_.count(int(i)))
            indexes.push_back(int(i));
    if (indexes.empty())
        return {};
    QString& sql = shape_->defaultsSql[changed_];
    if (sql.isEmpty()) {
        QStringList names;
        for (int i : indexes)
            names << detail::QuotedName(columns[size_t(i)].origin);
        sql = QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?")
                  .arg(names.join(QStringLiteral(", ")), detail::QuotedName(shape_->table));
    }
    auto statement = db_->Prepare(sql);
    if (!statement)
        return detail::Logged(statement.status());
    detail::StatementUse use(statement.value());
    // The key is bound as a double, exact for keys up to 2^53.
    if (Status s = detail::BindAll(use.get(), {Variant(double(*row.key))}); !s)
        return detail::Logged(s);
    // If the row cannot be read back, those fields stay empty and the insert still counts as
    // saved.
    if (sqlite3_step(use.get()) == SQLITE_ROW)
        for (size_t k = 0; k < indexes.size(); ++k)
            row.values[size_t(indexes[k])] = detail::ColumnValue(use.get(), int(k), columns[size_t(indexes[k])].kind);
    return {};
}

Status Recordset::updateRow(Row& row, bool& gone)
{
    const std::vector<RecordsetColumn>& columns = shape_->columns;
    // Keyed and unkeyed rows need different WHERE clauses, so their statements are cached apart.
    QString& sql = (row.key ? shape_->updateByKeySql : shape_->updateByValuesSql)[changed_];
    if (sql.isEmpty()) {
        QStringList sets, where;
        for (int i : changed_)
            sets << detail::QuotedName(columns[size_t(i)].origin) + QStringLiteral(" = ?");
        if (row.key) {
            where << QStringLiteral("_rowid_ = ?");
        } else {
            // An unkeyed row is matched on every table column of the recordset; IS, unlike =, also
            // matches Null against Null.
            for (const RecordsetColumn& c : columns)
                if (!c.origin.isEmpty())
                    where << detail::QuotedName(c.origin) + QStringLiteral(" IS ?");
        }
        sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                  .arg(detail::QuotedName(shape_->table), sets.join(QStringLiteral(", ")),
                       where.join(QStringLiteral(" AND ")));
    }
    std::vector<Variant> values;
    // Bind order follows the text: the new values in changed_ order, then the key or the loaded
    // values of the table columns.
    values.reserve(changed_.size() + (row.key ? 1 : columns.size()));
    for (int i : changed_)
        values.push_back(row.values[size_t(i)]);
    if (row.key) {
        values.push_back(Variant(double(*row.key)));
    } else {
        for (size_t i = 0; i < columns.size(); ++i)
            if (!columns[i].origin.isEmpty())
                values.push_back(row.matchBy[i]);
    }
    if (Status s = detail::Run(*db_, sql, values, sql); !s)
        return s;
    // No changed row means the key no longer exists or, unkeyed, no row still holds the loaded
    // values; savePending then drops the edit.
    gone = sqlite3_changes(db_->handle()) == 0;
    if (gone)
        return fail(QStringLiteral("the row is no longer in table %1").arg(shape_->table));
    if (!row.key)
        row.matchBy = row.values;
    return {};
}

} // namespace quillfare::db
