#pragma once

#include "platform/basic/Variant.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "readers/common/RosterRow.h"
#include "support/TestEnvironment.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <ostream>
#include <utility>
#include <vector>

namespace quillfare::basic {
inline void PrintTo(const Variant& v, std::ostream* os)
{
    switch (v.type()) {
    case Variant::Type::Null: *os << "Null"; break;
    case Variant::Type::Text: *os << '"' << v.text().toStdString() << '"'; break;
    case Variant::Type::Number: *os << v.number(); break;
    case Variant::Type::Boolean: *os << (v.boolean() ? "True" : "False"); break;
    case Variant::Type::DateTime: *os << "#" << v.date().serial << "#"; break;
    }
}
} // namespace quillfare::basic

namespace quillfare::test {

using basic::Date;
using basic::Variant;
using Fields = std::vector<std::pair<QString, Variant>>;

inline Date day(int y, int m, int d)
{
    return basic::ToDate(QDate(y, m, d));
}

// A time of day as the readers store it; `carry` days before or after 0.
inline Date at(int h, int m, int carry = 0)
{
    return Date(carry + (h * 3600 + m * 60) / 86400.0);
}

// Adds one row through `rs` and saves it.
inline void addRow(db::Recordset& rs, const Fields& fields)
{
    ASSERT_TRUE(rs.AddNew());
    for (const auto& [name, value] : fields)
        ASSERT_TRUE(rs.SetField(name, value)) << name.toStdString();
    ASSERT_TRUE(rs.Update());
}

// The values of one column over all rows of a query, as text (Null as "Null").
inline QStringList columnOf(db::Connection& c, const QString& sql, const QString& column,
                            const std::vector<Variant>& values = {})
{
    db::Recordset rs;
    const db::Status s = rs.Open(c, sql, values);
    EXPECT_TRUE(s) << s.error().toStdString();
    QStringList out;
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant v = rs.Field(column);
        out << (v.isNull() ? QStringLiteral("Null")
                : v.isText() ? v.text()
                : v.isNumber() ? QString::number(v.number())
                : v.isBoolean() ? (v.boolean() ? QStringLiteral("True") : QStringLiteral("False"))
                                : QString::number(v.date().serial, 'g', 17));
    }
    return out;
}

// A program folder with the built database and table Dienstplan in it.
class RosterDbTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(env.installDatabase()) << "the build made no Roster.mdb";
        path = env.programFile(QStringLiteral("Roster.mdb"));
        ASSERT_TRUE(conn.Open(path));
        ASSERT_TRUE(conn.Execute(roster::CreateTableSql()));
    }

    TestEnvironment env;
    QString path;
    db::Connection conn;
};

} // namespace quillfare::test
