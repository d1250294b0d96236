// The whole Germania import of one month, from the portal page in the
// program folder to the calendar file, against the export alone of the same
// rows (support/PageImportBench.h).
//
// Output: BM_GermaniaPageTextAlone, BM_GermaniaExportAlone and BM_GermaniaImport with their mean times; the import's
// counter "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/gmi/kalenderGEX.h"
#include "airlines/gmi/modGEXX.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: two legs a day from Monday to
// Thursday, a recurrent check on Fridays, days off at the weekend; every day
// with legs has its crew line. Each day's column runs down 13 grid rows.
QByteArray monthPage(int& items)
{
    const QDate first(2013, 3, 1);
    std::vector<QStringList> columns;
    QStringList crewLines;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = first.addDays(d);
        const int weekday = day.dayOfWeek();
        if (weekday >= 6) {
            columns.push_back({"OFF"});
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({"REC", "07:00", "08:00", "12:00"});
            items += 1;
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({"ST", out, "TXL", "06:00", "PMI", "08:45", "(738)", back, "PMI", "09:40", "TXL",
                               "12:25", "(738)"});
            crewLines << "<DIV Class=S5 style=\"left:15px;\">" + day.toString("dd/MM/yyyy")
                             + "&nbsp;CP>SMITH John FO>JONES Amy</DIV>";
            items += 2;
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

// A Germania user.
void user()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("GMI");
    s.Text18 = QStringLiteral("B738");
    s.Text19 = QStringLiteral("A319");
    s.Text5 = QStringLiteral("MUC");
    s.txttlcal = QStringLiteral("ST");
}

// Each import asks one question: the calendar.
[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"Germania", "Europe/Berlin", &user, &monthPage, &airlines::gmi::ReadGmiRoster,
                                          &airlines::gmi::kalenderGEX, 1}),
     true);

} // namespace
