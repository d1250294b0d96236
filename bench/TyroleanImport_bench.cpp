// The whole Tyrolean import of one month (support/ImportBench.h), against
// pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_TyroleanConversionAlone and BM_TyroleanImport with their mean times; the import's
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
// with a flight duty each day, the "date H" part with four legs each day, and
// the legend with the crew of each day.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Tyrolean Airways - Crew Roster", "Period: 01Mar08 - 31Mar08",
                               "Roster CREW ABC Max Muster"};
    auto dayName = [](int d) { return bench::GridDay(QDate(2008, 3, d)); };
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) << "FlD" << "0500" << "1600";
    lines << "date H";
    for (int d = 1; d <= kDays; ++d) {
        const QByteArray n = QByteArray::number(100 + 4 * d);
        lines << dayName(d) + " OS " + n + " INN 0600 0710 VIE F70"
              << "OS " + QByteArray::number(101 + 4 * d) + " VIE 0800 0910 INN F70"
              << "OS " + QByteArray::number(102 + 4 * d) + " INN 1100 1210 GRZ F70"
              << "OS " + QByteArray::number(103 + 4 * d) + " GRZ 1300 1410 INN F70";
    }
    lines << "The following duties are planned" << "Flight time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << dayName(d) + " FlD 05:00" << "cockpit: ABC, DEF, GHI" << "cabin: Anna Berta";
    return lines;
}

[[maybe_unused]] const bool registered = (bench::RegisterImportBenchmarks("Tyrolean", QStringLiteral("TYR"), &monthRoster, kItems), true);

} // namespace
