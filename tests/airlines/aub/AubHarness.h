#pragma once

#include "airlines/aub/modAUB.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The Augsburg Airways rules for the user with the code `ownCode`.
class AubReaderTest : public GridReaderHarness<airlines::aub::AubReader> {
protected:
    Rows read(const QStringList& lines, const QString& ownCode = QStringLiteral("ABC"))
    {
        return readWith(lines, std::make_unique<airlines::aub::AubReader>(ownCode));
    }

    // Each case's line after a Period line of March 2007, the user's CREW
    // line, "date H" and the day line of Monday 5 March.
    void expectLines(std::initializer_list<LineCase> cases, const QStringList& before = {})
    {
        expectLinesAfter(QStringList{QStringLiteral("Period: 01Mar07 - 31Mar07"), QStringLiteral("Roster CREW ABC")} +
                             before + QStringList{QStringLiteral("date H"), QStringLiteral("Mon05 x")},
                         QString(), cases, [] { return std::make_unique<airlines::aub::AubReader>("ABC"); });
    }
};

} // namespace quillfare::test
