// The whole BelAir import of one month (support/PageImportBench.h): the
// crew-portal reader, the check-in and check-out pass, the crew lists and the
// BelAir calendar export, against the export alone of the same rows.
//
// Output: BM_BelAirPageTextAlone, BM_BelAirExportAlone and BM_BelAirImport with their mean times; the import's counter
// "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/bhp/kalenderBEL.h"
#include "airlines/bhp/modBEL.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: from Monday to Thursday a carrier cell
// and two legs with their check-in and check-out, on Fridays a simulator
// check with its check rows, days off at the weekend; every day with legs
// has its crew list. Each day's column runs down 13 grid rows.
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
            columns.push_back({"LOFO", "09:00", "13:00"});
            items += 3;
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({"X3", out, "ZRH", "06:10", "PMI", "08:05", "(320)", back, "PMI", "09:00", "ZRH",
                               "10:55", "(319)"});
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
            items += 4; // two legs, the check-in and the check-out
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

// A BelAir user: aircraft types A320 and A321, the default check minutes.
void belAirUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("BHP");
    s.Text18 = QStringLiteral("A320");
    s.Text19 = QStringLiteral("A321");
    test::UseDefaultCheckMinutes(s);
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"BelAir", "Europe/Berlin", &belAirUser, &monthPage,
                                          &airlines::bhp::ReadBhpRoster, &airlines::bhp::kalenderBEL}),
     true);

} // namespace
