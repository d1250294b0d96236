#pragma once

#include "airlines/dlh/modDLH.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The Lufthansa-group rules on column-exact text, for a user flying the A320
// and the A321 from Frankfurt with the default check-in and check-out minutes.
class DlhReaderTest : public GridReaderHarness<airlines::dlh::DlhReader> {
protected:
    void SetUp() override
    {
        GridReaderHarness::SetUp();
        settings::Store& s = settings::Setup();
        s.Text18 = QStringLiteral("A320");
        s.Text19 = QStringLiteral("A321");
        s.Text20.clear();
        s.txtbase = QStringLiteral("FRA");
        s.txtcia = QStringLiteral("60");
        s.txtcoa = QStringLiteral("30");
    }

    Rows read(const QStringList& lines, const QString& code = QStringLiteral("DLH"))
    {
        return readWith(lines, std::make_unique<airlines::dlh::DlhReader>(code));
    }

    // The lines of a roster of March 2008 up to its first day: day lines
    // before it would belong to February.
    static QStringList head() { return {"UTC Kalender fuer ABC", "Monat", "MAR 2008", "Sa 01"}; }
};

} // namespace quillfare::test
