#pragma once

#include "airlines/bcs/modBCS.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"

#include <QStringList>

namespace quillfare::test {

// European Air Transport pages through the real frame into a real database,
// for a user whose aircraft type 1 is "B757", type 2 "A300", simulator
// station "LEJ", and whose airline code is "QY".
class BcsReaderTest : public PortalReaderHarness<airlines::bcs::BcsReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "B757";
        s.Text19 = "A300";
        s.Text5 = "LEJ";
        s.txttlcal = "QY";
    }
    void TearDown() override { settings::Setup() = saved; }

    // A page of March 2013 from the 1st whose day columns read `columns`;
    // the first column stands at 48 px, as the portal draws BCS's grid.
    static PortalPage page(const std::vector<QStringList>& columns)
    {
        PortalPage p = PortalPage::fromColumns(QDate(2013, 3, 1), columns);
        p.firstLeft = 48;
        return p;
    }

    // The rows the day parser wrote, without the day rows.
    Rows items(const QByteArray& text)
    {
        Rows out;
        for (const QStringList& r : readWith(text, std::make_unique<airlines::bcs::BcsReader>()))
            if (r.mid(1).count(QStringLiteral("-")) != r.size() - 1)
                out.push_back(r);
        return out;
    }
    Rows items(const std::vector<QStringList>& columns) { return items(page(columns).bytes()); }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
