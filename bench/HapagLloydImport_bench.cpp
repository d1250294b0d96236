// The whole Hapag-Lloyd Flug import of one month (support/PageImportBench.h):
// the three passes over the page, the crew and check-in passes and the
// calendar export, against the export alone.
//
// Output: BM_HapagLloydPageTextAlone, BM_HapagLloydExportAlone and BM_HapagLloydImport with their mean times; the
// import's counter "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/hlf/kalenderHLF.h"
#include "airlines/hlf/modHLF.h"
#include "settings/SettingsStore.h"
#include "support/HlfPageBuilder.h"
#include "support/PageImportBench.h"
#include "support/SettingsWorld.h"

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2008: from Monday to Thursday two X3 legs with their crew list and
// check-in, a standby on Fridays, days off at the weekend.
QByteArray monthPage(int& items)
{
    test::HlfPage page;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = QDate(2008, 3, 1).addDays(d);
        if (day.dayOfWeek() >= 6) {
            page.days.push_back({day, {{"OFF"}}, {}});
            items += 1;
        } else if (day.dayOfWeek() == 5) {
            page.days.push_back({day, {{"SB", "0500", "1300"}}, {}});
            items += 1;
        } else {
            const QString out = QString::number(2100 + 2 * d), back = QString::number(2101 + 2 * d);
            page.days.push_back({day,
                                 {{"X3" + out, "737", "HAJ", "PMI", "0600", "0845"},
                                  {"X3" + back, "737", "PMI", "HAJ", "0940", "1225"}},
                                 "CP MAYER Hans, FO SCHULZ Eva"});
            items += 3; // two legs and the check-in
        }
    }
    return page.bytes();
}

// A Tuifly user: aircraft type B737, the default check minutes.
void tuiflyUser()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("HLF");
    s.Text18 = QStringLiteral("B737");
    test::UseDefaultCheckMinutes(s);
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"HapagLloyd", "Europe/Berlin", &tuiflyUser, &monthPage,
                                          &airlines::hlf::ReadHlfRoster, &airlines::hlf::kalenderHLF}),
     true);

} // namespace
