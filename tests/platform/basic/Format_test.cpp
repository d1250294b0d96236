/*
 * Checks Format, which renders a Variant through a Basic-style pattern, with the German short-date
 * locale set in SetUp and reset in TearDown. Each FormatCase holds a value, a pattern and the
 * expected text, and check compares them and names the pattern on failure.
 */
#include "platform/basic/DateTime.h"
#include "platform/basic/Format.h"

#include <gtest/gtest.h>

using namespace quillfare::basic;

namespace {
struct FormatCase {
    Variant value;
    const char* pattern;
    const char* expected;
};

void check(const FormatCase& c)
{
    EXPECT_EQ(Format(c.value, QString::fromUtf8(c.pattern)), QString::fromUtf8(c.expected))
        << "pattern " << c.pattern << ", expected " << c.expected;
}

class FormatTest : public ::testing::Test {
protected:
    void SetUp() override { setShortDateLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void TearDown() override { resetShortDateLocale(); }
};
} // namespace

TEST_F(FormatTest, NumberPatterns)
{
    // A 0 forces a digit and # adds one only when needed, so 7 under 00# is 007 and 1234 stays
    // 1234. Numeric text, even with a leading blank, is read as a number; 2.5 under 00 gives 03
    // and 1.25 under 0.0 gives 1.3. Text like 4U, empty text and an empty Variant come back as
    // text or as nothing.
    const FormatCase cases[] = {
        {QStringLiteral("7"), "00#", "007"},
        {QStringLiteral("42"), "00#", "042"},
        {QStringLiteral("05"), "00#", "005"},
        {QStringLiteral("123"), "00#", "123"},
        {QStringLiteral("1234"), "00#", "1234"},
        {QStringLiteral(" 5"), "00", "05"},
        {7, "0#", "07"},
        {0, "0#", "00"},
        {0, "00#", "000"},
        {2008, "0#", "2008"},
        {-7, "00#", "-007"},
        {2.5, "00", "03"},
        {1.25, "0.0", "1.3"},
        {QStringLiteral("4U"), "00#", "4U"},
        {QStringLiteral(""), "00#", ""},
        {Variant(), "00#", ""},
    };
    for (const auto& c : cases)
        check(c);
}

TEST_F(FormatTest, DatePatterns)
{
    // Builds the fixed instant 1 March 2008 08:05:09 by adding the time fraction to the day
    // serial.
    const Date d(DateSerial(2008, 3, 1).serial + TimeSerial(8, 5, 9).serial);
    // mm after an hour field means minutes and elsewhere means month, and nn is minutes too. ddddd
    // is the locale's short date, and quoted text is copied as it stands.
    const FormatCase cases[] = {
        {d, "dd.mm.yyyy", "01.03.2008"},
        {d, "mm-dd-yyyy", "03-01-2008"},
        {d, "dd/mm/yyyy hh:mm:ss", "01/03/2008 08:05:09"},
        {d, "hh:mm", "08:05"},
        {d, "HH:mm", "08:05"},
        {d, "hh:mm:ss", "08:05:09"},
        {d, "HH:mm:ss", "08:05:09"},
        {d, "d.m.yy h:nn", "1.3.08 8:05"},
        {d, "ddddd", "01.03.2008"},
        {d, "\"Tag\" d", "Tag 1"},
    };
    for (const auto& c : cases)
        check(c);
}

TEST_F(FormatTest, TimesShowTheirTimeOfDayWhateverTheDayPart)
{
    // Only the time of day is shown. Serial 1.0 gives 00:00 and -0.25 gives 06:00. A duty from
    // 22:00 to 02:00 computed as On + 1 - Off is 1.0833 - 0.9167 = 0.1667 days, which shows as
    // 04:00. A same-day duty yields 1.1667, and its whole day is dropped.
    const Date off = TimeSerial(22, 0, 0);
    const Date on = TimeSerial(2, 0, 0);
    const FormatCase cases[] = {
        {TimeSerial(24, 0, 0), "hh:mm", "00:00"},
        {DateAdd(QStringLiteral("n"), -60, TimeSerial(0, 30, 0)), "HH:mm", "23:30"},
        {Date(-0.25), "hh:mm", "06:00"},
        // the duty length (On + 1 day - Off) of a duty across midnight, and of equal times
        {Date(on.serial + 1 - off.serial), "HH:mm", "04:00"},
        {Date(off.serial + 1 - off.serial), "HH:mm", "00:00"},
        {Date(TimeSerial(12, 0, 0).serial + 1 - TimeSerial(8, 0, 0).serial), "HH:mm", "04:00"},
    };
    for (const auto& c : cases)
        check(c);
}

TEST_F(FormatTest, TextsAreReadAsDatesOrPassUnchanged)
{
    // Text that reads as a date or time is reformatted through the pattern; text that does not,
    // like 09:15 Std. or FDZ, comes back unchanged.
    const FormatCase cases[] = {
        {QStringLiteral("05:30"), "HH:mm", "05:30"},
        {QStringLiteral("8:05"), "hh:mm:ss", "08:05:00"},
        {QStringLiteral("01.03.2008 22:15"), "mm-dd-yyyy hh:mm", "03-01-2008 22:15"},
        {QStringLiteral("09:15 Std."), "HH:mm", "09:15 Std."},
        {QStringLiteral("FDZ"), "HH:mm", "FDZ"},
        {Variant(), "HH:mm", ""},
    };
    for (const auto& c : cases)
        check(c);
}

TEST_F(FormatTest, PlainTextOfValues)
{
    // With an empty pattern, a time shows as hh:mm:ss, a whole-day serial in the locale's short
    // date form, and text as itself.
    EXPECT_EQ(Format(TimeSerial(8, 30, 0), QString()), u"08:30:00");
    EXPECT_EQ(Format(DateSerial(2008, 3, 1), QString()), u"01.03.2008");
    EXPECT_EQ(Format(QStringLiteral("x"), QString()), u"x");
}
