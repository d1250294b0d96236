// The whole flybe import of one month (support/PageImportBench.h): the
// crew-portal reader, the duty-period pass, the crew lists and the flybe
// calendar export, against the export alone of the same rows.
//
// Output: BM_FlybeExportAlone and BM_FlybeImport with their mean
// times; the import's counter "x_export" is its time over the export's.
#include "airlines/bee/kalenderBEE.h"
#include "airlines/bee/modBEE.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: from Monday to Thursday a carrier cell
// and two legs with their duty period, on Fridays a simulator check and
// its duty period, days off at the weekend; every day with legs has its
// crew list. Each day's column runs down 13 grid rows.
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
            columns.push_back({"DO"});
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({"OPC", "09:00", "13:00"});
            items += 2; // the check and its duty period
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({"KL", out, "LGW", "06:10", "AMS", "07:15", "(DH4)", back, "AMS", "08:00", "LGW",
                               "09:05", "(E95)"});
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
            items += 3; // two flights and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

// A flybe user: aircraft types DH8D and E195, the default check minutes.
void flybeUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("BEE");
    s.Text18 = QStringLiteral("DH8D");
    s.Text19 = QStringLiteral("E195");
    s.Text5 = QStringLiteral("EDI");
    test::UseDefaultCheckMinutes(s);
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"Flybe", "Europe/Berlin", &flybeUser, &monthPage,
                                          &airlines::bee::ReadBeeRoster, &airlines::bee::kalenderBEE}),
     true);

} // namespace
