/*
 * Checks how summer time is found: a transition date from a month, weekday and week rule; a zone's
 * begin and end dates for a year; the global DstBegin and DstEnd that ComputeDstDates sets from
 * the test environment's zone and today; and IsSummerTimeDay for single days. TestEnvironment must
 * set the zone and today before these calls are made.
 */
#include "calendar/modSommerzeit.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::modSommerzeit;

TEST(DstTransitionDate, WindowsRules)
{
    // Each rule reads as month, weekday with 0 for Sunday, and week; week 5 yields the last such
    // weekday even when the month has only four, as March 2010 shows with the 28th.
    const TransitionRule lastSundayMarch{3, 0, 5}, lastSundayOctober{10, 0, 5};
    const TransitionRule secondSundayMarch{3, 0, 2}, firstSundayNovember{11, 0, 1};
    const struct {
        TransitionRule rule;
        int year;
        QDate expected;
    } cases[] = {
        {lastSundayMarch, 2010, QDate(2010, 3, 28)},
        {lastSundayOctober, 2010, QDate(2010, 10, 31)}, // the last day is itself a Sunday
        {lastSundayMarch, 2009, QDate(2009, 3, 29)},
        {lastSundayOctober, 2009, QDate(2009, 10, 25)},
        {secondSundayMarch, 2010, QDate(2010, 3, 14)},
        {firstSundayNovember, 2010, QDate(2010, 11, 7)},
        {{8, 1, 1}, 2010, QDate(2010, 8, 2)}, // first Monday, month starting on a Sunday
        {{3, 0, 0}, 2010, QDate(1899, 12, 30)}, // no summer time
    };
    // The streamed month and week name the failing rule in the test output.
    for (const auto& c : cases)
        EXPECT_EQ(DstTransitionDate(c.rule, c.year), c.expected) << c.rule.month << "/" << c.rule.week;
}

TEST(DstWindow, FromTheZonesOwnTransitions)
{
    const struct {
        const char* zone;
        int year;
        QDate begin, end;
    } cases[] = {
        {"Europe/Berlin", 2009, QDate(2009, 3, 29), QDate(2009, 10, 25)},
        {"Europe/Berlin", 2010, QDate(2010, 3, 28), QDate(2010, 10, 31)},
        {"America/New_York", 2010, QDate(2010, 3, 14), QDate(2010, 11, 7)},
        {"Asia/Dubai", 2010, QDate(2010, 12, 30), QDate(2010, 12, 30)},          // no summer time
        {"Australia/Sydney", 2010, QDate(2010, 10, 3), QDate(2010, 4, 4)},       // begins after it ends
        // Winter flagged as daylight time (negative DST): summer is still summer.
        {"Europe/Dublin", 2010, QDate(2010, 3, 28), QDate(2010, 10, 31)},
    };
    // For a zone without summer time, begin equals end on 30 December, so the window is empty;
    // Sydney's begin lies after its end, so the window wraps the year end.
    for (const auto& c : cases) {
        const DstWindow w = DstWindowFor(QTimeZone(c.zone), c.year);
        EXPECT_EQ(w.begin, c.begin) << c.zone << " " << c.year;
        EXPECT_EQ(w.end, c.end) << c.zone << " " << c.year;
    }
}

TEST(ComputeDstDates, UsesTheCurrentYearOfTheSystemZone)
{
    test::TestEnvironment env;
    env.setTimeZone("Europe/Berlin");
    env.setToday(QDate(2009, 12, 1));
    // ComputeDstDates takes the year from today, 2009 here, and must run again after the zone
    // changes, as it does below.
    ComputeDstDates();
    EXPECT_EQ(DstBegin, QDate(2009, 3, 29));
    EXPECT_EQ(DstEnd, QDate(2009, 10, 25));

    env.setTimeZone("Asia/Dubai");
    ComputeDstDates();
    EXPECT_EQ(DstBegin, QDate(2009, 12, 30));
    // The window is half-open, from DstBegin up to but not including DstEnd, so begin equal to end
    // holds no day at all.
    EXPECT_FALSE(DstBegin <= QDate(2009, 7, 1) && QDate(2009, 7, 1) < DstEnd);
}

TEST(IsSummerTimeDay, EachDayByItsOwnYearsRules)
{
    test::TestEnvironment env;
    env.setTimeZone("Europe/Berlin");
    env.setToday(QDate(2009, 12, 15));
    const struct {
        QDate day;
        bool summer;
    } cases[] = {
        {QDate(2010, 4, 15), true},   // next year's summer, though this year's window has ended
        {QDate(2010, 3, 28), true},   // the first summer day
        {QDate(2010, 3, 27), false},
        {QDate(2010, 10, 31), false}, // the day it ends is a winter day
        {QDate(2010, 10, 30), true},
        {QDate(2009, 12, 31), false},
        {QDate(2010, 1, 1), false},
    };
    // Each day uses its own year's window: 28 March 2010 counts as summer, while 31 October 2010
    // counts as winter.
    for (const auto& c : cases)
        EXPECT_EQ(IsSummerTimeDay(c.day), c.summer) << c.day.toString(Qt::ISODate).toStdString();

    // The wrapped window makes January summer and July winter.
    env.setTimeZone("Australia/Sydney");
    EXPECT_TRUE(IsSummerTimeDay(QDate(2010, 1, 15)));
    EXPECT_FALSE(IsSummerTimeDay(QDate(2010, 7, 15)));

    env.setTimeZone("Europe/Dublin"); // the winter offset is the one flagged daylight
    EXPECT_TRUE(IsSummerTimeDay(QDate(2010, 7, 15)));
    EXPECT_FALSE(IsSummerTimeDay(QDate(2010, 1, 15)));
    EXPECT_FALSE(IsSummerTimeDay(QDate(2010, 10, 31)));

    env.setTimeZone("Asia/Dubai");
    EXPECT_FALSE(IsSummerTimeDay(QDate(2010, 7, 15)));
}
