// The whole Etihad import of one month, from the portal page in the program
// folder to the calendar file, against the export alone of the same rows
// (support/PageImportBench.h).
//
// Output: BM_EtihadPageTextAlone, BM_EtihadExportAlone and BM_EtihadImport with their mean times; the import's counter
// "x_conversion" is its time over reading the page's text, "x_export" over the export's.
#include "airlines/etd/kalenderETD.h"
#include "airlines/etd/modETD.h"
#include "support/PageImportBench.h"
#include "support/PortalPageBuilder.h"
#include "support/SettingsWorld.h"

using namespace quillfare;

namespace {

constexpr int kDays = 31;

// March 2013 as the portal shows it: two flights a day from Monday to
// Thursday (the first one's check-in a row of its own), a standby and a
// training session on Fridays, days off at the weekend; the "Duty" row under
// the grid, and the captain's and first officer's crew lines of every day
// with flights. Each day's column runs down 14 grid rows.
QByteArray monthPage(int& items)
{
    const QDate first(2013, 3, 1);
    std::vector<QStringList> columns;
    QStringList duty;
    QStringList crewLines;
    items = 0;
    for (int d = 0; d < kDays; ++d) {
        const QDate day = first.addDays(d);
        const int weekday = day.dayOfWeek();
        if (weekday >= 6) {
            columns.push_back({"OFF"});
            duty << QString();
            items += 1;
        } else if (weekday == 5) {
            columns.push_back({"SBY", "04:00", "06:00", "F5", "07:00", "08:00", "12:00"});
            duty << QStringLiteral("9:00");
            items += 3; // the standby, the session and the duty hours
        } else {
            const QString out = QString::number(100 + 2 * d), back = QString::number(101 + 2 * d);
            columns.push_back({out, "05:00", "AUH", "06:00", "DXB", "08:15", "(320)", back, "DXB", "09:40", "AUH",
                               "11:55", "(346)"});
            duty << QStringLiteral("7:25");
            for (const char* names : {"CP>SMITH&nbsp;- John", "FO>DOE&nbsp;Jane"})
                crewLines << "<DIV Class=S5 style=\"left:15px;\">" + day.toString("dd/MM/yyyy") + "&nbsp;"
                                 + QLatin1String(names) + "</DIV>";
            items += 4; // the check-in, two flights and the duty hours
        }
    }
    test::PortalPage page = test::PortalPage::fromColumns(first, columns);
    page.rows.push_back({QStringLiteral("Duty"), duty});
    page.header = QStringLiteral("<DIV class=S2 style=\"top:15px;left:10px;\">SCHEDULE&nbsp;period&nbsp;of&nbsp;&nbsp;"
                                 "2013&nbsp;until&nbsp;&nbsp;&nbsp;&nbsp;2013</DIV>");
    page.crewLines = crewLines;
    return page.bytes();
}

// An Etihad user with the default check minutes.
void user()
{
    settings::Store& s = settings::Setup();
    s.Combo1 = QStringLiteral("ETD");
    s.Text18 = QStringLiteral("A332");
    s.Text19 = QStringLiteral("A320");
    s.Text5 = QStringLiteral("AUH");
    test::UseDefaultCheckMinutes(s);
}

// Each import asks one question: the calendar.
[[maybe_unused]] const bool registered =
    (bench::RegisterPageImportBenchmarks({"Etihad", "Asia/Dubai", &user, &monthPage, &airlines::etd::ReadEtdRoster,
                                          &airlines::etd::kalenderETD, 1}),
     true);

} // namespace
