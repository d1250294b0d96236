#pragma once

#include "airlines/ltu/modLTU.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The rules of LTU's printout for the user with the code `ownCode`.
class LtuPdfReaderTest : public GridReaderHarness<airlines::ltu::LtuPdfReader> {
protected:
    Rows read(const QStringList& lines, const QString& ownCode = QStringLiteral("ABC"))
    {
        return readWith(lines, std::make_unique<airlines::ltu::LtuPdfReader>(ownCode));
    }

    // Each case's line after a Period line of March 2007, the user's CREW
    // line, "date H" and the hotel-list day line of Monday 5 March.
    void expectLines(std::initializer_list<LineCase> cases)
    {
        expectLinesAfter({QStringLiteral("Period: 01Mar07 - 31Mar07"), QStringLiteral("Roster CREW ABC"),
                          QStringLiteral("date H"), QStringLiteral("Mon05 x")},
                         QString(), cases, [] { return std::make_unique<airlines::ltu::LtuPdfReader>("ABC"); });
    }
};

} // namespace quillfare::test
