/*
 * Checks the Basic-style date value of the platform layer. A Date holds a serial count of days
 * from 30 December 1899, with the fraction as the time of day. The tests run it through
 * conversions to and from QDate, QTime and QDateTime, through DateSerial, TimeSerial, DateAdd and
 * DateDiff with their carries and interval letters, and through text reading by IsDate and CDate,
 * which depends on the locale. Failures are checked as BasicError codes caught by errorOf. Tests
 * that switch the short-date locale derive from LocaleTest, so each of them ends with the locale
 * reset.
 */
#include "platform/basic/BasicError.h"
#include "platform/basic/BasicErrorOf.h"
#include "platform/basic/DateTime.h"

#include <gtest/gtest.h>

using namespace quillfare::basic;

namespace {
using quillfare::test::errorOf;

// Builds a local QDateTime from parts, with the time defaulting to midnight, so expected instants
// read as plain calendar values.
QDateTime at(int y, int m, int d, int h = 0, int min = 0, int s = 0)
{
    return QDateTime(QDate(y, m, d), QTime(h, min, s));
}

class LocaleTest : public ::testing::Test {
protected:
    // TearDown runs even after a failed expectation, so the German or American day order a test
    // sets never carries into the next test.
    void TearDown() override { resetShortDateLocale(); }
    void german() { setShortDateLocale(QLocale(QLocale::German, QLocale::Germany)); }
    void american() { setShortDateLocale(QLocale(QLocale::English, QLocale::UnitedStates)); }
};
} // namespace

TEST(DateValue, SerialsOfCalendarDays)
{
    // Day 0 is 30 December 1899 and 1 March 2008 is 39508 days later; the fraction .75 is 18:00,
    // which ToQDate drops and ToQTime keeps.
    EXPECT_EQ(ToDate(QDate(1899, 12, 30)).serial, 0.0);
    EXPECT_EQ(ToDate(QDate(2008, 3, 1)).serial, 39508.0);
    EXPECT_EQ(ToQDate(Date(39508.75)), QDate(2008, 3, 1));
    EXPECT_EQ(ToQTime(Date(39508.75)), QTime(18, 0));
    EXPECT_EQ(ToDate(QDate(2008, 3, 1), QTime(18, 0)), Date(39508.75));
    EXPECT_EQ(ToDate(QTime(6, 0)), Date(0.25));
}

TEST(DateValue, NegativeSerialsKeepTheirDayPart)
{
    // the whole part is the day, the fraction the time of that day
    EXPECT_EQ(ToQDateTime(Date(-0.25)), at(1899, 12, 30, 6));
    // -1.25 is day -1 (29 December) with fraction .25, so 06:00, not 28 December 18:00 as reading
    // it as a point on a number line would give.
    EXPECT_EQ(ToQDateTime(Date(-1.25)), at(1899, 12, 29, 6));
    EXPECT_EQ(ToQDateTime(Date(-1.5)), at(1899, 12, 29, 12));
    // The other way round, 23:30 on 29 December is day -1 with fraction 23.5/24, stored as -(1 +
    // 0.979...), so the serial moves away from zero as the time grows.
    EXPECT_EQ(ToDate(at(1899, 12, 29, 23, 30)).serial, -1.0 - 23.5 / 24.0);
    // Subtracting 60 minutes from 00:30 on day 0 crosses into the negative range and must land on
    // that same serial.
    EXPECT_EQ(ToDate(at(1899, 12, 29, 23, 30)), DateAdd(QStringLiteral("n"), -60, TimeSerial(0, 30, 0)));
    EXPECT_EQ(ToQDateTime(Date(1.5)), at(1899, 12, 31, 12));
}

TEST(DateValue, TimeLineRoundTrips)
{
    // Each instant, including ones a second around day 0, a leap day and a time in 2038, must
    // survive conversion to a serial and back, and also the detour through whole seconds.
    for (const QDateTime& dt : {at(1899, 12, 29, 23, 59, 59), at(1899, 12, 30), at(1899, 12, 28, 0, 0, 1),
                                at(2008, 2, 29, 23, 59, 59), at(2038, 1, 19, 3, 14, 8)}) {
        EXPECT_EQ(ToQDateTime(ToDate(dt)), dt) << qPrintable(dt.toString());
        EXPECT_EQ(ToQDateTime(FromSeconds(ToSeconds(ToDate(dt)))), dt);
    }
    // less than half a second before midnight is midnight of the next day
    EXPECT_EQ(ToQDateTime(Date(0.9999999)), at(1899, 12, 31));
}

TEST(DateValue, DateSerialCarries)
{
    const struct {
        int y, m, d;
        QDate expected;
    } cases[] = {
        {2008, 2, 30, QDate(2008, 3, 1)},  {2008, 4, 31, QDate(2008, 5, 1)},  {2007, 2, 29, QDate(2007, 3, 1)},
        {2008, 0, 15, QDate(2007, 12, 15)}, {2008, 13, 1, QDate(2009, 1, 1)}, {2008, 3, 0, QDate(2008, 2, 29)},
        {2008, -1, 1, QDate(2007, 11, 1)},  {2008, 1, 62, QDate(2008, 3, 2)}, {8, 1, 3, QDate(2008, 1, 3)},
        {99, 12, 31, QDate(2099, 12, 31)},
    };
    // Out-of-range parts carry. For example, 30 February 2008 is 1 March, month 0 is December of
    // the year before, month -1 is November, and day 0 is the last day of the previous month.
    // Years 8 and 99 are read as 2008 and 2099.
    for (const auto& c : cases)
        EXPECT_EQ(ToQDate(DateSerial(c.y, c.m, c.d)), c.expected) << c.y << '-' << c.m << '-' << c.d;
    EXPECT_EQ(DateSerial(2008, 3, 1).serial, 39508.0);
    // Years outside the accepted range do not carry: 10000 and -5 both raise InvalidProcedureCall.
    EXPECT_EQ(errorOf([] { DateSerial(10000, 1, 1); }), BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { DateSerial(-5, 1, 1); }), BasicError::InvalidProcedureCall);
}

TEST(DateValue, TimeSerialCarries)
{
    // 75 minutes carry into the hour, so 8:75 is 9:15.
    EXPECT_EQ(TimeSerial(8, 75, 0), ToDate(QTime(9, 15)));
    // 24 hours is exactly one whole day, serial 1.0, not 00:00 of day 0.
    EXPECT_EQ(TimeSerial(24, 0, 0), Date(1.0));
    EXPECT_EQ(TimeSerial(0, 0, 0), Date(0.0));
    EXPECT_EQ(ToQDateTime(TimeSerial(25, 30, 0)), at(1899, 12, 31, 1, 30));
    // Negative minutes reach back before day 0: -30 minutes is 23:30 on 29 December.
    EXPECT_EQ(ToQDateTime(TimeSerial(0, -30, 0)), at(1899, 12, 29, 23, 30));
    // 3600 seconds carry into one hour, so 7:00 plus 3600 s is 08:00.
    EXPECT_EQ(ToQDateTime(TimeSerial(7, 0, 3600)), at(1899, 12, 30, 8));
}

TEST(DateValue, DateAddMovesAlongTheTimeLine)
{
    const Date jan31 = ToDate(at(2008, 1, 31, 10, 0));
    // Adding months clamps the day to the target month's length. 31 January plus one month in leap
    // year 2008 is 29 February, and minus two months is 30 November. The time of day is kept.
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("m"), 1, jan31)), at(2008, 2, 29, 10));
    // The interval letter is read without regard to case: M acts as m.
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("M"), -2, jan31)), at(2007, 11, 30, 10));
    // A year after 29 February 2008 clamps to 28 February 2009; a quarter is three months, so 31
    // January becomes 30 April.
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("yyyy"), 1, ToDate(at(2008, 2, 29)))), at(2009, 2, 28));
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("q"), 1, jan31)), at(2008, 4, 30, 10));
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("d"), 1, jan31)), at(2008, 2, 1, 10));
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("ww"), -1, jan31)), at(2008, 1, 24, 10));
    // Hour and minute intervals cross midnight: 22:00 plus 2 hours is serial 1.0, and 23:00 on 1
    // March plus 90 minutes is 00:30 on 2 March.
    EXPECT_EQ(DateAdd(QStringLiteral("h"), 2, TimeSerial(22, 0, 0)), Date(1.0));
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("n"), 90, ToDate(at(2008, 3, 1, 23, 0)))), at(2008, 3, 2, 0, 30));
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("n"), -60, ToDate(at(2008, 3, 1, 0, 30)))), at(2008, 2, 29, 23, 30));
    EXPECT_EQ(ToQDateTime(DateAdd(QStringLiteral("s"), 59, TimeSerial(8, 0, 1))), at(1899, 12, 30, 8, 1));
    // Each of these raises InvalidProcedureCall: an unknown interval letter, a result year beyond
    // the range, a month count too large for the calendar, and a start serial of 1e300.
    EXPECT_EQ(errorOf([&] { DateAdd(QStringLiteral("x"), 1, jan31); }), BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { DateAdd(QStringLiteral("yyyy"), 9000, DateSerial(2008, 1, 1)); }),
              BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { DateAdd(QStringLiteral("m"), 1'000'000'000, DateSerial(2008, 1, 1)); }),
              BasicError::InvalidProcedureCall);
    EXPECT_EQ(errorOf([] { DateAdd(QStringLiteral("d"), 1, Date(1e300)); }), BasicError::InvalidProcedureCall);
}

TEST(DateValue, DateDiffCountsBoundaries)
{
    const Date a = ToDate(at(2008, 2, 28, 23, 0));
    const Date b = ToDate(at(2008, 3, 1, 1, 0));
    // Days count midnights crossed, not time elapsed: 23:00 on 28 February to 01:00 on 1 March
    // 2008 crosses two midnights though only 26 hours pass; reversing the order negates the count.
    EXPECT_EQ(DateDiff(QStringLiteral("d"), a, b), 2);
    EXPECT_EQ(DateDiff(QStringLiteral("d"), b, a), -2);
    EXPECT_EQ(DateDiff(QStringLiteral("h"), a, b), 26);
    // 22:00 on day 0 to 02:00 on day 1 is 240 minutes.
    EXPECT_EQ(DateDiff(QStringLiteral("n"), TimeSerial(22, 0, 0), Date(1.0 + TimeSerial(2, 0, 0).serial)), 240);
    EXPECT_EQ(DateDiff(QStringLiteral("s"), TimeSerial(0, 0, 0), TimeSerial(0, 1, 1)), 61);
    // Months, years and quarters also count boundaries: 31 December to 1 January is one month and
    // one year, and 31 March to 1 April is one quarter.
    EXPECT_EQ(DateDiff(QStringLiteral("m"), DateSerial(2007, 12, 31), DateSerial(2008, 1, 1)), 1);
    EXPECT_EQ(DateDiff(QStringLiteral("yyyy"), DateSerial(2007, 12, 31), DateSerial(2008, 1, 1)), 1);
    EXPECT_EQ(DateDiff(QStringLiteral("q"), DateSerial(2008, 3, 31), DateSerial(2008, 4, 1)), 1);
    // 1 Mar 2008 is a Saturday
    EXPECT_EQ(DateDiff(QStringLiteral("ww"), DateSerial(2008, 3, 1), DateSerial(2008, 3, 2)), 1);
    // ww counts Sundays passed with the default first day: Saturday to Sunday is 1, while Sunday 2
    // March to Saturday 8 March passes none.
    EXPECT_EQ(DateDiff(QStringLiteral("ww"), DateSerial(2008, 3, 2), DateSerial(2008, 3, 8)), 0);
    // w counts whole seven-day spans, so 1 to 14 March (13 days) is 1.
    EXPECT_EQ(DateDiff(QStringLiteral("w"), DateSerial(2008, 3, 1), DateSerial(2008, 3, 14)), 1);
    // a check-in on the evening before day 0 lies one midnight before it
    EXPECT_EQ(DateDiff(QStringLiteral("d"), DateAdd(QStringLiteral("n"), -60, TimeSerial(0, 30, 0)), Date(0.0)), 1);
}

TEST(DateValue, PartsOfADate)
{
    const Date d = ToDate(at(2008, 3, 1, 8, 5, 9));
    EXPECT_EQ(Weekday(d), 7); // Saturday
    // With vbMonday, Saturday becomes 6. Sunday 2 March is 1 by default, and Monday 3 March is 1
    // with vbMonday.
    EXPECT_EQ(Weekday(d, vbMonday), 6);
    EXPECT_EQ(Weekday(DateSerial(2008, 3, 2)), 1);
    EXPECT_EQ(Weekday(DateSerial(2008, 3, 3), vbMonday), 1);
    EXPECT_EQ(Year(d), 2008);
    EXPECT_EQ(Month(d), 3);
    EXPECT_EQ(Day(d), 1);
    EXPECT_EQ(Hour(d), 8);
    EXPECT_EQ(Minute(d), 5);
    EXPECT_EQ(Second(d), 9);
    // Serial 1.0 is midnight at the start of 31 December 1899, so Day is 31 and Hour is 0.
    EXPECT_EQ(Day(TimeSerial(24, 0, 0)), 31);
    EXPECT_EQ(Hour(TimeSerial(24, 0, 0)), 0);
}

TEST_F(LocaleTest, ShortDateFormHasAFourDigitYear)
{
    german();
    // The German form pads day and month to two digits and the American form does not; both keep
    // four year digits.
    EXPECT_EQ(ShortDateFormat(QDate(2008, 3, 1)), u"01.03.2008");
    american();
    EXPECT_EQ(ShortDateFormat(QDate(2008, 3, 1)), u"3/1/2008");
    EXPECT_EQ(ShortDateFormat(QDate(2012, 11, 25)), u"11/25/2012");
}

TEST_F(LocaleTest, TextsThatAreDates)
{
    german();
    const struct {
        const char* text;
        QDateTime expected; // invalid: no date
    } cases[] = {
        {"01.03.2008", at(2008, 3, 1)},
        {"1.3.08", at(2008, 3, 1)},
        {" 01.03.2008 ", at(2008, 3, 1)},
        {"01/03/2008", at(2008, 3, 1)},
        {"2008-03-01", at(2008, 3, 1)},
        {"01.03.2008 08:30", at(2008, 3, 1, 8, 30)},
        {"01.03.2008  23:59:59", at(2008, 3, 1, 23, 59, 59)},
        {"08:30", at(1899, 12, 30, 8, 30)},
        {"8:05:09", at(1899, 12, 30, 8, 5, 9)},
        {"11:59 PM", at(1899, 12, 30, 23, 59)},
        {"12:00 AM", at(1899, 12, 30, 0, 0)},
        {"12:15pm", at(1899, 12, 30, 12, 15)},
        {"24:00", {}},
        {"23:60", {}},
        {"13:00 PM", {}},
        {"31.02.2008", {}},
        {"01.13.2008", {}},
        {"1.3.208", {}},
        {"", {}},
        {"   ", {}},
        {"Mon", {}},
        {"0830", {}},
        {"09:15 Std.", {}},
        {"01.03.2008 08:30 x", {}},
    };
    // For each text, IsDate must agree with whether a date is expected, and CDate either gives
    // that instant or raises TypeMismatch. A time alone lands on day 0 and the two-digit year 08
    // reads as 2008. Impossible times or dates, a leap-day overflow and trailing text are no
    // dates.
    for (const auto& c : cases) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(IsDate(text), c.expected.isValid()) << '"' << c.text << '"';
        if (c.expected.isValid())
            EXPECT_EQ(ToQDateTime(CDate(text)), c.expected) << '"' << c.text << '"';
        else
            EXPECT_EQ(errorOf([&] { CDate(text); }), BasicError::TypeMismatch) << '"' << c.text << '"';
    }
}

TEST_F(LocaleTest, DayAndMonthOrderFollowTheLocale)
{
    american();
    // In the American locale 3/1 is month then day, so 1 March; 25/11/2012 has no month 25 and is
    // no date.
    EXPECT_EQ(ToQDate(CDate(QStringLiteral("3/1/2008"))), QDate(2008, 3, 1));
    EXPECT_EQ(ToQDateTime(CDate(QStringLiteral("03/01/2008 11:59 PM"))), at(2008, 3, 1, 23, 59));
    EXPECT_FALSE(IsDate(QStringLiteral("25/11/2012")));
    german();
    // In German the same text is day then month, so 3 January.
    EXPECT_EQ(ToQDate(CDate(QStringLiteral("3/1/2008"))), QDate(2008, 1, 3));
}

TEST_F(LocaleTest, ShortDateFormReadsBack)
{
    // In both locales, a ShortDateFormat text with a time appended must read back to the same date
    // and time.
    for (bool de : {true, false}) {
        de ? german() : american();
        for (const QDate& d : {QDate(2008, 3, 1), QDate(2012, 12, 31), QDate(2030, 1, 9)}) {
            const QString text = ShortDateFormat(d) + QStringLiteral(" 23:59");
            EXPECT_EQ(ToQDateTime(CDate(text)), QDateTime(d, QTime(23, 59))) << qPrintable(text);
        }
    }
}

TEST_F(LocaleTest, ConversionsOfOtherValues)
{
    german();
    // CDate takes a number as a serial unchanged and passes a Date through. An integer and an
    // empty Variant are no dates for IsDate, and CDate of an empty Variant raises InvalidUseOfNull
    // rather than TypeMismatch.
    EXPECT_EQ(CDate(39508.5), Date(39508.5));
    EXPECT_EQ(CDate(DateSerial(2008, 3, 1)), DateSerial(2008, 3, 1));
    EXPECT_FALSE(IsDate(5));
    EXPECT_FALSE(IsDate(Variant()));
    EXPECT_TRUE(IsDate(DateSerial(2008, 3, 1)));
    EXPECT_EQ(errorOf([] { CDate(Variant()); }), BasicError::InvalidUseOfNull);
    // DateValue keeps only the day part and TimeValue only the fraction: a time-only text gives
    // day 0, and 39508.75 splits into 39508 and 0.75.
    EXPECT_EQ(DateValue(QStringLiteral("01.03.2008 08:30")), DateSerial(2008, 3, 1));
    EXPECT_EQ(DateValue(QStringLiteral("08:30")), Date(0.0));
    EXPECT_EQ(DateValue(Date(39508.75)), Date(39508.0));
    EXPECT_EQ(TimeValue(QStringLiteral("01.03.2008 08:30")), TimeSerial(8, 30, 0));
    EXPECT_EQ(TimeValue(Date(39508.75)), Date(0.75));
    // 8h30 is no time text, so TimeValue raises TypeMismatch.
    EXPECT_EQ(errorOf([] { TimeValue(QStringLiteral("8h30")); }), BasicError::TypeMismatch);
}
