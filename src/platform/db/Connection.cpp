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
    if (rowsAffected)
        *rowsAffected = 0;
    if (!db_)
        return detail::Logged(Status::failure(QStringLiteral("no open connection for: %1").arg(sql)));
    auto translated = TranslateJetSql(sql);
    if (!translated)
        return detail::Logged(translated.status());
    auto statement = db_->Prepare(translated.value().sql);
    if (!statement)
        return detail::Logged(statement.status());
    detail::StatementUse use(statement.value());
    if (Status s = detail::BindAll(use.get(), values); !s)
        return detail::Logged(s);
    if (Status s = detail::RunToEnd(*db_, use.get(), sql); !s)
        return detail::Logged(s);
    if (rowsAffected && translated.value().kind == SqlTranslation::Kind::Other)
        *rowsAffected = long(sqlite3_changes(db_->handle()));
    return {};
}

} // namespace quillfare::db
