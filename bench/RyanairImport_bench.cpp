// The whole Ryanair import of one month (support/ImportBench.h), against
// pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_RyanairConversionAlone and BM_RyanairImport with their mean times; the import's counter
// "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "settings/SettingsStore.h"
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
// The calendar items one import writes: two legs and the duty period a day.
constexpr int kItems = kDays * 3;

// March 2008 as the Ryanair roster prints it: two legs a day, times in UTC.
QList<QByteArray> monthRoster()
{
    settings::Setup().Text18 = QStringLiteral("B737");
    QList<QByteArray> lines = {"Ryanair Crew Roster", "Name: Anna Berger Crew: 123456 Base: STN",
                               "Date Day Duty Dep STD STA Arr"};
    static const char* const days[] = {"Mon.", "Tue.", "Wed.", "Thu.", "Fri.", "Sat.", "Sun."};
    for (int d = 1; d <= kDays; ++d) {
        const QByteArray date = QByteArray::number(d).rightJustified(2, '0') + "Mar08 " + days[QDate(2008, 3, d).dayOfWeek() - 1];
        lines << date + " 1234 STN 06:30Z 08:45Z DUB" << date + " 1235 DUB 09:30Z 11:45Z STN";
    }
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("Ryanair", QStringLiteral("RYR"), &monthRoster, kItems), true);

} // namespace
