#pragma once

#include "airlines/nly/modNIK.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"

#include <QStringList>

namespace quillfare::test {

// Niki pages through the real frame into a real database, for a Niki user
// whose aircraft type 1 is "A319", type 2 "A320", simulator station "VIE",
// carrier "HG", with 60 check-in minutes for flights and 30 for positioning.
class NlyReaderTest : public PortalReaderHarness<airlines::nly::NlyReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Combo1 = "NLY";
        s.Text18 = "A319";
        s.Text19 = "A320";
        s.Text20 = "";
        s.Text25 = "";
        s.Text28 = "";
        s.Text2 = "";
        s.Text5 = "VIE";
        s.txttlcal = "HG";
        s.txtcia = "60";
        s.txtcip = "30";
        s.txtcisim = "60";
    }
    void TearDown() override { settings::Setup() = saved; }

    // A page of December 2006 from the 1st whose day columns read `columns`.
    static PortalPage page(const std::vector<QStringList>& columns)
    {
        return PortalPage::fromColumns(QDate(2006, 12, 1), columns);
    }

    // The rows the day parser wrote, without the day rows and the passes'
    // check-in rows.
    Rows items(const QByteArray& text, bool withCheckIn = false)
    {
        Rows out;
        for (const QStringList& r : readWith(text, std::make_unique<airlines::nly::NlyReader>()))
            if (r.mid(1, r.size() - 2).count(QStringLiteral("-")) != r.size() - 2
                && (withCheckIn || r[1] != QLatin1String("CheckIn") || r[3] != QLatin1String("-")))
                out.push_back(r);
        return out;
    }
    Rows items(const std::vector<QStringList>& columns, bool withCheckIn = false)
    {
        return items(page(columns).bytes(), withCheckIn);
    }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
