#pragma once

#include "airlines/ryr/modRYN.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The Ryanair rules for a user flying the B737, with airline minutes 60/30
// and taxi/train minutes 60/10.
class RyrReaderTest : public GridReaderHarness<airlines::ryr::RyrReader> {
protected:
    void SetUp() override
    {
        GridReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = QStringLiteral("B737");
        s.Text19.clear();
        s.Text20.clear();
        s.Text25.clear();
        s.txtcia = s.txtcip = QStringLiteral("60");
        s.txtcoa = QStringLiteral("30");
        s.txtcop = QStringLiteral("10");
    }
    Rows read(const QStringList& lines) { return readWith(lines, std::make_unique<airlines::ryr::RyrReader>()); }

    // The rows the date lines wrote, without the duty periods.
    Rows lineRows(const QStringList& lines)
    {
        Rows kept;
        for (const QStringList& row : read(lines))
            if (row[1] != QLatin1String("FDT"))
                kept.push_back(row);
        return kept;
    }
    // The duty periods alone.
    Rows dutyPeriods(const QStringList& lines)
    {
        Rows kept;
        for (const QStringList& row : read(lines))
            if (row[1] == QLatin1String("FDT"))
                kept.push_back(row);
        return kept;
    }
};

} // namespace quillfare::test
