#pragma once

#include "airlines/gmi/modGEXX.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// Germania pages through the real frame into a real database, with a user
// whose aircraft types 1 and 2 are "B738" and "A319", simulator station
// "MUC" and carrier code "ST".
class GmiReaderTest : public PortalReaderHarness<airlines::gmi::GmiReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "B738";
        s.Text19 = "A319";
        s.Text5 = "MUC";
        s.txttlcal = "ST";
    }
    void TearDown() override { settings::Setup() = saved; }

    Rows read(const PortalPage& page) { return readWith(page.bytes(), std::make_unique<airlines::gmi::GmiReader>()); }

    // The rows the day parser wrote for a page of March 2013 whose day
    // columns read `columns`; no day rows.
    Rows items(const std::vector<QStringList>& columns)
    {
        Rows out;
        for (const QStringList& r : read(PortalPage::fromColumns(QDate(2013, 3, 1), columns)))
            if (r.mid(1).count(QStringLiteral("-")) != r.size() - 1)
                out.push_back(r);
        return out;
    }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
