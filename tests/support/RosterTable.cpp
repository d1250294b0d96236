/*
 * Turns table Dienstplan of the program folder's Roster.mdb into rows of text cells, and reads
 * hand-written tables into the same form. dienstplanRows reads every record through cell, which
 * picks the text form by column and by value type: a day for Datum, a time with a day carry for
 * Off and On, otherwise by the variant's kind. parseRows reads the "|" tables that tests write.
 * formatRows prints rows aligned under rosterColumns, and its output can be fed back to parseRows.
 */
#include "support/RosterTable.h"

#include "platform/basic/Date.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"

#include <QFile>

#include <cmath>

#include <gtest/gtest.h>

namespace quillfare::test {

namespace {

QString cell(const basic::Variant& v, bool isDay, bool isTime)
{
    // The cases are tried in order: null, text, date or number, boolean. Any other value yields
    // "?".
    if (v.isNull())
        return QStringLiteral("-");
    if (v.isText()) {
        const QString& t = v.text();
        // Blanks at either end would be lost between the cell separators.
        return t.isEmpty() || t != t.trimmed() ? QLatin1Char('"') + t + QLatin1Char('"') : t;
    }
    if (v.isDate() || v.isNumber()) {
        const basic::Date d = v.isDate() ? v.date() : basic::Date(v.number());
        // Datum is printed as a bare day only when its serial has no fraction. A Datum carrying a
        // time falls through to the full "yyyy-MM-dd hh:mm" form.
        if (isDay && d.serial == std::floor(d.serial))
            return basic::ToQDate(d).toString(QStringLiteral("yyyy-MM-dd"));
        if (isTime) {
            const QString t = basic::ToQTime(d).toString(QStringLiteral("hh:mm"));
            // The day carry on the time line: a time before midnight of the
            // day before is -1d (its serial, Basic's encoding, is below -1).
            const qint64 seconds = basic::ToSeconds(d);
            // This is floor division toward minus infinity. 90000 seconds give 1 (suffix "+1d"),
            // 86399 give 0, and -1 gives -1 (suffix "-1d").
            const qint64 days = seconds >= 0 ? seconds / 86400 : -((-seconds + 86399) / 86400);
            // arg(days) supplies the minus sign of a negative count itself, so only positive
            // counts need the explicit "+".
            return days == 0 ? t : t + QStringLiteral("%1%2d").arg(days > 0 ? "+" : "").arg(days);
        }
        return basic::ToQDateTime(d).toString(QStringLiteral("yyyy-MM-dd hh:mm"));
    }
    // QString::number on a bool takes the int overload, so a boolean cell reads "1" or "0".
    return v.isBoolean() ? QString::number(v.boolean()) : QStringLiteral("?");
}

} // namespace

Rows dienstplanRows()
{
    Rows rows;
    db::Connection conn;
    // On failure the test is marked failed but goes on, and the result is an empty table.
    if (!conn.Open(files::RosterDatabasePath())) {
        ADD_FAILURE() << "cannot open Roster.mdb";
        return rows;
    }
    db::Recordset rs;
    if (!rs.Open(conn, QStringLiteral("SELECT * FROM Dienstplan"))) {
        ADD_FAILURE() << "cannot read table Dienstplan";
        return rows;
    }
    for (; !rs.Eof(); rs.MoveNext()) {
        QStringList row;
        for (const QString& c : rosterColumns())
            row << cell(rs.Field(c), c == roster::col::Datum, c == roster::col::Off || c == roster::col::On);
        rows.push_back(row);
    }
    return rows;
}

Rows parseRows(const QString& text)
{
    Rows rows;
    for (const QString& raw : text.split(QLatin1Char('\n'))) {
        const QString line = raw.trimmed();
        // The header line that formatRows writes first begins with the first column name, so
        // formatted output reads back without it.
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')) || line.startsWith(rosterColumns().first()))
            continue;
        QStringList row;
        // Each cell is trimmed, but quotes are kept, so a quoted cell compares equal to the quoted
        // form that cell produces.
        for (const QString& c : line.split(QLatin1Char('|')))
            row << c.trimmed();
        rows.push_back(row);
    }
    return rows;
}

Rows readRowsFile(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "cannot read " << path.toStdString();
        return {};
    }
    return parseRows(QString::fromUtf8(f.readAll()));
}

QString formatRows(const Rows& rows)
{
    // Widths exist only for the roster columns; extra cells in a row are measured against nothing
    // and are never padded.
    std::vector<qsizetype> width(rosterColumns().size(), 0);
    auto measure = [&](const QStringList& row) {
        for (qsizetype i = 0; i < row.size() && i < qsizetype(width.size()); ++i)
            width[size_t(i)] = std::max(width[size_t(i)], row[i].size());
    };
    measure(rosterColumns());
    for (const auto& r : rows)
        measure(r);
    auto line = [&](const QStringList& row) {
        QStringList cells;
        for (qsizetype i = 0; i < row.size(); ++i) {
            // The last cell of a line is never padded, so no line ends in trailing blanks.
            const bool padded = i < qsizetype(width.size()) && i + 1 < row.size();
            cells << (padded ? row[i].leftJustified(width[size_t(i)]) : row[i]);
        }
        return cells.join(QStringLiteral(" | "));
    };
    QString out = line(rosterColumns()) + QLatin1Char('\n');
    for (const auto& r : rows)
        out += line(r) + QLatin1Char('\n');
    return out;
}

} // namespace quillfare::test
