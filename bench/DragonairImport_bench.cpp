// The whole Dragonair import of one month (support/ImportBench.h): the crew
// roster drawn in Courier and read column for column ("-ascii7"), against
// pdftotext alone on the same PDF.
//
// Output: BM_PdftotextAlone, BM_DragonairConversionAlone and BM_DragonairImport with their mean times; the import's
// counter "x_conversion" is its time over the conversion's, "x_pdftotext" a run's time over pdftotext's.
#include "settings/SettingsStore.h"
#include "support/ImportBench.h"

#include <QDate>

using namespace quillfare;

namespace {

constexpr int kDays = 31;
constexpr int kLeftDays = 16;
// The calendar items one import writes: two legs and the duty period a day.
constexpr int kItems = kDays * 3;

QByteArray at(QByteArray line, int column, const QByteArray& text)
{
    if (line.size() < column - 1)
        line += QByteArray(column - 1 - line.size(), ' ');
    return line + text;
}

// One block's leg at its columns (left DAY 1, ACT 15 ...; right DAY 53, ACT 60 ...),
// narrow enough for a Courier line on the page.
QByteArray leg(QByteArray line, bool left, const QByteArray& day, const char* number, const char* from,
               const char* off, const char* on, const char* to)
{
    const int c[] = {left ? 1 : 53, left ? 15 : 60, left ? 22 : 68, left ? 27 : 75, left ? 32 : 80, left ? 39 : 87,
                     left ? 44 : 90};
    if (!day.isEmpty())
        line = at(line, c[0], day);
    line = at(line, c[1], number);
    line = at(line, c[2], from);
    line = at(line, c[3], off);
    line = at(line, c[4], on);
    line = at(line, c[5], to);
    return at(line, c[6], "330");
}

// March 2007 as the crew roster prints it: 1 to 16 March in the left block,
// 17 to 31 in the right, two legs a day; then a page of crew lines.
QList<QByteArray> monthRoster()
{
    settings::Setup().Text18 = QStringLiteral("B330");
    const QByteArray title = "DRAGONAIR  CREW ROSTER  01MAR07 - 31MAR07        CHAN TAI MAN";
    QList<QByteArray> lines = {title,
                               "DAY      C/I  ACT    FROM STD  STA    TO   AC  TURN DAY    ACT     FROM   STD  STA    TO AC REG",
                               QByteArray(95, '-')};
    auto dayName = [](int d) {
        static const char* const names[] = {"MON", "TUE", "WED", "THU", "FRI", "SAT", "SUN"};
        return QByteArray(names[QDate(2007, 3, d).dayOfWeek() - 1]) + ' ' + QByteArray::number(d).rightJustified(2, '0');
    };
    for (int i = 0; i < kLeftDays; ++i) {
        const int left = i + 1, right = kLeftDays + 1 + i;
        QByteArray out = leg({}, true, dayName(left), "820", "HKG", "0830", "1045", "TPE");
        QByteArray back = leg({}, true, {}, "821", "TPE", "1200", "1400", "HKG");
        if (right <= kDays) {
            out = leg(out, false, dayName(right), "820", "HKG", "0830", "1045", "TPE");
            back = leg(back, false, {}, "821", "TPE", "1200", "1400", "HKG");
        }
        lines << out << back;
    }
    lines << title;
    for (int d = 1; d <= kDays; ++d)
        for (const char* number : {"820", "821"})
            lines << at(at(at("DI", 3, number), 14, QByteArray::number(d).rightJustified(2, '0') + "MAR07"), 44,
                        "CAPT WONG K / FO LEE S");
    return lines;
}

[[maybe_unused]] const bool registered =
    (bench::RegisterImportBenchmarks("Dragonair", QStringLiteral("HDA"), &monthRoster, kItems,
                                     {true, QStringLiteral("-ascii7")}),
     true);

} // namespace
