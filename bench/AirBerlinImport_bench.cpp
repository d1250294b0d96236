// The whole Air Berlin import of one month (support/PageImportBench.h): the
// crew-portal reader (the page read once, walked once per day), table
// Dienstplan, the duty-period and crew passes and the calendar export,
// against the export alone.
//
// Output: BM_AirBerlinPageTextAlone, BM_AirBerlinExportAlone and BM_AirBerlinImport with their mean times; the import's
// counter "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/ber/kalenderAIB.h"
#include "airlines/ber/modAB.h"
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

// March 2013 as the portal shows it: two legs a day from Monday to Thursday,
// a standby on Fridays, days off at the weekend; every day with legs has its
// crew list. Each day's column runs down 14 grid rows.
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
            columns.push_back({"SB", "05:00", "13:00"});
            items += 1;
        } else {
            const QString out = QString::number(8100 + 2 * d), back = QString::number(8101 + 2 * d);
            columns.push_back({"AB", out, "TXL", "05:50", "06:00", "PMI", "08:45", "(320)", back, "PMI", "09:40",
                               "TXL", "12:25", "(320)"});
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
            items += 3; // two legs and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

// An Air Berlin user: aircraft types A320 and A321, the default check
// minutes.
void airBerlinUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("BER");
    s.Text18 = QStringLiteral("A320");
    s.Text19 = QStringLiteral("A321");
    test::UseDefaultCheckMinutes(s);
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"AirBerlin", "Europe/Berlin", &airBerlinUser, &monthPage,
                                          &airlines::ber::ReadBerRoster, &airlines::ber::kalenderAIB}),
     true);

} // namespace
