#pragma once

#include "airlines/cib/modCIB.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The Condor Berlin rules for the user with the code `ownCode`.
class CibReaderTest : public GridReaderHarness<airlines::cib::CibReader> {
protected:
    Rows read(const QStringList& lines, const QString& ownCode = QStringLiteral("ABC"))
    {
        return readWith(lines, std::make_unique<airlines::cib::CibReader>(ownCode));
    }

    // Each case's line read under the day header of 3 March 2008 (whose row
    // comes first) by a user whose code is ABC.
    void expectLines(std::initializer_list<LineCase> cases)
    {
        expectLinesAfter({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03"},
                         QStringLiteral("2008-03-03 | - | - | - | - | - | - | - | -\n"), cases,
                         [] { return std::make_unique<airlines::cib::CibReader>(QStringLiteral("ABC")); });
    }
};

} // namespace quillfare::test
