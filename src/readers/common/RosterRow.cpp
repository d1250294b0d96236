/*
 * Builds the statement that creates table Dienstplan from the shared column list.
 */
#include "readers/common/RosterRow.h"

#include <QStringList>

namespace quillfare::roster {

QString CreateTableSql()
{
    QStringList columns;
    for (const Column& c : Columns) {
        // A flagged column gets brackets: Datum becomes "[Datum] DATETIME".
        const QString name = c.bracketed ? QLatin1Char('[') + c.name + QLatin1Char(']') : c.name;
        columns << name + QLatin1Char(' ') + QLatin1String(c.type);
    }
    return QStringLiteral("CREATE TABLE ") + Table + QStringLiteral(" (") + columns.join(QStringLiteral(", "))
           + QStringLiteral(");");
}

} // namespace quillfare::roster
