#pragma once

#include "airlines/clh/modCLH.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The CityLine rules with the settings that picking "CLH" gives: the user
// ABC at home base FRA, the aircraft types CR1, CR7, CR9, AR8, E90, E95.
class ClhReaderTest : public GridReaderHarness<airlines::clh::ClhReader> {
protected:
    airlines::clh::ClhSettings settings{QStringLiteral("ABC"),
                                        QStringLiteral("FRA"),
                                        {QStringLiteral("CR1"), QStringLiteral("CR7"), QStringLiteral("CR9"),
                                         QStringLiteral("AR8"), QStringLiteral("E90"), QStringLiteral("E95")}};

    Rows read(const QStringList& lines)
    {
        return readWith(lines, std::make_unique<airlines::clh::ClhReader>(settings));
    }

    // Each case's line read as printed under the day header of 3 March 2008
    // (whose row comes first) after the user's CREW line.
    void expectLines(std::initializer_list<LineCase> cases)
    {
        expectLinesAfter({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03"},
                         QStringLiteral("2008-03-03 | - | - | - | - | - | - | - | -\n"), cases,
                         [this] { return std::make_unique<airlines::clh::ClhReader>(settings); });
    }
};

} // namespace quillfare::test
