// The whole Augsburg Airways import of one month (support/ImportBench.h),
// against pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_AugsburgAirwaysConversionAlone and BM_AugsburgAirwaysImport with their mean times; the
// import's counter "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: a duty row and the legs of each day.
constexpr int kItems = kDays * (1 + kLegsPerDay);

// March 2007 as the conversion gives it back: a duty list with a flight duty
// each day, the "date H" part with a flight on the day line and three flight
// lines each day, and the legend with the crew of each day.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Augsburg Airways - Crew Roster", "Period: 01Mar07 - 31Mar07",
                               "Roster CREW ABC Max Muster"};
    auto dayName = [](int d) { return bench::GridDay(QDate(2007, 3, d)); };
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) << "FlD" << "0500" << "1600";
    lines << "date H";
    for (int d = 1; d <= kDays; ++d) {
        lines << dayName(d) + " IQ " + QByteArray::number(100 + 4 * d) + " MUC 0600 0710 FRA DH4"
              << "IQ " + QByteArray::number(101 + 4 * d) + " FRA 0800 0910 MUC DH4"
              << "IQ " + QByteArray::number(102 + 4 * d) + " MUC 1100 1210 BRE DH4"
              << "IQ " + QByteArray::number(103 + 4 * d) + " BRE 1300 1410 MUC DH4";
    }
    lines << "The following duties are planned" << "Flight time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) + " FlD 05:00" << "cockpit: ABC, DEF" << "cabin:  Anna Berta";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("AugsburgAirways", QStringLiteral("AUB"), &monthRoster, kItems), true);

} // namespace
