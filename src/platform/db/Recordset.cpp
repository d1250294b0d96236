#include "platform/db/Recordset.h"

#include "platform/db/Database_p.h"
#include "platform/db/JetSql.h"

#include <QStringList>

namespace quillfare::db {

using basic::Variant;
using detail::Kind;

namespace {

QString quoted(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

QString text(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

} // namespace

Recordset::Recordset() = default;
Recordset::~Recordset() = default;
Recordset::Recordset(Recordset&&) noexcept = default;
Recordset& Recordset::operator=(Recordset&&) noexcept = default;

Status Recordset::fail(const QString& why) const
{
    return detail::Logged(Status::failure(
        QStringLiteral("%1 [%2]").arg(why, jetSql_.isEmpty() ? QStringLiteral("no statement") : jetSql_)));
}

Status Recordset::Open(Connection& connection, const QString& sql, const std::vector<Variant>& values)
{
    Close();
    jetSql_ = sql;
    if (!connection.db_)
        return fail(QStringLiteral("the connection is not open"));
    auto translated = TranslateJetSql(sql);
    if (!translated)
        return detail::Logged(translated.status());
    const SqlTranslation& t = translated.value();
    auto db = connection.db_;

    // The keyed form finds each row again for saving; a statement it does not
    // suit (a join, a subquery as source) is run as written, read-only.
    sqlite3_stmt* statement = nullptr;
    if (!t.keyedSql.isEmpty()) {
        if (auto keyed = db->Prepare(t.keyedSql)) {
            statement = keyed.value();
            sql_ = t.keyedSql;
            keyed_ = true;
        }
    }
    if (!statement) {
        auto plain = db->Prepare(t.sql);
        if (!plain)
            return detail::Logged(plain.status());
        statement = plain.value();
        sql_ = t.sql;
        keyed_ = false;
    }

    if (sqlite3_column_count(statement) == 0) {
        detail::StatementUse use(statement);
        if (Status s = detail::BindAll(statement, values); !s)
            return detail::Logged(s);
        return detail::Logged(detail::RunToEnd(*db, statement, sql));
    }

    QString table;
    bool oneTable = !t.compound;
    for (int i = keyed_ ? 1 : 0; i < sqlite3_column_count(statement); ++i) {
        Column c{text(sqlite3_column_name(statement, i)), text(sqlite3_column_origin_name(statement, i)),
                 detail::KindOfDeclaredType(sqlite3_column_decltype(statement, i))};
        const QString from = text(sqlite3_column_table_name(statement, i));
        if (!from.isEmpty()) {
            if (table.isEmpty())
                table = from;
            else if (table.compare(from, Qt::CaseInsensitive) != 0)
                oneTable = false;
        }
        columns_.push_back(c);
    }
    if (oneTable && (keyed_ || t.distinct))
        table_ = table;
    if (!table_.isEmpty())
        for (Column& c : columns_)
            if (c.origin.isEmpty())
                c.kind = Kind::Unknown;

    // Columns with a default get it on a new row whether or not it is set.
    if (!table_.isEmpty()) {
        auto info = db->Prepare(QStringLiteral("PRAGMA table_info(%1)").arg(quoted(table_)));
        if (!info)
            return detail::Logged(info.status());
        detail::StatementUse use(info.value());
        while (sqlite3_step(use.get()) == SQLITE_ROW) {
            if (sqlite3_column_type(use.get(), 4) == SQLITE_NULL)
                continue;
            const QString name = text(reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 1)));
            for (Column& c : columns_)
                if (c.origin.compare(name, Qt::CaseInsensitive) == 0)
                    c.hasDefault = true;
        }
    }

    db_ = db;
    values_ = values;
    if (Status s = load(); !s) {
        Close();
        jetSql_ = sql;
        return s;
    }
    return {};
}

Status Recordset::load()
{
    rows_.clear();
    current_ = 0;
    auto statement = db_->Prepare(sql_);
    if (!statement)
        return detail::Logged(statement.status());
    detail::StatementUse use(statement.value());
    if (Status s = detail::BindAll(use.get(), values_); !s)
        return detail::Logged(s);
    const int first = keyed_ ? 1 : 0;
    for (;;) {
        const int rc = sqlite3_step(use.get());
        if (rc == SQLITE_DONE)
            break;
        if (rc != SQLITE_ROW) {
            rows_.clear();
            return detail::Logged(db_->Failure(QStringLiteral("query failed"), jetSql_));
        }
        Row row;
        row.values.reserve(columns_.size());
        for (size_t i = 0; i < columns_.size(); ++i)
            row.values.push_back(detail::ColumnValue(use.get(), int(i) + first, columns_[i].kind));
        if (keyed_)
            row.key = sqlite3_column_int64(use.get(), 0);
        else if (!table_.isEmpty())
            row.matchBy = row.values;
        rows_.push_back(std::move(row));
    }
    return {};
}

void Recordset::Close()
{
    db_.reset();
    jetSql_.clear();
    sql_.clear();
    keyed_ = false;
    values_.clear();
    columns_.clear();
    table_.clear();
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
    if (Status s = savePending(); !s)
        return s;
    return load();
}

bool Recordset::Eof() const
{
    return !db_ || current_ >= long(rows_.size());
}

bool Recordset::Bof() const
{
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
    if (current_ >= long(rows_.size()))
        return fail(QStringLiteral("MoveNext at EOF"));
    ++current_;
    return {};
}

Status Recordset::AddNew()
{
    if (!db_)
        return fail(QStringLiteral("AddNew on a closed recordset"));
    if (table_.isEmpty())
        return fail(QStringLiteral("AddNew on a read-only recordset"));
    if (Status s = savePending(); !s)
        return s;
    beforeAdd_ = current_;
    rows_.push_back(Row{std::vector<Variant>(columns_.size()), std::nullopt, {}});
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
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].name.compare(name, Qt::CaseInsensitive) == 0)
            return int(i);
    return -1;
}

bool Recordset::HasField(const QString& name) const
{
    return columnIndex(name) >= 0;
}

QString Recordset::FieldName(int index) const
{
    return index >= 0 && index < FieldCount() ? columns_[size_t(index)].name : QString();
}

Variant Recordset::Field(const QString& name) const
{
    const int i = columnIndex(name);
    if (i < 0) {
        fail(QStringLiteral("no field %1").arg(name));
        return {};
    }
    if (!hasCurrent()) {
        fail(QStringLiteral("field %1 read without a current row").arg(name));
        return {};
    }
    return rows_[size_t(current_)].values[size_t(i)];
}

Status Recordset::SetField(const QString& name, const Variant& value)
{
    const int i = columnIndex(name);
    if (i < 0)
        return fail(QStringLiteral("no field %1").arg(name));
    if (!hasCurrent())
        return fail(QStringLiteral("field %1 written without a current row").arg(name));
    const Column& column = columns_[size_t(i)];
    if (table_.isEmpty() || column.origin.isEmpty())
        return fail(QStringLiteral("field %1 cannot be changed").arg(name));
    Variant converted;
    if (Status s = detail::ConvertForColumn(value, column.kind, converted); !s)
        return fail(QStringLiteral("field %1: %2").arg(name, s.error()));
    Row& row = rows_[size_t(current_)];
    if (pending_ == Pending::None) {
        pending_ = Pending::Edit;
        original_ = row.values;
        changed_.clear();
    }
    row.values[size_t(i)] = converted;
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
    QStringList names, marks;
    std::vector<Variant> values;
    for (int i : changed_) {
        names << quoted(columns_[size_t(i)].origin);
        marks << QStringLiteral("?");
        values.push_back(row.values[size_t(i)]);
    }
    const QString sql = names.isEmpty()
                            ? QStringLiteral("INSERT INTO %1 DEFAULT VALUES").arg(quoted(table_))
                            : QStringLiteral("INSERT INTO %1 (%2) VALUES (%3)")
                                  .arg(quoted(table_), names.join(QStringLiteral(", ")),
                                       marks.join(QStringLiteral(", ")));
    if (Status s = detail::Run(*db_, sql, values, sql); !s)
        return s;
    row.key = sqlite3_last_insert_rowid(db_->handle());
    return rereadDefaults(row);
}

Status Recordset::rereadDefaults(Row& row)
{
    QStringList names;
    std::vector<int> indexes;
    for (size_t i = 0; i < columns_.size(); ++i)
        if (columns_[i].hasDefault && !changed_.count(int(i))) {
            names << quoted(columns_[i].origin);
            indexes.push_back(int(i));
        }
    if (indexes.empty())
        return {};
    const QString sql =
        QStringLiteral("SELECT %1 FROM %2 WHERE _rowid_ = ?").arg(names.join(QStringLiteral(", ")), quoted(table_));
    auto statement = db_->Prepare(sql);
    if (!statement)
        return detail::Logged(statement.status());
    detail::StatementUse use(statement.value());
    if (Status s = detail::BindAll(use.get(), {Variant(double(*row.key))}); !s)
        return detail::Logged(s);
    if (sqlite3_step(use.get()) == SQLITE_ROW)
        for (size_t k = 0; k < indexes.size(); ++k)
            row.values[size_t(indexes[k])] =
                detail::ColumnValue(use.get(), int(k), columns_[size_t(indexes[k])].kind);
    return {};
}

Status Recordset::updateRow(Row& row, bool& gone)
{
    QStringList sets, where;
    std::vector<Variant> values;
    for (int i : changed_) {
        sets << quoted(columns_[size_t(i)].origin) + QStringLiteral(" = ?");
        values.push_back(row.values[size_t(i)]);
    }
    if (row.key) {
        where << QStringLiteral("_rowid_ = ?");
        values.push_back(Variant(double(*row.key)));
    } else {
        for (size_t i = 0; i < columns_.size(); ++i)
            if (!columns_[i].origin.isEmpty()) {
                where << quoted(columns_[i].origin) + QStringLiteral(" IS ?");
                values.push_back(row.matchBy[i]);
            }
    }
    const QString sql = QStringLiteral("UPDATE %1 SET %2 WHERE %3")
                            .arg(quoted(table_), sets.join(QStringLiteral(", ")),
                                 where.join(QStringLiteral(" AND ")));
    if (Status s = detail::Run(*db_, sql, values, sql); !s)
        return s;
    gone = sqlite3_changes(db_->handle()) == 0;
    if (gone)
        return fail(QStringLiteral("the row is no longer in table %1").arg(table_));
    if (!row.key)
        row.matchBy = row.values;
    return {};
}

} // namespace quillfare::db
