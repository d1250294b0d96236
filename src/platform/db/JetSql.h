#pragma once

#include "platform/db/Status.h"

#include <QString>

// The one place where the Jet SQL the program writes becomes SQLite SQL.
//
// Translated: "DELETE * FROM", #date# literals (m-d-yyyy, m/d/yyyy, yyyy-mm-dd,
// each with an optional time, or a time alone), [bracketed] names, "double
// quoted" texts, True/False (-1/0 as Jet stores them), `&` joins of simple
// operands, and the column types of CREATE TABLE (LONG, DATETIME, TEXT (n),
// YESNO/BIT, ...). Like with * ? % _ and [..] classes, case-blind text
// comparison and Null rules are the connection's functions, not the text's.
// Anything else that Jet and SQLite would read differently is refused with an
// error: other functions (also under a [bracketed] name), SQLite's own
// operators (GLOB, REGEXP, MATCH, ESCAPE) and parameter forms, a second
// statement.
namespace quillfare::db {

struct SqlTranslation {
    enum class Kind { Select, CreateTable, Other };

    QString sql;         // the statement for SQLite
    QString keyedSql;    // a plain SELECT that also returns each row's key
                         // first and breaks ORDER BY ties by insertion order;
                         // empty when the statement is no such SELECT
    Kind kind = Kind::Other;
    bool distinct = false; // SELECT DISTINCT or GROUP BY: rows stand for groups
    bool compound = false; // UNION, INTERSECT or EXCEPT
};

Result<SqlTranslation> TranslateJetSql(const QString& jet);

// The column type a Jet type name is stored as; an error for an unknown one.
Result<QString> TranslateJetType(const QString& jetType);

// The serial of a Jet date literal's text (without the # marks).
Result<double> ParseJetDateLiteral(const QString& text);

} // namespace quillfare::db
