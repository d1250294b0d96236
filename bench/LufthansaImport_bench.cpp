// The whole Lufthansa import of one month (support/ImportBench.h), against
// pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_LufthansaConversionAlone and BM_LufthansaImport with their mean times; the import's
// counter "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "settings/SettingsStore.h"
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
// The calendar items one import writes: two legs and the duty period a day
// (the day ends at home: no stay).
constexpr int kItems = kDays * 3;

// March 2008 as the "UTC Kalender" printout, in lines that come back from
// pdftotext -raw unchanged (single blanks, filler tokens keeping each field in
// its column): each day line carries the outbound leg, the line below it the
// return leg.
QList<QByteArray> monthRoster()
{
    settings::Setup().Text18 = QStringLiteral("A320");
    settings::Setup().txtbase = QStringLiteral("FRA");
    QList<QByteArray> lines = {"UTC Kalender Anna Berger ABC", "Monat Jahr", "MAR 2008"};
    static const char* const days[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int d = 1; d <= kDays; ++d) {
        const QByteArray day = QByteArray(days[QDate(2008, 3, d).dayOfWeek() - 1]) + QString::asprintf(" %02d", d).toLatin1();
        lines << day + " Umlauf12 LH400- xxx A320 :FRA 06:00 14:00 JFK"
              << "xx xx Umlauf12 LH401- xxx A320 :JFK 16:00 23:30 FRA";
    }
    lines << "*** Keine weiteren Eins\xe4tze ***";
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("Lufthansa", QStringLiteral("DLH"), &monthRoster, kItems), true);

} // namespace
