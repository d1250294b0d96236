#pragma once

#include "airlines/gwi/modGWI.h"
#include "support/GridReaderHarness.h"

#include <initializer_list>
#include <utility>

namespace quillfare::test {

// One line read on its own: what it shows, the line, and the rows it adds
// (a table).
struct LineCase {
    const char* what;
    QString line;
    const char* rows;
};

// The Germanwings rules for the user with the code `ownCode`.
class GwiReaderTest : public GridReaderHarness<airlines::gwi::GwiReader> {
protected:
    Rows read(const QStringList& lines, const QString& ownCode = QStringLiteral("ABC"))
    {
        return readWith(lines, std::make_unique<airlines::gwi::GwiReader>(ownCode));
    }

    // Each case's line read under the day header of 3 March 2008 (whose row
    // comes first) by a user whose code is ABC.
    void expectLines(std::initializer_list<LineCase> cases)
    {
        const QStringList head{"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03"};
        const QString dayRow = QStringLiteral("2008-03-03 | - | - | - | - | - | - | - | -\n");
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_ROWS(read(head + QStringList{c.line}), parseRows(dayRow + QString::fromUtf8(c.rows)));
        }
    }
};

// A column-exact line: each text placed at its column (counted from 1), blanks
// before it.
inline QString placed(std::initializer_list<std::pair<int, const char*>> parts)
{
    QString line;
    for (const auto& [column, text] : parts) {
        if (line.size() < column - 1)
            line += QString(column - 1 - line.size(), QLatin1Char(' '));
        line += QString::fromUtf8(text);
    }
    return line;
}

} // namespace quillfare::test
