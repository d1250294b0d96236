#pragma once

#include "airlines/gfa/modGFA.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// Gulf Air's "SCHEDULE" line: its years 30 and 54 characters after the word.
inline QString GfaHeader(int startYear, int endYear)
{
    return QStringLiteral("<DIV class=S2 style=\"position:absolute;top:15px;left:10px;width:600px;\">SCHEDULE"
                          " period start         %1 period end         %2</DIV>")
        .arg(startYear)
        .arg(endYear);
}

// A Gulf Air page: the builder's grid under the years of its first and last day.
inline PortalPage GfaPage(const QDate& first, const std::vector<QStringList>& columns)
{
    PortalPage page = PortalPage::fromColumns(first, columns);
    page.header = GfaHeader(first.year(), first.addDays(page.days - 1).year());
    return page;
}

// Gulf Air pages through the real frame into a real database, with a user
// whose aircraft types 1 and 2 are "A320" and "A330", simulator station
// "BAH" and the default check-in and check-out minutes.
class GfaReaderTest : public PortalReaderHarness<airlines::gfa::GfaReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "A320";
        s.Text19 = "A330";
        s.Text5 = "BAH";
        test::UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    Rows read(const PortalPage& page) { return readWith(page.bytes(), std::make_unique<airlines::gfa::GfaReader>()); }

    // The rows the day parser wrote from March 2013 on: no day rows, no duty-period rows.
    Rows items(const std::vector<QStringList>& columns)
    {
        Rows out;
        for (const QStringList& r : read(GfaPage(QDate(2013, 3, 1), columns))) {
            const bool dayRow = r.mid(1).count(QStringLiteral("-")) == r.size() - 1;
            if (!dayRow && r[1] != QLatin1String("FDZ"))
                out.push_back(r);
        }
        return out;
    }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
