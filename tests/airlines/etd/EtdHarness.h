#pragma once

#include "airlines/etd/modETD.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// Etihad's "SCHEDULE" line: its years 20 and 34 characters after the word
// once "&nbsp;" is a blank.
inline QString EtdHeader(int startYear, int endYear, int top = 15)
{
    return QStringLiteral("<DIV class=S2 style=\"position:absolute;top:%1px;left:10px;width:600px;\">SCHEDULE"
                          "&nbsp;period&nbsp;of&nbsp;&nbsp;%2&nbsp;until&nbsp;&nbsp;&nbsp;&nbsp;%3</DIV>")
        .arg(top)
        .arg(startYear)
        .arg(endYear);
}

// An Etihad page: the builder's grid under the years of its first and last
// day; `duty` the cells of a "Duty" row under it (none when empty).
inline PortalPage EtdPage(const QDate& first, const std::vector<QStringList>& columns, const QStringList& duty = {})
{
    PortalPage page = PortalPage::fromColumns(first, columns);
    page.header = EtdHeader(first.year(), first.addDays(page.days - 1).year());
    if (!duty.isEmpty())
        page.rows.push_back({QStringLiteral("Duty"), duty});
    return page;
}

// Etihad pages through the real frame into a real database, with a user
// whose simulator station is "AUH".
class EtdReaderTest : public PortalReaderHarness<airlines::etd::EtdReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "A332";
        s.Text19 = "A320";
        s.Text5 = "AUH";
        test::UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    Rows read(const PortalPage& page) { return readWith(page.bytes(), std::make_unique<airlines::etd::EtdReader>()); }

    // The rows the day parser wrote from March 2013 on: no day rows.
    Rows items(const std::vector<QStringList>& columns)
    {
        Rows out;
        for (const QStringList& r : read(EtdPage(QDate(2013, 3, 1), columns))) {
            const bool dayRow = r.mid(1).count(QStringLiteral("-")) == r.size() - 1;
            if (!dayRow)
                out.push_back(r);
        }
        return out;
    }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
