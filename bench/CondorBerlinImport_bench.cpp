// The whole Condor Berlin import of one month (support/ImportBench.h), against
// pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_CondorBerlinConversionAlone and BM_CondorBerlinImport with their mean times; the
// import's counter "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: a duty row and the legs of each day.
constexpr int kItems = kDays * (1 + kLegsPerDay);

// March 2008 as pdftotext -raw gives it back (single blanks): a flight duty
// each day in the duty grid; the "date H" list with each day's line and its
// four flights on carrier lines; the legend with a day header and the
// cockpit of each day, whose names rewrite every row of the day.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Condor Berlin Crew Roster", "Period: 01Mar08 - 31Mar08", "Roster CREW ABC Anna Berger"};
    auto dayName = [](int d) { return bench::GridDay(QDate(2008, 3, d)); };
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) << "FlD" << "0500" << "1600";
    lines << "date H";
    for (int d = 1; d <= kDays; ++d) {
        lines << dayName(d) + " X";
        for (int leg = 0; leg < kLegsPerDay; ++leg)
            lines << QByteArray("DE ") + QByteArray::number(1000 + kLegsPerDay * d + leg)
                         + QString::asprintf(leg % 2 ? " PMI %02d00 %02d10 TXL 320" : " TXL %02d00 %02d10 PMI 320",
                                             6 + 2 * leg, 7 + 2 * leg)
                               .toLatin1();
    }
    lines << "The following duties are planned" << "Block time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) + " FLD" << "cockpit: CP ABC - FO DEF" << "PU GHI";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("CondorBerlin", QStringLiteral("CIB"), &monthRoster, kItems), true);

} // namespace
