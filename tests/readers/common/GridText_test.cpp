#include "platform/basic/Date.h"
#include "readers/common/GridText.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::readers::grid;

namespace {

QString hhmm(const std::optional<basic::Date>& t)
{
    return t ? basic::ToQTime(*t).toString(QStringLiteral("hh:mm")) : QStringLiteral("none");
}

} // namespace

TEST(GridText, ColumnsPastTheEndGiveWhatExists)
{
    const QString line = QStringLiteral("Mon01 OS");
    EXPECT_EQ(Col(line, 4, 2), "01");
    EXPECT_EQ(Col(line, 7, 10), "OS");
    EXPECT_EQ(Col(line, 9, 3), "");
    EXPECT_EQ(Col(line, 0, 3), ""); // no Basic error for a start before the line
    EXPECT_EQ(Columns(line, 6, 35), " OS");
    EXPECT_EQ(From(line, 6), " OS");
    EXPECT_EQ(From(line, 9), "");
}

TEST(GridText, CompactingRemovesBlanksOnly)
{
    EXPECT_EQ(Compacted(QStringLiteral(" INN 0600\t0715 VIE ")), "INN0600\t0715VIE");
    EXPECT_EQ(Trimmed(QStringLiteral("  H1 Hotel \t ")), "H1 Hotel \t");
}

TEST(GridText, BlanksAndTheItemColumn)
{
    EXPECT_TRUE(BlankAt(QStringLiteral("OS 7 INN"), 3));
    EXPECT_FALSE(BlankAt(QStringLiteral("OS 7"), 5)); // the end of the line is no blank
    EXPECT_EQ(SkipBlanks(QStringLiteral("Mon01   SBS"), 6), 9);
    EXPECT_EQ(SkipBlanks(QStringLiteral("Mon01   "), 6), 9); // one past the end
    EXPECT_EQ(SkipBlanks(QStringLiteral("Mon01"), 6), 6);
    EXPECT_EQ(SkipBlanks(QStringLiteral("MED"), 10), 10); // beyond the end it stays
}

TEST(GridText, NumericAsBasicReadsIt)
{
    const std::pair<const char*, bool> cases[] = {
        {"01", true}, {" 1", true}, {"0630", true}, {"", false}, {"  ", false}, {"Mon", false}, {"1a", false},
    };
    for (const auto& [text, numeric] : cases)
        EXPECT_EQ(Numeric(QString::fromLatin1(text)), numeric) << text;
}

TEST(GridText, CodesAtColumnsAreExact)
{
    const QStringList codes{"SBS", "SBL"};
    EXPECT_EQ(CodeAt(QStringLiteral("Mon01 SBL INN"), 7, codes), "SBL");
    EXPECT_EQ(CodeAt(QStringLiteral("Mon01 sbl INN"), 7, codes), "");
    EXPECT_TRUE(StartsWith(QStringLiteral("PVA"), QStringLiteral("PV")));
    EXPECT_FALSE(StartsWith(QStringLiteral("P"), QStringLiteral("PV")));
    EXPECT_TRUE(StartsWithAny(QStringLiteral("TAXIFRA"), {"TRAIN", "TAXI"}));
    EXPECT_FALSE(StartsWithAny(QStringLiteral("Taxi"), {"TRAIN", "TAXI"}));
    // Read in place, each code answers as StartsWith on it does.
    const QString lines[] = {QString(), QStringLiteral(" "), QStringLiteral("T"), QStringLiteral("TAX"),
                             QStringLiteral("TAXI"), QStringLiteral("TAXI "), QStringLiteral(" TAXI"),
                             QStringLiteral("taxi"), QString::fromUtf8("\xc3\xa9t\xc3\xa9"),
                             QString::fromUtf8("\xf0\x9f\x9b\xab LH"), QStringLiteral("LH\t1")};
    const char* starts[] = {"", "T", "TAXI", "TAXI ", "\xe9t", "LH\t", " "};
    for (const QString& line : lines)
        for (const char* code : starts) {
            EXPECT_EQ(StartsWithAny(line, {code}), At(line, 1, QString::fromLatin1(code)))
                << line.toStdString() << " / " << code;
            EXPECT_EQ(StartsWith(line, QString::fromLatin1(code)), At(line, 1, QString::fromLatin1(code)))
                << line.toStdString() << " / " << code;
            // A Latin-1 code answers as its text does, at every column.
            for (int col = -1; col <= 7; ++col)
                EXPECT_EQ(At(line, col, QLatin1StringView(code)), At(line, col, QString::fromLatin1(code)))
                    << line.toStdString() << " / " << code << " at " << col;
        }
    for (const QString& line : lines)
        for (const QString& code : lines)
            EXPECT_EQ(StartsWith(line, code), At(line, 1, code)) << line.toStdString() << " / " << code.toStdString();
    EXPECT_TRUE(StartsWithAny(QString::fromUtf8("\xc3\xa9t\xc3\xa9"), {"", "\xe9t"}));
    EXPECT_TRUE(BeginsWithWeekday(QStringLiteral("Sun31")));
    EXPECT_FALSE(BeginsWithWeekday(QStringLiteral("SUN31")));
}

TEST(GridText, TimesFromTwoDigitFields)
{
    EXPECT_EQ(hhmm(TimeOf(QStringLiteral("06"), QStringLiteral("30"))), "06:30");
    EXPECT_EQ(hhmm(TimeOf(QStringLiteral(" 6"), QStringLiteral("05"))), "06:05");
    EXPECT_EQ(hhmm(TimeOf(QStringLiteral(""), QStringLiteral("30"))), "none");
    EXPECT_EQ(hhmm(TimeOf(QStringLiteral("0a"), QStringLiteral("30"))), "none");
    EXPECT_EQ(hhmm(TimeAt(QStringLiteral("INN06301745VIE"), 4)), "06:30");
    EXPECT_EQ(hhmm(TimeAt(QStringLiteral("INN06301745VIE"), 8)), "17:45");
    EXPECT_EQ(hhmm(TimeAt(QStringLiteral("INN063"), 4)), "06:03"); // a short field reads as Basic reads it
    EXPECT_EQ(hhmm(TimeAt(QStringLiteral("INN06"), 4)), "none");        // minutes past the end
    const auto midnight = TimeOf(QStringLiteral("24"), QStringLiteral("00"));
    ASSERT_TRUE(midnight);
    EXPECT_EQ(midnight->serial, 1.0); // the day carry is kept
}

// A time read in place is the time its two fields give, for every mix of
// digits and what only looks like one: blanks, signs, points, commas, other
// scripts' digits, letters, and columns at and past either end.
TEST(GridText, TimeAtReadsWhatItsFieldsGive)
{
    const QString odd = QStringLiteral(" 059-+.,&x") + QChar(0x0663) + QChar(0xFF11);
    for (const QChar a : odd)
        for (const QChar b : odd)
            for (const QChar c : odd)
                for (const QChar d : odd) {
                    const QString line = QStringLiteral("X") + a + b + c + d;
                    for (int col = -1; col <= 6; ++col) {
                        const auto fast = TimeAt(line, col);
                        const auto fields = TimeOf(Col(line, col, 2), Col(line, col + 2, 2));
                        ASSERT_EQ(fast.has_value(), fields.has_value()) << line.toStdString() << " at " << col;
                        if (fast) {
                            ASSERT_EQ(fast->serial, fields->serial) << line.toStdString() << " at " << col;
                        }
                    }
                }
}

// The day number columns answer as the numeric tests on columns 4-5 and 1-3
// do, for lines of every length up to six made of digits, letters, blanks,
// signs, points, an exponent's letter and other scripts' digits and letters.
TEST(GridText, DayNumberColumnsAnswerAsTheNumericTests)
{
    const QString odd = QStringLiteral("07aZeE +-.") + QChar(0x0663) + QChar(0x00E9);
    std::vector<QString> lines{QString()};
    for (std::size_t from = 0; from < lines.size() && lines.size() < 400000; ++from)
        if (lines[from].size() < 6)
            for (const QChar c : odd)
                lines.push_back(lines[from] + c);
    for (const QString& line : lines)
        ASSERT_EQ(DayNumberColumns(line), Numeric(Col(line, 4, 2)) && !Numeric(Col(line, 1, 3))) << line.toStdString();
}

TEST(GridText, FlightNumberForms)
{
    struct Case {
        const char* line;
        int start;
        NumberForm form;
        const char* number; // nullptr: no number
        int routeSearch;
    };
    const NumberForm dayLineFlight{5, 3, 1}, carrierLine{5, 2, 0}, dayLinePositioning{4, 0, 1};
    const Case cases[] = {
        {"OS 7 INN", 4, dayLineFlight, "007", 6},
        {"OS 45 INN", 4, dayLineFlight, "045", 7},
        {"OS 123 INN", 4, dayLineFlight, "123", 8},
        {"OS 1234 INN", 4, dayLineFlight, "1234", 9},
        {"OS 12345 INN", 4, dayLineFlight, "12345", 10},
        {"OS 123456 INN", 4, dayLineFlight, nullptr, 0}, // runs on
        {"OS 7", 4, dayLineFlight, nullptr, 0},          // the line ends after the number
        {"OS 123 INN", 4, carrierLine, "123", 7},
        {"OS 45 INN", 4, carrierLine, "045", 6},
        {"DH OS 5 INN", 7, dayLinePositioning, "5", 9}, // printed, not padded
        {"OS 4A X", 4, carrierLine, "4A", 6},            // no number: stays as printed
    };
    for (const Case& c : cases) {
        const auto n = ReadFlightNumber(QString::fromLatin1(c.line), c.start, c.form);
        ASSERT_EQ(n.has_value(), c.number != nullptr) << c.line;
        if (n) {
            EXPECT_EQ(n->number, QString::fromLatin1(c.number)) << c.line;
            EXPECT_EQ(n->routeSearch, c.routeSearch) << c.line;
        }
    }
}

TEST(GridText, RoutesPlainAndMarked)
{
    const Route plain = ReadRoute(QStringLiteral("OS 123   INN 0630 0745 VIE E95 rest"), 7);
    EXPECT_FALSE(plain.marked);
    EXPECT_EQ(plain.token, "INN06300745VIEE95rest");
    EXPECT_EQ(plain.dep, "INN");
    EXPECT_EQ(hhmm(plain.off), "06:30");
    EXPECT_EQ(hhmm(plain.on), "07:45");
    EXPECT_EQ(plain.dest, "VIE");
    EXPECT_EQ(plain.type, "E95");

    // The same group without blanks reads the same.
    const Route joined = ReadRoute(QStringLiteral("OS 123 INN06300745VIEE95"), 7);
    EXPECT_EQ(joined.dep + joined.dest + joined.type, "INNVIEE95");
    EXPECT_EQ(hhmm(joined.on), "07:45");

    // One mark character and a blank before the group: every field one column on.
    const Route marked = ReadRoute(QStringLiteral("OS 123 * INN 0630 0745 VIE E95"), 7);
    EXPECT_TRUE(marked.marked);
    EXPECT_EQ(marked.dep + marked.dest + marked.type, "INNVIEE95");
    EXPECT_EQ(hhmm(marked.off), "06:30");
    EXPECT_FALSE(ReadRoute(QStringLiteral("OS 123 * INN 0630 0745 VIE E95"), 7, false).marked);

    // Nothing after the number: empty texts, no times.
    const Route none = ReadRoute(QStringLiteral("OS 123 "), 7);
    EXPECT_EQ(none.token, "");
    EXPECT_TRUE(none.dep.isEmpty() && none.dest.isEmpty() && none.type.isEmpty());
    EXPECT_FALSE(none.off || none.on);
}

TEST(GridText, RoutesWithTheMarkPassedOver)
{
    struct Case {
        const char* line;
        int width;
        const char* token;
        const char* fields; // dep|dest|type|off|on
    } cases[] = {
        {"C9 12 * GVA 0700 0810 ZRH E145", 80, "GVA07000810ZRHE145", "GVA|ZRH|E145|07:00|08:10"},
        {"C9 12 *    GVA 0700 0810 ZRH E145", 80, "GVA07000810ZRHE145", "GVA|ZRH|E145|07:00|08:10"},
        {"C9 12 GVA 0700 0810 ZRH E145", 80, "GVA07000810ZRHE145", "GVA|ZRH|E145|07:00|08:10"},
        // The width counts from the blank before the group.
        {"C9 12 * GVA 0700 0810 ZRH E145", 20, "GVA07000810ZRHE", "GVA|ZRH|E|07:00|08:10"},
        {"C9 12 *   ", 80, "", "|||-|-"},
    };
    for (const Case& c : cases) {
        const Route r = ReadRoute(QString::fromLatin1(c.line), 6, RouteForm{true, false, c.width, 4});
        EXPECT_EQ(r.token, QString::fromLatin1(c.token)) << c.line;
        EXPECT_EQ(QStringList({r.dep, r.dest, r.type, r.off ? hhmm(r.off) : "-", r.on ? hhmm(r.on) : "-"}).join('|'),
                  QString::fromLatin1(c.fields))
            << c.line;
    }
}

TEST(GridText, LegsReadInPlace)
{
    // Searched from column 4: the leg begins at the first station; the
    // separators are not read, and blanks inside the leg are not removed.
    const Leg leg = ReadLegText(QStringLiteral("DH    CGN 0600x0715 HAM rest"), 4);
    EXPECT_EQ(leg.column, 7);
    EXPECT_EQ(leg.dep, "CGN");
    EXPECT_EQ(hhmm(leg.off), "06:00");
    EXPECT_EQ(hhmm(leg.on), "07:15");
    EXPECT_EQ(leg.dest, "HAM");

    // Times carry past their ranges; a field that is no number leaves the time out.
    const Leg late = ReadLegText(QStringLiteral("CGN 2515 06x0 HAM"), 1);
    ASSERT_TRUE(late.off);
    EXPECT_DOUBLE_EQ(late.off->serial, 1.0 + (1 * 60 + 15) / 1440.0);
    EXPECT_FALSE(late.on);

    // A line that ends early gives what exists.
    const Leg cut = ReadLegText(QStringLiteral("CGN 06"), 1);
    EXPECT_EQ(cut.dep, "CGN");
    EXPECT_EQ(cut.dest, "");
    EXPECT_FALSE(cut.off || cut.on);
}

TEST(GridText, SpacedRoutesReadInPlaceWithTheirTypeWidth)
{
    const QString line = QStringLiteral("Mon05 IQ 123 A MUC 0645 0750 FRA A320 more");
    const Route three = ReadSpacedRoute(line, 15);
    EXPECT_EQ(three.dep, "MUC");
    EXPECT_EQ(hhmm(three.off), "06:45");
    EXPECT_EQ(hhmm(three.on), "07:50");
    EXPECT_EQ(three.dest, "FRA");
    EXPECT_EQ(three.type, "A32");
    EXPECT_EQ(ReadSpacedRoute(line, 15, 4).type, "A320");
    // The line is read, not rewritten: no token.
    EXPECT_TRUE(three.token.isEmpty());
}

TEST(GridText, DayListAndLegendDayLinesNeedAReadableDay)
{
    struct Case {
        const char* line;
        bool dayList, legendDay;
    };
    const Case cases[] = {
        {"Mon05 OFF", true, true},
        {"Mon05", true, false}, // nothing after the day: a list line, no legend day
        {"Mon05 ", false, true},
        {"Mon 5 OFF", false, false},
        {"Mon5 OFF", false, true}, // a blank in column 5: no day of the list
        {"IQ012 MUC", false, true}, // no weekday, yet a numbered line
        {"123 45 x", false, false},
        {"mon05 OFF", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(IsDayListHeader(QString::fromLatin1(c.line)), c.dayList);
        EXPECT_EQ(IsLegendDayHeader(QString::fromLatin1(c.line)), c.legendDay);
    }
    // Item lines of the list that only look dated in columns 4-5.
    EXPECT_TRUE(ListDayColumns(QStringLiteral("Tue26 OFF")));
    EXPECT_FALSE(ListDayColumns(QStringLiteral("FT43 01 FRA 0800 1200 FRA")));
    EXPECT_FALSE(ListDayColumns(QStringLiteral("OS 124 * VIE 0730 0835 INN E95")));
}
