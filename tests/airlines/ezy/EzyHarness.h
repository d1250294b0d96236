#pragma once

#include "airlines/ezy/modEZY.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// easyJet's "SCHEDULE" line: its years 30 and 54 characters after the word.
inline QString EzyHeader(int startYear, int endYear, const QString& word = QStringLiteral("SCHEDULE"))
{
    return QStringLiteral("<DIV class=S2 style=\"position:absolute;top:15px;left:10px;width:600px;\">%1"
                          " period start         %2 period end         %3</DIV>")
        .arg(word)
        .arg(startYear)
        .arg(endYear);
}

// An easyJet page: the builder's grid with day columns from left 58.
inline PortalPage EzyPage(const QDate& first, const std::vector<QStringList>& columns)
{
    PortalPage page = PortalPage::fromColumns(first, columns);
    page.header = EzyHeader(first.year(), first.addDays(page.days - 1).year());
    page.firstLeft = 58;
    return page;
}

// easyJet pages through the real frame into a real database, with a user
// whose aircraft types 1 and 2 are "A319" and "A320", simulator station
// "LGW" and the default check-in and check-out minutes.
class EzyReaderTest : public PortalReaderHarness<airlines::ezy::EzyReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "A319";
        s.Text19 = "A320";
        s.Text5 = "LGW";
        test::UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    Rows read(const PortalPage& page) { return readWith(page.bytes(), std::make_unique<airlines::ezy::EzyReader>()); }

    // The rows the day parser wrote: no day rows, no duty-period rows.
    Rows items(const std::vector<QStringList>& columns)
    {
        Rows out;
        for (const QStringList& r : read(EzyPage(QDate(2013, 3, 1), columns))) {
            const bool dayRow = r.mid(1).count(QStringLiteral("-")) == r.size() - 1;
            if (!dayRow && r[1] != QLatin1String("FDT"))
                out.push_back(r);
        }
        return out;
    }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
