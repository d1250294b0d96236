#pragma once

#include <QString>

#include <array>

// Table Dienstplan, where the roster readers leave the duties of one roster
// and the calendar exports take them from. Every reader fills the same
// columns; what a column holds for a kind of duty is each airline's rule.
namespace quillfare::roster {

inline const QString Table = QStringLiteral("Dienstplan");

namespace col {
inline const QString ID = QStringLiteral("ID");
inline const QString Datum = QStringLiteral("Datum");   // the roster day the duty belongs to
inline const QString Typeac = QStringLiteral("Typeac"); // aircraft type, or the duty's code
inline const QString Al = QStringLiteral("Al");         // carrier
inline const QString No = QStringLiteral("No");         // flight number
inline const QString Dep = QStringLiteral("Dep");       // departure station
inline const QString Dest = QStringLiteral("Dest");     // arrival station
inline const QString Off = QStringLiteral("Off");       // start (off-block) time, with its day carry
inline const QString On = QStringLiteral("On");         // end (on-block) time, with its day carry
inline const QString Crew = QStringLiteral("Crew");     // crew list or remark text
inline const QString offbl = QStringLiteral("offbl");   // first off-block time of a crew-portal leg
} // namespace col

struct Column {
    QString name;
    const char* type;
    bool bracketed; // written [Name] in the statement
};

// The columns in table order, with their Jet types.
inline const std::array<Column, 11> Columns{{
    {col::ID, "LONG", false},
    {col::Datum, "DATETIME", true},
    {col::Typeac, "TEXT (30)", false},
    {col::Al, "TEXT (20)", false},
    {col::No, "TEXT (20)", true},
    {col::Dep, "TEXT (20)", false},
    {col::Dest, "TEXT (20)", false},
    {col::Off, "DATETIME", true},
    {col::On, "DATETIME", true},
    {col::Crew, "TEXT (200)", false},
    {col::offbl, "DATETIME", false},
}};

// The statement that creates the table:
// "CREATE TABLE Dienstplan (ID LONG, [Datum] DATETIME, ..., offbl DATETIME);".
QString CreateTableSql();

} // namespace quillfare::roster
