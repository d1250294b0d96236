#pragma once

#include "airlines/kis/modKIS.h"
#include "support/GridReaderHarness.h"

#include <initializer_list>

namespace quillfare::test {

// The Contact Air rules for the user ABC.
class KisReaderTest : public GridReaderHarness<airlines::kis::KisReader> {
protected:
    Rows read(const QStringList& lines)
    {
        return readWith(lines, std::make_unique<airlines::kis::KisReader>(QStringLiteral("ABC")));
    }

    // Each case's line read on 1 March 2009, the period's first day, by the
    // user ABC.
    void expectLines(std::initializer_list<LineCase> cases)
    {
        const QStringList head{"Period: 01Mar09 - 31Mar09", "Roster CREW ABC"};
        for (const LineCase& c : cases) {
            SCOPED_TRACE(c.what);
            EXPECT_ROWS(read(head + QStringList{c.line}), parseRows(QString::fromUtf8(c.rows)));
        }
    }
};

} // namespace quillfare::test
