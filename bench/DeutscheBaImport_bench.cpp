// The whole Deutsche BA import of one month (support/PageImportBench.h): the
// crew-portal reader, the duty-period pass, the crew lists and the Deutsche
// BA calendar export, against the export alone of the same rows.
//
// Output: BM_DeutscheBaExportAlone and BM_DeutscheBaImport with their mean
// times; the import's counter "x_export" is its time over the export's.
#include "airlines/dba/kalenderDBA.h"
#include "airlines/dba/modDBA.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: from Monday to Thursday a carrier cell
// and two flights with their duty period, on Fridays a simulator check and
// its duty period, days off at the weekend; every day with flights has its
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
            columns.push_back({"OFF"});
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({"LGT", "09:00", "13:00"});
            items += 2; // the check and its duty period
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({"DI", out, "TXL", "06:10", "MUC", "07:15", "(737)", back, "MUC", "08:00", "TXL",
                               "09:05", "(737)"});
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
            items += 3; // two flights and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

// A Deutsche BA user: aircraft types B733 and B737, the default check minutes.
void deutscheBaUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("DBA");
    s.Text18 = QStringLiteral("B733");
    s.Text19 = QStringLiteral("B737");
    s.Text5 = QStringLiteral("FRA");
    test::UseDefaultCheckMinutes(s);
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"DeutscheBa", "Europe/Berlin", &deutscheBaUser, &monthPage,
                                          &airlines::dba::ReadDbaRoster, &airlines::dba::kalenderDBA}),
     true);

} // namespace
