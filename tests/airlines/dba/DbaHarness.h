#pragma once

#include "airlines/dba/modDBA.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// Deutsche BA pages through the real frame into a real database, with a
// user whose aircraft type 1 is "B733", type 2 "B737", simulator station
// "FRA" and the default check-in and check-out minutes (airline 60/30,
// taxi/train 60/10, flight transport 60/10, simulator 60/30).
class DbaReaderTest : public PortalReaderHarness<airlines::dba::DbaReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "B733";
        s.Text19 = "B737";
        s.Text5 = "FRA";
        test::UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    // A page of March 2013 from the 1st whose day columns read `columns`.
    static PortalPage page(const std::vector<QStringList>& columns)
    {
        return PortalPage::fromColumns(QDate(2013, 3, 1), columns);
    }

    // The rows the import wrote, without the day rows; with the duty-period
    // rows only when `periods`.
    Rows items(const QByteArray& bytes, bool periods = false)
    {
        Rows out;
        for (const QStringList& r : readWith(bytes, std::make_unique<airlines::dba::DbaReader>())) {
            const bool dayRow = r.mid(1).count(QStringLiteral("-")) == r.size() - 1;
            if (!dayRow && (periods || r[1] != QLatin1String("FDZ")))
                out.push_back(r);
        }
        return out;
    }
    Rows items(const std::vector<QStringList>& columns, bool periods = false)
    {
        return items(page(columns).bytes(), periods);
    }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
