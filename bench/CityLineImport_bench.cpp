// The whole Lufthansa CityLine import of one month (support/ImportBench.h),
// against pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_CityLineConversionAlone and BM_CityLineImport with their mean times; the import's
// counter "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "settings/SettingsStore.h"
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: a check-in and the legs of each day
// (the duty list's day rows carry no code and stay out).
constexpr int kItems = kDays * (1 + kLegsPerDay);

// March 2008 as the converter gives it back (single blanks): a duty list each
// day, the "date H" part with a check-in and four legs each day, and the
// legend with the cockpit crew of each day.
QList<QByteArray> monthRoster()
{
    settings::Store& s = settings::Setup();
    s.Text18 = QStringLiteral("CR1");
    s.Text19 = QStringLiteral("CR7");
    s.Text20 = QStringLiteral("CR9");
    s.txtbase = QStringLiteral("FRA");
    QList<QByteArray> lines = {"Lufthansa CityLine - Crew Roster", "Roster CREW ABC Max Muster",
                               "Period: 01Mar08 - 31Mar08"};
    auto dayName = [](int d) { return bench::GridDay(QDate(2008, 3, d)); };
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) << "FlD" << "0500" << "1600";
    lines << "date H";
    for (int d = 1; d <= kDays; ++d) {
        auto leg = [d](int i, const char* route) {
            return "LH " + QByteArray::number(1000 + 4 * d + i) + " " + route + " CR9";
        };
        lines << dayName(d) + " C/I FRA 0515" << leg(0, "FRA 0600 0710 MUC") << leg(1, "MUC 0800 0910 FRA")
              << leg(2, "FRA 1100 1210 HAM") << leg(3, "HAM 1300 1410 FRA");
    }
    lines << "The following duties are planned" << "Block time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) + " LH" + QByteArray::number(1000 + 4 * d) << "cockpit: ABC - DEF" << "GHI";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("CityLine", QStringLiteral("CLH"), &monthRoster, kItems), true);

} // namespace
