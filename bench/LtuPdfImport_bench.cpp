// The whole import of one month of LTU's weekday-grid PDF through the reader
// found by its name, ReadLtuPdfRoster, and the LTU export (support/
// ImportBench.h), against pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_LtuPdfConversionAlone and BM_LtuPdfImport with their mean times; the import's counter
// "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
constexpr int kLegsPerDay = 4;
// The calendar items one import writes: a duty row and the legs of each day.
constexpr int kItems = kDays * (1 + kLegsPerDay);

// March 2007, drawn in Courier: a duty list with a flight duty each day,
// the day line's flight and three flight lines, then the legend with the
// crew of each day.
QList<QByteArray> monthRoster()
{
    QList<QByteArray> lines = {"Crew Roster - LTU International Airways", "Period: 01Mar07 - 31Mar07",
                               "Roster CREW ABC Max Muster"};
    for (int d = 1; d <= kDays; ++d) {
        const QByteArray day = bench::GridDay(QDate(2007, 3, d));
        lines << day << "FlD" << "0500" << "1600"
              << day + " LT " + QByteArray::number(1000 + 4 * d) + " DUS 0600 0830 PMI A332"
              << "LT " + QByteArray::number(1001 + 4 * d) + " PMI 0930 1200 DUS A332"
              << "LT " + QByteArray::number(1002 + 4 * d) + " DUS 1300 1430 MUC A320"
              << "LT " + QByteArray::number(1003 + 4 * d) + " MUC 1530 1600 DUS A320";
    }
    lines << "Flight time 140:00";
    for (int d = 1; d <= kDays; ++d)
        lines << bench::GridDay(QDate(2007, 3, d)) + " FlD 05:00" << "cockpit: ABC  DEF" << "cabin:  Anna Berta";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("LtuPdf", QStringLiteral("LTU"), &monthRoster, kItems,
                                     bench::RosterPdf{true, QStringLiteral("-raw"), QStringLiteral("ReadLtuPdfRoster")}),
     true);

} // namespace
