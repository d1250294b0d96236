#pragma once

#include "airlines/gwi/modGWI.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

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
        expectLinesAfter({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03"},
                         QStringLiteral("2008-03-03 | - | - | - | - | - | - | - | -\n"), cases,
                         [] { return std::make_unique<airlines::gwi::GwiReader>(QStringLiteral("ABC")); });
    }
};

} // namespace quillfare::test
