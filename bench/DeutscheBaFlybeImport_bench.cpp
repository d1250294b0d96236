// The whole Deutsche BA and flybe imports of one month
// (support/PageImportBench.h): the crew-portal reader, the duty-period pass,
// the crew lists and the airline's calendar export, against the export alone
// of the same rows. The two airlines read the same page layout.
//
// Output: BM_DeutscheBaPageTextAlone, BM_DeutscheBaExportAlone, BM_DeutscheBaImport, BM_FlybePageTextAlone,
// BM_FlybeExportAlone and BM_FlybeImport with their mean times; an import's counter "x_conversion" is its time over
// reading its page's text, "x_export" over its export's.
#include "airlines/bee/kalenderBEE.h"
#include "airlines/bee/modBEE.h"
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

// What an airline's month holds: a day off, a simulator check, and a working
// day's carrier cell and the aircraft cells of its two legs.
struct Month {
    const char* dayOff;
    const char* simulator;
    const char* carrier;
    const char* type1;
    const char* type2;
};

// March 2013 as the portal shows it: from Monday to Thursday a carrier cell
// and two legs with their duty period, on Fridays a simulator check and its
// duty period, days off at the weekend; every working day has its crew list.
// Each day's column runs down 13 grid rows.
QByteArray monthPage(int& items, const Month& m)
{
    const QDate first(2013, 3, 1);
    std::vector<QStringList> columns;
    QStringList crewLines;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = first.addDays(d);
        const int weekday = day.dayOfWeek();
        if (weekday >= 6) {
            columns.push_back({m.dayOff});
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({m.simulator, "09:00", "13:00"});
            items += 2; // the check and its duty period
        } else {
            const QString out = QString::number(4100 + 2 * d), back = QString::number(4101 + 2 * d);
            columns.push_back({m.carrier, out, "TXL", "06:10", "MUC", "07:15", m.type1, back, "MUC", "08:00", "TXL",
                               "09:05", m.type2});
            crewLines << test::CrewLine(day, "All&nbsp;", "CP>MAYER Hans, FO>SCHULZ Eva");
            items += 3; // two legs and the duty period
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.crewLines = crewLines;
    return page.bytes();
}

QByteArray deutscheBaMonth(int& items)
{
    return monthPage(items, {"OFF", "LGT", "DI", "(737)", "(737)"});
}

QByteArray flybeMonth(int& items)
{
    return monthPage(items, {"DO", "OPC", "KL", "(DH4)", "(E95)"});
}

// The airline's user: its code, its aircraft types 1 and 2, the default check minutes.
void user(const char* airline, const char* type1, const char* type2)
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QString::fromLatin1(airline);
    s.Text18 = QString::fromLatin1(type1);
    s.Text19 = QString::fromLatin1(type2);
    s.Text5 = QStringLiteral("FRA");
    test::UseDefaultCheckMinutes(s);
}

void deutscheBaUser()
{
    user("DBA", "B733", "B737");
}

void flybeUser()
{
    user("BEE", "DH8D", "E195");
}

[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"DeutscheBa", "Europe/Berlin", &deutscheBaUser, &deutscheBaMonth,
                                          &airlines::dba::ReadDbaRoster, &airlines::dba::kalenderDBA}),
     bench::RegisterPageImportBenchmarks({"Flybe", "Europe/London", &flybeUser, &flybeMonth,
                                          &airlines::bee::ReadBeeRoster, &airlines::bee::kalenderBEE}),
     true);

} // namespace
