#pragma once

#include "airlines/ber/modAB.h"
#include "platform/basic/Basic.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/files/ProgramFolder.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"
#include "support/SettingsWorld.h"

#include <QStringList>

namespace quillfare::test {

// Air Berlin pages through the real frame into a real database, with a user
// whose aircraft type 1 is "A320", type 2 "A319", simulator station "MUC"
// and the default check-in and check-out minutes.
class BerReaderTest : public PortalReaderHarness<airlines::ber::BerReader> {
protected:
    void SetUp() override
    {
        PortalReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = "A320";
        s.Text19 = "A319";
        s.Text5 = "MUC";
        test::UseDefaultCheckMinutes(s);
    }
    void TearDown() override { settings::Setup() = saved; }

    // A page of March 2013 from the 1st whose day columns read `columns`.
    static PortalPage page(const std::vector<QStringList>& columns)
    {
        return PortalPage::fromColumns(QDate(2013, 3, 1), columns);
    }

    // The rows the day parser wrote: no day rows, no duty-period rows.
    Rows items(const std::vector<QStringList>& columns)
    {
        Rows out;
        for (const QStringList& r : readWith(page(columns).bytes(), std::make_unique<airlines::ber::BerReader>())) {
            const bool dayRow = r.mid(1).count(QStringLiteral("-")) == r.size() - 1;
            if (!dayRow && r[1] != QLatin1String("FDZ"))
                out.push_back(r);
        }
        return out;
    }

    // The offbl column of every row the parser wrote, "-" for Null.
    QStringList offbl()
    {
        QStringList out;
        db::Connection c;
        db::Recordset rs;
        if (!c.Open(files::RosterDatabasePath())
            || !rs.Open(c, "SELECT offbl FROM Dienstplan WHERE Typeac IS NOT NULL AND Typeac <> 'FDZ'"))
            return {"?"};
        for (; !rs.Eof(); rs.MoveNext()) {
            const basic::Variant v = rs.Field("offbl");
            out << (v.isNull() ? QStringLiteral("-") : basic::ToQTime(basic::CDate(v)).toString("HH:mm"));
        }
        return out;
    }

    settings::Store saved = settings::Setup();
};

} // namespace quillfare::test
