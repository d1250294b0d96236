// The Dragonair performed-activities list: the period line, the columns of
// each page, days counted on the weekday lines, and the rows of an activity.
// Columns of the made-up list: ACTIVITY 12, REG 22, STN 30 and 36, c/i 42
// (check-in 42-45, off 52-55, on 62-65).
#include "airlines/hda/HdaHarness.h"

using namespace quillfare;
using namespace quillfare::test;
using airlines::hda::ActivitiesPeriod;
using airlines::hda::ParseActivitiesPeriod;

namespace {

const QString kTitle = QStringLiteral("DRAGONAIR   PERFORMED ACTIVITIES PER CREWMEMBER");

QString header(int shift = 0)
{
    QString line = placed({{1, "DAY"}, {12, "ACTIVITY"}, {22, "REG"}, {30, "STN"}, {36, "STN"}, {42, "C/I"}, {47, "STD"},
                           {52, "ATD"}, {57, "STA"}, {62, "ATA"}});
    return QString(shift, QLatin1Char(' ')) + line;
}

// An activity line: day, activity, registration, stations and the time block
// (with or without its check-in time).
QString activity(const char* day, const char* act, const char* reg = nullptr, const char* dep = nullptr,
                 const char* dest = nullptr, const char* checkIn = nullptr, const char* off = nullptr,
                 const char* on = nullptr, int shift = 0)
{
    std::vector<std::pair<int, const char*>> parts;
    const std::pair<int, const char*> all[] = {{1, day},       {12, act},   {22, reg},     {30, dep}, {36, dest},
                                               {42, checkIn}, {47, off},   {52, off},     {57, on},  {62, on}};
    QString line;
    for (const auto& [column, text] : all) {
        if (!text)
            continue;
        if (line.size() < column - 1 + shift)
            line += QString(column - 1 + shift - line.size(), QLatin1Char(' '));
        line += QString::fromUtf8(text);
    }
    return line;
}

QStringList head(const char* period = "PERIOD: MAR07   CREW: CHAN TAI MAN")
{
    return {kTitle, QString::fromUtf8(period), header()};
}

struct Case {
    const char* what;
    QStringList lines;
    const char* rows;
};

} // namespace

TEST_F(HdaActivitiesTest, RowsOfTheActivitiesDayByDay)
{
    const Rows rows = read(head() + QStringList{
        activity(nullptr, "OFF"), // before the first day line: the last day of February
        activity("MO 01", "KA820", "BHLA", "HKG", "TPE", "0730", "0835", "1050"),
        activity(nullptr, "KA 821", "BHLB", "TPE", "HKG", nullptr, "1205", "1410"),
        activity("TU 02", "O1"),
        activity("WE 03", "PX432", "BHLC", "HKG", "PEK", nullptr, "1100", "1300"),
        activity("TH 04", "S3X"),
        activity("FR 05", "RR"),
        activity("SA 06", "XYZ"),
        activity("Su 07", "OFF"), // no weekday line: still the 6th
        activity("SUMMARY", nullptr),
        activity(nullptr, "OFF"),
    });
    EXPECT_ROWS(rows, table(R"(
        2007-02-28 | O    | "" | -   | -   | -   | -     | -     | -
        2007-03-01 | B330 | KA | 820 | HKG | TPE | 08:35 | 10:50 | BHLA
        2007-03-01 | B330 | KA | 821 | TPE | HKG | 12:05 | 14:10 | BHLB
        2007-03-02 | O    | "" | -   | -   | -   | -     | -     | -
        2007-03-02 | O1   | "" | -   | -   | -   | -     | -     | -
        2007-03-03 | DH   | "" | 432 | HKG | PEK | 11:00 | 13:00 | BHLC
        2007-03-04 | S3   | "" | -   | -   | -   | -     | -     | -
        2007-03-05 | RR   | "" | -   | -   | -   | -     | -     | -
        2007-03-06 | O    | "" | -   | -   | -   | -     | -     | -
        2007-03-07 | O    | "" | -   | -   | -   | -     | -     | -
        2007-03-01 | FDZ  | -  | -   | 07:05 Std. | - | 07:35 | 14:40 | -
        2007-03-03 | FDZ  | -  | -   | 03:10 Std. | - | 10:00 | 13:10 | -)"));
}

// A further page's title switches the columns off: its lines before its own
// header neither count nor write; its header places the columns anew, and
// the days go on.
TEST_F(HdaActivitiesTest, EachPageHasItsOwnColumns)
{
    EXPECT_ROWS(withoutDutyPeriods(read(head() + QStringList{
                    activity("MO 01", "O"), kTitle, "PERIOD: DEC09", activity("TU 02", "RR"), header(3),
                    activity("TU 02", "KA820", "BHLA", "HKG", "TPE", "0730", "0835", "1050", 3),
                })),
                table(R"(2007-03-01 | O    | "" | -   | -   | -   | -     | -     | -
                         2007-03-02 | B330 | KA | 820 | HKG | TPE | 08:35 | 10:50 | BHLA)"));
}

TEST_F(HdaActivitiesTest, ThePeriodLine)
{
    const struct {
        const char* line;
        int month, year;
    } cases[] = {
        {"MAR05", 3, 2005},       {"from mar07 on", 3, 2007}, {"MAR05 - DEC06", 12, 2006}, {"DEC06 MAR05", 12, 2006},
        {"MAR80", 3, 2080},       {"MAR81", 3, 2081},        {"MARCH", 3, 0},             {"MAR05 JUNE", 6, 2005},
        {"no month", 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        ActivitiesPeriod p;
        ParseActivitiesPeriod(QString::fromUtf8(c.line), p);
        EXPECT_EQ(p.month, c.month);
        EXPECT_EQ(p.year, c.year);
    }

    const QStringList data{activity("MO 01", "O")};
    const Case unread[] = {
        {"a month without its year", head("PERIOD: MARCH") + data, ""},
        {"no period line", QStringList{kTitle, header()} + data, ""},
        {"no header", QStringList{kTitle, "MAR07"} + data, ""},
        {"no title", QStringList{"MAR07", header()} + data, ""},
        {"a header without its second STN", QStringList{kTitle, "MAR07", QString(header()).replace(35, 3, "   ")} + data, ""},
    };
    for (const Case& c : unread) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(read(c.lines), table(c.rows));
    }
}
