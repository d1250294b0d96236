// The whole Niki import of one month (support/PageImportBench.h): the
// crew-portal reader with Niki's rules, its duty-hours row, check-in pass
// and crew lists, and kalenderNLY, against the export alone of the same rows.
//
// Output: BM_NikiPageTextAlone, BM_NikiExportAlone and BM_NikiImport with their mean times; the import's counter
// "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/nly/kalenderNLY.h"
#include "airlines/nly/modNIK.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"

#include <QDate>
#include <QStringList>

#include <vector>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// December 2006: from Monday to Thursday the day's duty hours and two legs,
// with a crew list for the day and one for the first flight; a simulator
// duty on Fridays; days off at the weekend. The duty-hours row stands above
// the grid.
QByteArray monthPage(int& items)
{
    const QDate first(2006, 12, 1);
    std::vector<QStringList> columns;
    QStringList hours;
    QStringList crewLines;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = first.addDays(d);
        const int weekday = day.dayOfWeek();
        if (weekday >= 6) {
            columns.push_back({"OFF"});
            hours << QString();
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({"NSIM", "08:00", "12:00"});
            hours << QStringLiteral("5:00");
            items += 3; // the duty hours, the check-in row and the simulator
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({"AB", out, "VIE", "06:00", "PMI", "08:25", "(320)", back, "PMI", "09:30", "VIE",
                               "12:05", "(DH4H)"});
            hours << QStringLiteral("7:05");
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAIER&nbsp;Hans FO>HUBER&nbsp;Eva")
                      << test::CrewLine(day, out + "&nbsp;", "CP>KERN&nbsp;Ute FO>BAUER&nbsp;Max");
            items += 4; // the duty hours, the check-in row and two legs
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.rows.insert(page.rows.begin(), test::PortalPage::Row{QStringLiteral("Duty"), hours});
    page.crewLines = crewLines;
    return page.bytes();
}

// A Niki user based at Vienna: aircraft types A319 and A320.
void nikiUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("NLY");
    s.Text18 = QStringLiteral("A319");
    s.Text19 = QStringLiteral("A320");
    s.Text5 = QStringLiteral("VIE");
    s.txttlcal = QStringLiteral("HG");
    s.txtcia = QStringLiteral("60");
    s.txtcisim = QStringLiteral("60");
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"Niki", "Europe/Vienna", &nikiUser, &monthPage, &airlines::nly::ReadNlyRoster,
                                          &airlines::nly::kalenderNLY}),
     true);

} // namespace
