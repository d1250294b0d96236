#include "platform/db/Database_p.h"

#include "platform/log/Log.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>

namespace quillfare::db::detail {

namespace {

// How long a statement waits for a lock another program holds on the file.
constexpr int kBusyTimeoutMs = 500;

// Statements, translations and recordset shapes whose texts carry literal
// values accumulate; each cache starts afresh at this size.
constexpr std::size_t kCacheLimit = 200;

QString text(const char* utf8)
{
    return utf8 ? QString::fromUtf8(utf8) : QString();
}

bool isAscii(const char* s, int n)
{
    for (int i = 0; i < n; ++i)
        if (static_cast<unsigned char>(s[i]) >= 0x80)
            return false;
    return true;
}

int foldedAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : static_cast<unsigned char>(c);
}

QString numberText(double d)
{
    if (d == std::trunc(d) && std::fabs(d) < 1e15)
        return QString::number(qint64(d));
    return QString::number(d, 'g', 15);
}

// A value as Jet turns it into text for Like and for `&`.
QString valueText(sqlite3_value* v)
{
    switch (sqlite3_value_type(v)) {
    case SQLITE_NULL:
        return QString();
    case SQLITE_INTEGER:
        return QString::number(sqlite3_value_int64(v));
    case SQLITE_FLOAT:
        return numberText(sqlite3_value_double(v));
    default:
        return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_value_text(v)),
                                 sqlite3_value_bytes(v));
    }
}

void resultText(sqlite3_context* ctx, const QString& s)
{
    const QByteArray utf8 = s.toUtf8();
    sqlite3_result_text(ctx, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
}

// Jet's Like: * and % for any run of characters, ? and _ for one, [abc],
// [a-z] and [!abc] for one of (or none of) a set; letters match without
// regard to case.
struct PatternItem {
    enum class Kind { Any, One, Set, Literal } kind;
    QChar ch;
    QString set; // pairs: first and last character of each range
    bool negated = false;

    bool matches(QChar c) const
    {
        switch (kind) {
        case Kind::One:
            return true;
        case Kind::Literal:
            return c == ch;
        case Kind::Set: {
            bool in = false;
            for (qsizetype i = 0; i + 1 < set.size(); i += 2)
                in = in || (c >= set[i] && c <= set[i + 1]);
            return in != negated;
        }
        case Kind::Any:
            break;
        }
        return false;
    }
};

std::vector<PatternItem> parsePattern(const QString& p)
{
    std::vector<PatternItem> items;
    for (qsizetype i = 0; i < p.size(); ++i) {
        const QChar c = p[i];
        if (c == u'*' || c == u'%') {
            items.push_back({PatternItem::Kind::Any, {}, {}});
        } else if (c == u'?' || c == u'_') {
            items.push_back({PatternItem::Kind::One, {}, {}});
        } else if (c == u'[' && p.indexOf(u']', i + 1) > i) {
            const qsizetype close = p.indexOf(u']', i + 1);
            QString body = p.mid(i + 1, close - i - 1);
            i = close;
            if (body.isEmpty())
                continue; // [] matches the empty text
            PatternItem item{PatternItem::Kind::Set, {}, {}};
            if (body.startsWith(u'!') && body.size() > 1) {
                item.negated = true;
                body.remove(0, 1);
            }
            for (qsizetype k = 0; k < body.size(); ++k) {
                if (k + 2 < body.size() && body[k + 1] == u'-') {
                    item.set += body[k];
                    item.set += body[k + 2];
                    k += 2;
                } else {
                    item.set += body[k];
                    item.set += body[k];
                }
            }
            items.push_back(item);
        } else {
            items.push_back({PatternItem::Kind::Literal, c, {}});
        }
    }
    return items;
}

// Plain ASCII text as Like compares it, folded a byte at a time: what
// toCaseFolded gives for it, without a copy.
struct AsciiFolded {
    const char* bytes;
    qsizetype n;
    qsizetype size() const { return n; }
    QChar operator[](qsizetype i) const { return QChar(char16_t(foldedAscii(bytes[i]))); }
};

template <typename Text>
bool likeMatch(const std::vector<PatternItem>& p, const Text& s)
{
    size_t pi = 0;
    qsizetype si = 0;
    size_t starP = p.size();
    qsizetype starS = 0;
    while (si < s.size()) {
        if (pi < p.size() && p[pi].kind == PatternItem::Kind::Any) {
            starP = pi++;
            starS = si;
        } else if (pi < p.size() && p[pi].matches(s[si])) {
            ++pi;
            ++si;
        } else if (starP < p.size()) {
            pi = starP + 1;
            si = ++starS;
        } else {
            return false;
        }
    }
    while (pi < p.size() && p[pi].kind == PatternItem::Kind::Any)
        ++pi;
    return pi == p.size();
}

void deletePattern(void* p)
{
    delete static_cast<std::vector<PatternItem>*>(p);
}

// like(pattern, value): what `value LIKE pattern` calls. A statement's
// pattern is mostly the same for every row: SQLite keeps it parsed between
// rows while the argument stays the same.
void jetLike(sqlite3_context* ctx, int, sqlite3_value** argv)
{
    if (sqlite3_value_type(argv[0]) == SQLITE_NULL || sqlite3_value_type(argv[1]) == SQLITE_NULL) {
        sqlite3_result_null(ctx);
        return;
    }
    auto* pattern = static_cast<std::vector<PatternItem>*>(sqlite3_get_auxdata(ctx, 0));
    std::unique_ptr<std::vector<PatternItem>> parsed;
    if (!pattern) {
        parsed = std::make_unique<std::vector<PatternItem>>(parsePattern(valueText(argv[0]).toCaseFolded()));
        pattern = parsed.get();
    }
    bool match = false;
    if (sqlite3_value_type(argv[1]) == SQLITE_TEXT) {
        const char* bytes = reinterpret_cast<const char*>(sqlite3_value_text(argv[1]));
        const int n = sqlite3_value_bytes(argv[1]);
        match = isAscii(bytes, n) ? likeMatch(*pattern, AsciiFolded{bytes, n})
                                  : likeMatch(*pattern, valueText(argv[1]).toCaseFolded());
    } else {
        match = likeMatch(*pattern, valueText(argv[1]).toCaseFolded());
    }
    sqlite3_result_int(ctx, match ? 1 : 0);
    // Last: SQLite may drop what it is given at once.
    if (parsed)
        sqlite3_set_auxdata(ctx, 0, parsed.release(), deletePattern);
}

// jet_concat(a, b, ...): Jet's `&`, where Null joins as the empty text and
// only Nulls give Null.
void jetConcat(sqlite3_context* ctx, int argc, sqlite3_value** argv)
{
    QString out;
    bool anyValue = false;
    for (int i = 0; i < argc; ++i) {
        if (sqlite3_value_type(argv[i]) == SQLITE_NULL)
            continue;
        anyValue = true;
        out += valueText(argv[i]);
    }
    if (anyValue)
        resultText(ctx, out);
    else
        sqlite3_result_null(ctx);
}

// Text columns compare as Jet compares text: without regard to case, also
// for letters beyond ASCII ("ä" equals "Ä"). Replaces SQLite's ASCII-only
// NOCASE on our connections; the tables have no index that could depend on
// the difference.
int compareNoCase(void*, int n1, const void* a, int n2, const void* b)
{
    // Plain ASCII on both sides (codes, stations, numbers) orders as its
    // folded letters do, without decoding either side.
    const char* l = static_cast<const char*>(a);
    const char* r = static_cast<const char*>(b);
    if (isAscii(l, n1) && isAscii(r, n2)) {
        const int n = std::min(n1, n2);
        for (int i = 0; i < n; ++i) {
            const int x = foldedAscii(l[i]);
            const int y = foldedAscii(r[i]);
            if (x != y)
                return x < y ? -1 : 1;
        }
        return n1 == n2 ? 0 : (n1 < n2 ? -1 : 1);
    }
    const QString left = QString::fromUtf8(static_cast<const char*>(a), n1);
    const QString right = QString::fromUtf8(static_cast<const char*>(b), n2);
    return left.compare(right, Qt::CaseInsensitive);
}

// The journal mode a journal_mode pragma leaves, as SQLite names it
// ("delete", "wal"); empty when the pragma fails.
QByteArray journalMode(sqlite3* db, const char* pragma)
{
    sqlite3_stmt* raw = nullptr;
    if (sqlite3_prepare_v2(db, pragma, -1, &raw, nullptr) != SQLITE_OK)
        return {};
    const StatementPtr statement(raw);
    if (sqlite3_step(raw) != SQLITE_ROW)
        return {};
    return QByteArray(reinterpret_cast<const char*>(sqlite3_column_text(raw, 0)));
}

} // namespace

Kind KindOfDeclaredType(const char* declared)
{
    if (!declared)
        return Kind::Unknown;
    const QByteArray t = QByteArray(declared).toUpper();
    if (t.contains("DATE") || t.contains("TIME"))
        return Kind::Date;
    if (t.contains("BOOL"))
        return Kind::Boolean;
    if (t.contains("CHAR") || t.contains("TEXT") || t.contains("CLOB") || t.contains("MEMO"))
        return Kind::Text;
    if (t.contains("INT") || t.contains("REAL") || t.contains("FLOA") || t.contains("DOUB") ||
        t.contains("NUM") || t.contains("DEC"))
        return Kind::Number;
    return Kind::Unknown;
}

Result<std::shared_ptr<Database>> Database::Open(const QString& path)
{
    // sqlite3 would create a missing file; the program never does.
    if (!QFileInfo(path).isFile())
        return Status::failure(QStringLiteral("database file not found: %1").arg(path));
    sqlite3* raw = nullptr;
    const int rc = sqlite3_open_v2(path.toUtf8().constData(), &raw, SQLITE_OPEN_READWRITE, nullptr);
    HandlePtr handle(raw);
    if (rc != SQLITE_OK)
        return Status::failure(QStringLiteral("cannot open %1: %2")
                                   .arg(path, QString::fromUtf8(raw ? sqlite3_errmsg(raw)
                                                                    : sqlite3_errstr(rc))));
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    // A misspelt "name" must be an error, not a text.
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DML, 0, nullptr);
    sqlite3_db_config(raw, SQLITE_DBCONFIG_DQS_DDL, 0, nullptr);
    const int flags = SQLITE_UTF8 | SQLITE_DETERMINISTIC;
    if (sqlite3_create_function_v2(raw, "like", 2, flags, nullptr, jetLike, nullptr, nullptr, nullptr) ||
        sqlite3_create_function_v2(raw, "jet_concat", -1, flags, nullptr, jetConcat, nullptr, nullptr,
                                   nullptr) ||
        sqlite3_create_collation_v2(raw, "NOCASE", SQLITE_UTF8, nullptr, compareNoCase, nullptr))
        return Status::failure(QStringLiteral("cannot set up %1: %2")
                                   .arg(path, QString::fromUtf8(sqlite3_errmsg(raw))));
    // Opening is lazy: read the schema now, so a file that is no database
    // fails here and not at the first statement.
    char* message = nullptr;
    if (sqlite3_exec(raw, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, &message) != SQLITE_OK) {
        const QString why = QString::fromUtf8(message ? message : "unknown error");
        sqlite3_free(message);
        return Status::failure(QStringLiteral("cannot open %1: %2").arg(path, why));
    }
    // A rollback journal: between transactions all of the database is in
    // the file itself. So a copy of Roster.mdb taken while the program runs
    // is whole, and a file put in its place (a backup restored) is what the
    // next connection reads, with nothing of the old file applied to it.
    // An import saves in a few large transactions, so a write-ahead log
    // would gain nothing the user sees. A file an earlier version left in
    // write-ahead mode is switched back here; that needs the file to itself,
    // so while another program holds it open it stays in that mode (without
    // waiting for the other program) until a later open.
    sqlite3_busy_timeout(raw, 0);
    if (journalMode(raw, "PRAGMA journal_mode=DELETE") != "delete") {
        const QByteArray why = sqlite3_errmsg(raw);
        qCWarning(lcPlatform, "Roster database %s stays in journal mode %s: %s", qPrintable(path),
                  journalMode(raw, "PRAGMA journal_mode").constData(), why.constData());
    }
    sqlite3_busy_timeout(raw, kBusyTimeoutMs);
    auto db = std::make_shared<Database>();
    db->db_ = std::move(handle);
    return db;
}

Result<sqlite3_stmt*> Database::Prepare(const QString& sql)
{
    if (auto it = cache_.find(sql); it != cache_.end())
        return it->second.get();
    const QByteArray utf8 = sql.toUtf8();
    sqlite3_stmt* raw = nullptr;
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(db_.get(), utf8.constData(), int(utf8.size()), &raw, &tail) != SQLITE_OK)
        return Failure(QStringLiteral("cannot prepare"), sql);
    StatementPtr statement(raw);
    if (!raw)
        return Status::failure(QStringLiteral("empty statement: %1").arg(sql));
    if (tail && QByteArray(tail).trimmed().size() > 0)
        return Status::failure(QStringLiteral("more than one statement: %1").arg(sql));
    // Every cached statement is reset, so none is in use when the cache starts afresh.
    if (cache_.size() >= kCacheLimit)
        cache_.clear();
    return cache_.emplace(sql, std::move(statement)).first->second.get();
}

Result<SqlTranslation> Database::Translate(const QString& jet)
{
    if (auto it = translations_.find(jet); it != translations_.end())
        return it->second;
    auto translated = TranslateJetSql(jet);
    if (!translated)
        return translated;
    if (translations_.size() >= kCacheLimit)
        translations_.clear();
    translations_.emplace(jet, translated.value());
    return translated;
}

Result<int> Database::schemaVersion()
{
    const QString sql = QStringLiteral("PRAGMA schema_version");
    auto prepared = Prepare(sql);
    if (!prepared)
        return prepared.status();
    const StatementUse use(prepared.value());
    if (sqlite3_step(use.get()) != SQLITE_ROW)
        return Failure(QStringLiteral("cannot read the schema version"), sql);
    return sqlite3_column_int(use.get(), 0);
}

Result<std::shared_ptr<RecordsetShape>> Database::Shape(const QString& jet)
{
    // Another connection may have changed the tables since the shape was
    // read; the schema's version tells.
    auto version = schemaVersion();
    if (!version)
        return version.status();
    if (version.value() != knownSchemaVersion_) {
        // Another connection changed the tables: SQLite reads them again at
        // the next statement that runs, and a statement prepared before tells
        // the columns as they were until then. So read them now and prepare
        // afresh (no statement is in use here).
        if (knownSchemaVersion_ >= 0)
            sqlite3_exec(db_.get(), "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
        shapes_.clear();
        cache_.clear();
        knownSchemaVersion_ = version.value();
    }
    if (auto it = shapes_.find(jet); it != shapes_.end())
        return it->second;
    auto shape = buildShape(jet);
    if (!shape)
        return shape;
    if (shapes_.size() >= kCacheLimit)
        shapes_.clear();
    shapes_[jet] = shape.value();
    return shape;
}

Result<std::shared_ptr<RecordsetShape>> Database::buildShape(const QString& jet)
{
    auto translated = Translate(jet);
    if (!translated)
        return translated.status();
    const SqlTranslation& t = translated.value();
    auto shape = std::make_shared<RecordsetShape>();

    // The keyed form finds each row again for saving; a statement it does not
    // suit (a join, a subquery as source) is run as written, read-only.
    sqlite3_stmt* statement = nullptr;
    if (!t.keyedSql.isEmpty()) {
        if (auto keyed = Prepare(t.keyedSql)) {
            statement = keyed.value();
            shape->sql = t.keyedSql;
            shape->keyed = true;
        }
    }
    if (!statement) {
        auto plain = Prepare(t.sql);
        if (!plain)
            return plain.status();
        statement = plain.value();
        shape->sql = t.sql;
    }
    if (sqlite3_column_count(statement) == 0) {
        shape->runsOnly = true;
        return shape;
    }

    QString table;
    bool oneTable = !t.compound;
    for (int i = shape->keyed ? 1 : 0; i < sqlite3_column_count(statement); ++i) {
        RecordsetColumn c{text(sqlite3_column_name(statement, i)), text(sqlite3_column_origin_name(statement, i)),
                          KindOfDeclaredType(sqlite3_column_decltype(statement, i))};
        const QString from = text(sqlite3_column_table_name(statement, i));
        if (!from.isEmpty()) {
            if (table.isEmpty())
                table = from;
            else if (table.compare(from, Qt::CaseInsensitive) != 0)
                oneTable = false;
        }
        shape->columns.push_back(c);
    }
    if (oneTable && (shape->keyed || t.distinct))
        shape->table = table;
    if (shape->table.isEmpty())
        return shape;
    for (RecordsetColumn& c : shape->columns)
        if (c.origin.isEmpty())
            c.kind = Kind::Unknown;

    // Columns with a default get it on a new row whether or not it is set.
    auto info = Prepare(QStringLiteral("PRAGMA table_info(%1)").arg(QuotedName(shape->table)));
    if (!info)
        return info.status();
    const StatementUse use(info.value());
    while (sqlite3_step(use.get()) == SQLITE_ROW) {
        if (sqlite3_column_type(use.get(), 4) == SQLITE_NULL)
            continue;
        const QString name = text(reinterpret_cast<const char*>(sqlite3_column_text(use.get(), 1)));
        for (RecordsetColumn& c : shape->columns)
            if (c.origin.compare(name, Qt::CaseInsensitive) == 0)
                c.hasDefault = true;
    }
    return shape;
}

Status Database::Failure(const QString& what, const QString& sql) const
{
    return Status::failure(
        QStringLiteral("%1: %2 [%3]").arg(what, QString::fromUtf8(sqlite3_errmsg(db_.get())), sql));
}

QString QuotedName(const QString& name)
{
    return u'"' + QString(name).replace(u'"', QStringLiteral("\"\"")) + u'"';
}

Status BindAll(sqlite3_stmt* s, const std::vector<basic::Variant>& values)
{
    const int expected = sqlite3_bind_parameter_count(s);
    if (expected != int(values.size()))
        return Status::failure(QStringLiteral("the statement takes %1 values, %2 given [%3]")
                                   .arg(expected)
                                   .arg(values.size())
                                   .arg(QString::fromUtf8(sqlite3_sql(s))));
    for (int i = 0; i < expected; ++i) {
        const basic::Variant& v = values[size_t(i)];
        int rc = SQLITE_OK;
        switch (v.type()) {
        case basic::Variant::Type::Null:
            rc = sqlite3_bind_null(s, i + 1);
            break;
        case basic::Variant::Type::Text: {
            const QByteArray utf8 = v.text().toUtf8();
            rc = sqlite3_bind_text(s, i + 1, utf8.constData(), int(utf8.size()), SQLITE_TRANSIENT);
            break;
        }
        case basic::Variant::Type::Number: {
            // Whole numbers as integers, so that a text column compares them
            // as "1234" and not as "1234.0".
            const double d = v.number();
            if (d == std::trunc(d) && std::fabs(d) < 9.0e15)
                rc = sqlite3_bind_int64(s, i + 1, sqlite3_int64(d));
            else
                rc = sqlite3_bind_double(s, i + 1, d);
            break;
        }
        case basic::Variant::Type::Boolean:
            rc = sqlite3_bind_int(s, i + 1, v.boolean() ? -1 : 0); // Jet's True is -1
            break;
        case basic::Variant::Type::DateTime:
            rc = sqlite3_bind_double(s, i + 1, v.date().serial);
            break;
        }
        if (rc != SQLITE_OK)
            return Status::failure(QStringLiteral("cannot bind value %1: %2").arg(i + 1).arg(rc));
    }
    return {};
}

Status RunToEnd(Database& db, sqlite3_stmt* s, const QString& sql)
{
    for (;;) {
        const int rc = sqlite3_step(s);
        if (rc == SQLITE_DONE)
            return {};
        if (rc != SQLITE_ROW)
            return db.Failure(QStringLiteral("statement failed"), sql);
    }
}

Status Run(Database& db, const QString& sql, const std::vector<basic::Variant>& values, const QString& shownSql)
{
    auto statement = db.Prepare(sql);
    if (!statement)
        return Logged(statement.status());
    StatementUse use(statement.value());
    if (Status s = BindAll(use.get(), values); !s)
        return Logged(s);
    if (Status s = RunToEnd(db, use.get(), shownSql); !s)
        return Logged(s);
    return {};
}

basic::Variant ColumnValue(sqlite3_stmt* s, int column, Kind kind)
{
    switch (sqlite3_column_type(s, column)) {
    case SQLITE_NULL:
        return {};
    case SQLITE_INTEGER:
    case SQLITE_FLOAT: {
        const double d = sqlite3_column_double(s, column);
        if (kind == Kind::Date)
            return basic::Variant(basic::Date(d));
        if (kind == Kind::Boolean)
            return basic::Variant(d != 0);
        return basic::Variant(d);
    }
    default:
        return basic::Variant(QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(s, column)),
                                                sqlite3_column_bytes(s, column)));
    }
}

Status ConvertForColumn(const basic::Variant& v, Kind kind, basic::Variant& out)
{
    using T = basic::Variant::Type;
    out = v;
    if (v.isNull() || kind == Kind::Unknown)
        return {};
    bool fits = false;
    switch (kind) {
    case Kind::Date:
        fits = v.isDate() || v.isNumber();
        if (v.isNumber())
            out = basic::Variant(basic::Date(v.number()));
        break;
    case Kind::Number:
        fits = v.isNumber() || v.isBoolean() || v.isDate();
        if (v.isBoolean())
            out = basic::Variant(v.boolean() ? -1.0 : 0.0);
        else if (v.isDate())
            out = basic::Variant(v.date().serial);
        break;
    case Kind::Boolean:
        fits = v.isBoolean() || v.isNumber();
        if (v.isNumber())
            out = basic::Variant(v.number() != 0);
        break;
    case Kind::Text:
        fits = v.isText() || v.isNumber();
        if (v.isNumber())
            out = basic::Variant(numberText(v.number()));
        break;
    case Kind::Unknown:
        fits = true;
        break;
    }
    if (fits)
        return {};
    static const char* names[] = {"Null", "text", "number", "Boolean", "date"};
    static const char* kinds[] = {"", "text", "number", "Boolean", "date"};
    static_assert(int(T::DateTime) == 4);
    return Status::failure(QStringLiteral("a %1 does not go into a %2 column")
                               .arg(QLatin1String(names[int(v.type())]), QLatin1String(kinds[int(kind)])));
}

Status Logged(Status s)
{
    if (!s)
        qCWarning(lcPlatform, "database: %s", qUtf8Printable(s.error()));
    return s;
}

} // namespace quillfare::db::detail
