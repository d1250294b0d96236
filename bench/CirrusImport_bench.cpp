// The whole Cirrus import of one month (support/ImportBench.h), against
// pdftotext alone on the same PDF. Each flight duty looks up its pick-up
// airport in table Airportdata.
//
// Output: BM_PdftotextAlone, BM_CirrusConversionAlone and BM_CirrusImport with their mean times; the import's counter
// "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 30;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: a flight duty and the legs of each day.
constexpr int kItems = kDays * (1 + kLegsPerDay);

// April 2007 as pdftotext -raw gives it back (single blanks): a duty list
// with a flight duty each day, the "date H" part with four legs each day, and
// the legend with the crew of each day.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Cirrus Airlines - Crew Roster", "Period: 01Apr07 - 30Apr07",
                               "Roster CREW ABC Max Muster"};
    auto dayName = [](int d) { return bench::GridDay(QDate(2007, 4, d)); };
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) << "FlD" << "0500" << "1600";
    lines << "date H";
    for (int d = 1; d <= kDays; ++d) {
        lines << dayName(d) + " C9 " + QByteArray::number(100 + 4 * d) + " ZRH 0600 0710 MUC E145"
              << "C9 " + QByteArray::number(101 + 4 * d) + " MUC 0800 0910 ZRH E145"
              << "C9 " + QByteArray::number(102 + 4 * d) + " ZRH 1100 1210 LUG E145"
              << "LX " + QByteArray::number(103 + 4 * d) + " LUG 1300 1410 ZRH E145";
    }
    lines << "The following duties are planned" << "Flight time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) + " FlD 05:00" << "cockpit: ABC DEF GHI" << "cabin: Anna Berta";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("Cirrus", QStringLiteral("RUS"), &monthRoster, kItems), true);

} // namespace
