#pragma once

#include "airlines/wzz/modWIZ.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"

#include <QStringList>

namespace quillfare::test {

// Wizz Air pages through the real frame into a real database, for a user
// whose aircraft type 1 is "A320", type 2 "A321", simulator station "BUD",
// and whose airline code is "W6".
class WzzReaderTest : public PortalReaderHarness<airlines::wzz::WzzReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "A320";
        s.Text19 = "A321";
        s.Text5 = "BUD";
        s.txttlcal = "W6";
    }
    void TearDown() override { settings::Setup() = saved; }

    // A page of March 2013 from the 1st whose day columns read `columns`.
    static PortalPage page(const std::vector<QStringList>& columns)
    {
        return PortalPage::fromColumns(QDate(2013, 3, 1), columns);
    }

    // The rows the day parser and the passes wrote, without the day rows.
    Rows items(const QByteArray& text)
    {
        Rows out;
        for (const QStringList& r : readWith(text, std::make_unique<airlines::wzz::WzzReader>()))
            if (r.mid(1, r.size() - 2).count(QStringLiteral("-")) != r.size() - 2)
                out.push_back(r);
        return out;
    }
    Rows items(const std::vector<QStringList>& columns) { return items(page(columns).bytes()); }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
