#pragma once

#include "airlines/ewg/modEWG.h"
#include "support/GridReaderHarness.h"

#include <initializer_list>
#include <utility>

namespace quillfare::test {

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

} // namespace quillfare::test
