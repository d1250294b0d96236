// The whole Wizz Air import of one month (support/PageImportBench.h): the
// crew-portal reader with Wizz Air's rules, its duty-hours row and crew
// lists, and kalenderWIZ, against the export alone of the same rows.
//
// Output: BM_WizzAirPageTextAlone, BM_WizzAirExportAlone and BM_WizzAirImport with their mean times; the import's
// counter "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/wzz/kalenderWIZ.h"
#include "airlines/wzz/modWIZ.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"

#include <QDate>
#include <QStringList>

#include <vector>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013: from Monday to Thursday the day's duty hours, its check-in and
// two legs, with a crew list for the day and one for the first flight; a
// standby on Fridays; days off at the weekend. Each day's column runs down
// 14 grid rows above the duty-hours row.
QByteArray monthPage(int& items)
{
    const QDate first(2013, 3, 1);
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
            columns.push_back({"SBSP", "05:00", "13:00"});
            hours << QString();
            items += 1;
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({"X3", out, "05:10", "BUD", "05:55", "LTN", "08:25", "(320)", back, "LTN", "09:30",
                               "BUD", "13:05", "(73G)"});
            hours << QStringLiteral("8:40");
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER&nbsp;Hans FO>SCHULZ&nbsp;Eva")
                      << test::CrewLine(day, out + "&nbsp;", "CP>KISS&nbsp;Peter FO>NAGY&nbsp;Anna SC:TOTH&nbsp;Ida");
            items += 4; // the duty hours, the check-in row and two legs
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.rows.push_back(test::PortalPage::Row{QStringLiteral("Duty"), hours});
    page.crewLines = crewLines;
    return page.bytes();
}

// A Wizz Air user based at Budapest: aircraft types A320 and A321.
void wizzUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("WZZ");
    s.Text18 = QStringLiteral("A320");
    s.Text19 = QStringLiteral("A321");
    s.Text5 = QStringLiteral("BUD");
    s.txttlcal = QStringLiteral("W6");
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"WizzAir", "Europe/Berlin", &wizzUser, &monthPage,
                                          &airlines::wzz::ReadWzzRoster, &airlines::wzz::kalenderWIZ}),
     true);

} // namespace
