// The whole easyJet import of one month, from the portal page in the program
// folder to the calendar file, its duty times taken too, against the export
// alone of the same rows (support/PageImportBench.h).
//
// Output: BM_EasyJetPageTextAlone, BM_EasyJetExportAlone and BM_EasyJetImport with their mean times; the import's
// counter "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/ezy/kalenderEZY.h"
#include "airlines/ezy/modEZY.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: two legs a day from Monday to Thursday,
// a standby on Fridays, days off at the weekend; every day with legs has its
// cockpit and cabin line. Each day's column runs down 13 grid rows.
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
            columns.push_back({"SBY", "05:00", "13:00"});
            items += 1;
        } else {
            const QString out = QString::number(8100 + 2 * d), back = QString::number(8101 + 2 * d);
            columns.push_back({"EZ", out, "LGW", "06:00", "PMI", "08:45", "(320)", back, "PMI", "09:40", "LGW",
                               "12:25", "(319)"});
            const QString date = day.toString("dd/MM/yyyy");
            crewLines << "<DIV Class=S5 style=\"left:15px;\">" + date + "&nbsp;CP>SMITH John FO>JONES Amy</DIV>"
                      << "<DIV Class=S6 style=\"left:15px;\">" + date + "&nbsp;CA>BROWN&nbsp;Kate</DIV>";
            items += 3; // two legs and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.header = QStringLiteral("<DIV class=S2 style=\"left:10px;\">SCHEDULE period start         2013 period end"
                                 "         2013</DIV>");
    page.firstLeft = 58;
    page.crewLines = crewLines;
    return page.bytes();
}

// An easyJet user with the default check minutes.
void user()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("EZY");
    s.Text18 = QStringLiteral("A319");
    s.Text19 = QStringLiteral("A320");
    test::UseDefaultCheckMinutes(s);
}

// Each import asks two questions: the duty times and the calendar.
[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"EasyJet", "Europe/London", &user, &monthPage, &airlines::ezy::ReadEzyRoster,
                                      &airlines::ezy::kalenderEZY, 2}),
     true);

} // namespace
