#pragma once

#include "airlines/lux/modLUX.h"
#include "settings/SettingsStore.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The Luxair rules for the user "ABC", with aircraft type 1 "E145", the
// others empty, and the check minutes 60/30 (airline) and 60/10 (taxi/train).
class LuxReaderTest : public GridReaderHarness<airlines::lux::LuxReader> {
protected:
    void SetUp() override
    {
        GridReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = QStringLiteral("E145");
        s.Text19.clear();
        s.Text20.clear();
        s.txtcia = QStringLiteral("60");
        s.txtcoa = QStringLiteral("30");
        s.txtcip = QStringLiteral("60");
        s.txtcop = QStringLiteral("10");
    }

    Rows read(const QStringList& lines) { return readWith(lines, make()); }
    static std::unique_ptr<airlines::lux::LuxReader> make()
    {
        return std::make_unique<airlines::lux::LuxReader>(QStringLiteral("ABC"));
    }
    // Each case's line read under the day line of 25 January 2008.
    void expectUnderDay25(std::initializer_list<LineCase> cases)
    {
        expectLinesAfter({"Period: 20Jan08 - 19Feb08", "25."}, kDay25, cases, &make);
    }

    static constexpr const char* kDay25 = "2008-01-25 | - | - | - | - | - | - | - | -\n";
};

} // namespace quillfare::test
