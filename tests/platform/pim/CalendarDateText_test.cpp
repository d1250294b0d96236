/*
 * Checks the calendar's short dates in several locales. ShortDateText writes the locale's short
 * form with a four-digit year, and ParseShortDateText reads it back or returns an invalid QDate.
 * ShortDateLocale switches the locale for its scope.
 */
#include "CalendarTestSupport.h"

using namespace quillfare;

namespace {
struct DateCase {
    const char* locale;
    QDate date;
    const char* text;
};
} // namespace

TEST(CalendarShortDate, WritesTheLocalesShortFormWithAFourDigitYearAndReadsItBack)
{
    const DateCase cases[] = {
        {"de_DE", QDate(2008, 3, 1), "01.03.2008"},
        {"de_DE", QDate(2008, 12, 31), "31.12.2008"},
        {"en_US", QDate(2008, 3, 1), "3/1/2008"},
        {"en_US", QDate(2008, 3, 31), "3/31/2008"},
        {"en_GB", QDate(2008, 3, 1), "01/03/2008"},
    };
    for (const DateCase& c : cases) {
        test::ShortDateLocale locale(c.locale);
        EXPECT_EQ(pim::ShortDateText(c.date), QLatin1String(c.text)) << c.locale;
        EXPECT_EQ(pim::ParseShortDateText(QLatin1String(c.text)), c.date) << c.locale << " " << c.text;
    }
}

TEST(CalendarShortDate, ReadsShortDigitsButRefusesOtherForms)
{
    {
        test::ShortDateLocale locale("de_DE");
        // Single-digit day and month are read. A two-digit year, another locale's separators, a
        // date that does not exist, trailing text and an empty string all give an invalid QDate.
        EXPECT_EQ(pim::ParseShortDateText(QStringLiteral("1.3.2008")), QDate(2008, 3, 1));
        for (const char* bad : {"01.03.08", "3/1/2008", "31.02.2008", "", "01.03.2008x"})
            EXPECT_FALSE(pim::ParseShortDateText(QLatin1String(bad)).isValid()) << bad;
    }
    {
        test::ShortDateLocale locale("en_US");
        EXPECT_EQ(pim::ParseShortDateText(QStringLiteral("03/01/2008")), QDate(2008, 3, 1));
        // In en_US the month comes first, so 13/1/2008 names no month and is refused.
        for (const char* bad : {"3/1/08", "01.03.2008", "13/1/2008"})
            EXPECT_FALSE(pim::ParseShortDateText(QLatin1String(bad)).isValid()) << bad;
    }
}
