// The whole Gulf Air import of one month, from the portal page in the
// program folder to the calendar file, against the export alone of the same
// rows (support/PageImportBench.h).
//
// Output: BM_GulfAirPageTextAlone, BM_GulfAirExportAlone and BM_GulfAirImport with their mean times; the import's
// counter "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/gfa/kalenderGFA.h"
#include "airlines/gfa/modGFA.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: two flights a day from Monday to
// Thursday, a simulator session on Fridays, days off at the weekend; every
// day with flights has its crew line. Each day's column runs down 13 grid rows.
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
            columns.push_back({"SIM", "07:00", "08:00", "12:00"});
            items += 2; // the session and the duty period
        } else {
            const QString out = QString::number(100 + 2 * d), back = QString::number(101 + 2 * d);
            columns.push_back({"X3", out, "BAH", "06:00", "DXB", "08:15", "(320)", back, "DXB", "09:40", "BAH",
                               "11:55", "(320)"});
            crewLines << "<DIV Class=S5 style=\"left:15px;\">" + day.toString("dd/MM/yyyy")
                             + "&nbsp;CP>SMITH&nbsp;- John</DIV>";
            items += 3; // two flights and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.header = QStringLiteral("<DIV class=S2 style=\"left:10px;\">SCHEDULE period start         2013 period end"
                                 "         2013</DIV>");
    page.crewLines = crewLines;
    return page.bytes();
}

// A Gulf Air user with the default check minutes.
void user()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("GFA");
    s.Text18 = QStringLiteral("A320");
    s.Text19 = QStringLiteral("A330");
    s.Text5 = QStringLiteral("BAH");
    test::UseDefaultCheckMinutes(s);
}

// Each import asks one question: the calendar.
[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"GulfAir", "Asia/Bahrain", &user, &monthPage, &airlines::gfa::ReadGfaRoster,
                                          &airlines::gfa::kalenderGFA, 1}),
     true);

} // namespace
