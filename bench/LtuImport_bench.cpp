// The whole LTU import of one month (support/PageImportBench.h): the
// crew-portal reader (the page read once, walked once per day), table
// Dienstplan, the duty-period and crew passes and the calendar export,
// against the export alone.
//
// Output: BM_LtuPageTextAlone, BM_LtuExportAlone and BM_LtuImport with their mean times; the import's counter
// "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/ltu/kalender.h"
#include "airlines/ltu/modLTUhtm.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

#include <QDate>
#include <QStringList>

#include <vector>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2008 as the portal shows it: two legs a day from Monday to Thursday,
// a reserve day (a whole day and its duty) on Fridays, days off at the
// weekend; every day with legs has its crew list. Each day's column runs
// down 14 grid rows.
QByteArray monthPage(int& items)
{
    const QDate first(2008, 3, 1);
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
            columns.push_back({"RESV", "05:00", "13:00"});
            items += 2;
        } else {
            const QString out = QString::number(100 + 2 * d), back = QString::number(101 + 2 * d);
            columns.push_back({"LT" + out, "DUS", "05:50", "06:00", "PMI", "08:45", "(320)", "LT" + back, "PMI",
                               "09:40", "DUS", "12:25", "(320)"});
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
            items += 3; // two legs and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

// An LTU user: aircraft types A320 and A321, the default check minutes.
void ltuUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("LTU");
    s.Text18 = QStringLiteral("A320");
    s.Text19 = QStringLiteral("A321");
    test::UseDefaultCheckMinutes(s);
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"Ltu", "Europe/Berlin", &ltuUser, &monthPage,
                                          &airlines::ltu::ReadLtuHtmlRoster, &airlines::ltu::kalender}),
     true);

} // namespace
