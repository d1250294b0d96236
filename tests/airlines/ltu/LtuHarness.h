#pragma once

#include "airlines/ltu/modLTUhtm.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// LTU pages through the real frame into a real database, with a user whose
// aircraft type 1 is "A320", type 2 "A321", simulator station "MUC" and the
// default check-in and check-out minutes (airline 60/30, taxi/train 60/10,
// simulator 60/30).
class LtuReaderTest : public PortalReaderHarness<airlines::ltu::LtuReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "A320";
        s.Text19 = "A321";
        s.Text5 = "MUC";
        test::UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    // A page of March 2008 from the 1st whose day columns read `columns`.
    static PortalPage page(const std::vector<QStringList>& columns)
    {
        return PortalPage::fromColumns(QDate(2008, 3, 1), columns);
    }

    Rows read(const PortalPage& p) { return readWith(p.bytes(), std::make_unique<airlines::ltu::LtuReader>()); }

    // The rows the day parser wrote: no day rows, and the duty-period rows
    // only when `periods`.
    Rows items(const PortalPage& p, bool periods = false)
    {
        Rows out;
        for (const QStringList& r : read(p)) {
            const bool dayRow = r.mid(1).count(QStringLiteral("-")) == r.size() - 1;
            if (!dayRow && (periods || r[1] != QLatin1String("FDZ")))
                out.push_back(r);
        }
        return out;
    }
    Rows items(const std::vector<QStringList>& columns, bool periods = false) { return items(page(columns), periods); }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
