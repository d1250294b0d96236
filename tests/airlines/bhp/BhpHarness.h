#pragma once

#include "airlines/bhp/modBEL.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// BelAir pages through the real frame into a real database, with a user
// whose aircraft type 1 is "A320", type 2 "A321", type 6 "A319", simulator
// station "MUC" and the default check-in and check-out minutes (airline
// 60/30, taxi/train 60/10, simulator 60/30).
class BhpReaderTest : public PortalReaderHarness<airlines::bhp::BhpReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "A320";
        s.Text19 = "A321";
        s.Text2 = "A319";
        s.Text5 = "MUC";
        test::UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    // A page of March 2013 from the 1st whose day columns read `columns`.
    static PortalPage page(const std::vector<QStringList>& columns)
    {
        return PortalPage::fromColumns(QDate(2013, 3, 1), columns);
    }

    // The rows the import wrote, without the day rows; with the check rows
    // only when `checks`.
    Rows items(const PortalPage& p, bool checks = false)
    {
        Rows out;
        for (const QStringList& r : readWith(p.bytes(), std::make_unique<airlines::bhp::BhpReader>())) {
            const bool dayRow = r.mid(1).count(QStringLiteral("-")) == r.size() - 1;
            const bool checkRow = r[1] == QLatin1String("CheckIn") || r[1] == QLatin1String("CheckOut");
            if (!dayRow && (checks || !checkRow))
                out.push_back(r);
        }
        return out;
    }
    Rows items(const std::vector<QStringList>& columns, bool checks = false) { return items(page(columns), checks); }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
