#pragma once

#include "readers/common/RosterRow.h"

#include <QString>
#include <QStringList>

#include <vector>

namespace quillfare::test {

// Table Dienstplan as readable rows, for comparing a reader's result with a
// table written by hand. Cells: Datum as yyyy-mm-dd, Typeac, Al, No, Dep,
// Dest, Off and On as hh:mm (with "+1d" when the value carries a day), Crew.
// Null is "-", the empty text is "" (two double quotes); a text with blanks
// at either end stands between double quotes (" 123").
using Rows = std::vector<QStringList>;

inline const QStringList& rosterColumns()
{
    namespace col = roster::col;
    static const QStringList columns{col::Datum, col::Typeac, col::Al, col::No, col::Dep,
                                     col::Dest, col::Off, col::On, col::Crew};
    return columns;
}

// The rows of table Dienstplan in the program folder's Roster.mdb, in the
// order they were added.
Rows dienstplanRows();

// A table written as lines of cells separated by "|" (blanks around a cell
// do not count); lines that are empty, begin with "#", or begin with the
// first column name are not rows.
Rows parseRows(const QString& text);
Rows readRowsFile(const QString& path);

// The rows as an aligned table, for failure messages and expected files.
QString formatRows(const Rows& rows);

} // namespace quillfare::test

// Shows both tables when they differ.
#define EXPECT_ROWS(actual, expected)                                                                  \
    EXPECT_EQ(actual, expected) << "got:\n"                                                            \
                                << quillfare::test::formatRows(actual).toStdString() << "expected:\n" \
                                << quillfare::test::formatRows(expected).toStdString()
