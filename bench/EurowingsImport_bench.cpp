// The whole Eurowings import of one month (support/ImportBench.h), against
// pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_EurowingsConversionAlone and BM_EurowingsImport with their mean times; the import's
// counter "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: a duty row and the legs of each day.
constexpr int kItems = kDays * (1 + kLegsPerDay);

// March 2008 as pdftotext -raw gives it back (single blanks): a duty list
// with a flight duty each day; the "date H" part with each day's line and its
// four flights on lines of their own; the legend with each day's cockpit.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Eurowings Crew Roster", "Period: 01Mar08 - 31Mar08", "Roster CREW ABC Anna Berger"};
    auto dayName = [](int d) { return bench::GridDay(QDate(2008, 3, d)); };
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) << "FlD" << "0500" << "1600";
    lines << "date H";
    for (int d = 1; d <= kDays; ++d) {
        lines << dayName(d) + " X";
        for (int leg = 0; leg < kLegsPerDay; ++leg)
            lines << QByteArray("EW ") + QByteArray::number(100 + kLegsPerDay * d + leg)
                         + QString::asprintf(leg % 2 ? " HAM %02d00 %02d10 STR CRJ2" : " STR %02d00 %02d10 HAM CRJ2",
                                             6 + 2 * leg, 7 + 2 * leg)
                               .toLatin1();
    }
    lines << "Flight time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) + " FLD" << "cockpit: CP ABC - FO DEF" << "PU GHI";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("Eurowings", QStringLiteral("EWG"), &monthRoster, kItems), true);

} // namespace
