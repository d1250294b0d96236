// The whole Luxair import of one month (support/ImportBench.h), against
// pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_LuxairConversionAlone and BM_LuxairImport with their mean times; the import's counter
// "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: the legs of each day (their type
// loses its first character to the single blanks, so no duty period).
constexpr int kItems = kDays * kLegsPerDay;

// March 2008 as pdftotext -raw gives it back (single blanks): a day line
// with the day's first leg, three flight lines under it, and the legend.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Luxair Crew Roster ABC", "Period: 01Mar08 - 31Mar08"};
    for (int d = 1; d <= kDays; ++d) {
        const QByteArray day = QByteArray::number(d).rightJustified(2, '0') + ". "
                               + QDate(2008, 3, d).toString(QStringLiteral("ddd")).toLatin1();
        lines << day + " LG " + QByteArray::number(4000 + 4 * d) + " LUX 0600 0710 FRA E145"
              << "LG " + QByteArray::number(4001 + 4 * d) + " FRA 0800 0910 LUX E145"
              << "LG " + QByteArray::number(4002 + 4 * d) + " LUX 1100 1210 MUC E145"
              << "LG " + QByteArray::number(4003 + 4 * d) + " MUC 1300 1410 LUX E145";
    }
    lines << "Flight time: 140:00" << "H1 Hotel Sofitel" << "Frankfurt Airport";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("Luxair", QStringLiteral("LUX"), &monthRoster, kItems), true);

} // namespace
