// The whole European Air Transport import of one month
// (support/PageImportBench.h): the crew-portal reader with BCS's rules and
// kalenderBCS, against the export alone of the same rows.
//
// Output: BM_EuropeanAirTransportPageTextAlone, BM_EuropeanAirTransportExportAlone and BM_EuropeanAirTransportImport
// with their mean times; the import's counter "x_conversion" is its time over reading the page's text, "x_export" over
// the export's.
#include "airlines/bcs/kalenderBCS.h"
#include "airlines/bcs/modBCS.h"
#include "settings/SettingsStore.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"

#include <QDate>
#include <QStringList>

#include <vector>

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013: from Monday to Thursday two legs a night, the first with a
// check-in time before its departure; a standby on Fridays; days off at the
// weekend. Each day's column runs down 15 grid rows.
QByteArray monthPage(int& items)
{
    const QDate first(2013, 3, 1);
    std::vector<QStringList> columns;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const int weekday = first.addDays(d).dayOfWeek();
        if (weekday >= 6) {
            columns.push_back({"OFF"});
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({"S6H", "05:00", "13:00"});
            items += 1;
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({"X3", out, "22:10", "LEJ", "22:55", "BUD", "00:25", "(319)", back, "BUD", "01:30",
                               "LEJ", "03:05", "(73G)"});
            items += 3; // the check-in row and two legs
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.firstLeft = 48;
    return page.bytes();
}

// A European Air Transport user: aircraft types B757 and A300.
void bcsUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("BCS");
    s.Text18 = QStringLiteral("B757");
    s.Text19 = QStringLiteral("A300");
    s.txttlcal = QStringLiteral("QY");
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"EuropeanAirTransport", "Europe/Berlin", &bcsUser, &monthPage,
                                          &airlines::bcs::ReadBcsRoster, &airlines::bcs::kalenderBCS}),
     true);

} // namespace
