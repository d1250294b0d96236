#pragma once

#include "airlines/ewg/modEWG.h"
#include "support/GridReaderHarness.h"

#include <initializer_list>
#include <utility>

namespace quillfare::test {

// One line read on its own: what it shows, the line, and the rows it adds.
struct LineCase {
    const char* what;
    QString line;
    const char* rows;
};

// The Eurowings rules for the user ABC, aircraft type 1 as given.
class EwgReaderTest : public GridReaderHarness<airlines::ewg::EwgReader> {
protected:
    Rows read(const QStringList& lines, const QString& type1 = QStringLiteral("A320"))
    {
        return readWith(lines, std::make_unique<airlines::ewg::EwgReader>(QStringLiteral("ABC"), type1));
    }

    // Each case's line read on 1 April 2008, the period's first day, by a
    // user whose code is ABC.
    void expectLines(std::initializer_list<LineCase> cases, const QString& type1 = QStringLiteral("A320"))
    {
        const QStringList head{"Period: 01Apr08 - 30Apr08", "Roster CREW ABC"};
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_ROWS(read(head + QStringList{c.line}, type1), parseRows(QString::fromUtf8(c.rows)));
        }
    }
};

// A column-exact line: each text placed at its column (counted from 1).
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
