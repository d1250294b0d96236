// What the Air Berlin profile makes of a row: its subject in each path, its
// times, and the category tables of the whole and the period export.
#include "airlines/ber/kalenderAIB.h"
#include "calendar/AppointmentRules.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds the row that the Air Berlin profile is planned from. Only the type is required: the
// stations, carrier and number default to empty text, and the day defaults to 10 July 2008.
CalendarRow row(const char* typeac, const char* dep = "", const char* dest = "", const char* al = "",
                const char* no = "", const char* off = nullptr, const char* on = nullptr, QDate day = {2008, 7, 10})
{
    CalendarRow r;
    r.Datum = day;
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    // DepValue carries the same text as Dep, so profile code that reads either one sees the same
    // departure.
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Al = QString::fromLatin1(al);
    r.No = QString::fromLatin1(no);
    // A null pointer leaves Off, and below it On, at its default-constructed QTime; rows such as
    // AVLB or U are built this way and come out all-day.
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day | free"
QString plan(const CalendarRow& r, ExportPath path, bool shift = false)
{
    // No shift in the Whole and Period table; the summer-time test passes true. A true BusyStatus
    // is printed as "free", a false one as "busy".
    const AppointmentPlan p = PlanAppointment(airlines::ber::KalenderAibProfile(), r, path, shift);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed", p.BusyStatus ? "free" : "busy"}
        .join(" | ");
}

// One row and the full plan text expected from each export path, so every case checks both paths
// against the same input.
struct CategoryCase {
    CalendarRow row;
    const char* whole;
    const char* period;
};

} // namespace

TEST(KalenderAIB, SubjectsAndCategoriesOfBothPaths)
{
    // The paths join the subject differently. Whole drops an empty departure but leaves a trailing
    // blank after a bare code ("OFF  "). Period keeps the double blank ("A320  PMI") but writes a
    // bare code alone. Case matters: "CheckIn" gets its own category in Whole, "Checkin" falls to
    // BER. For FDZ the duration comes from the times and not from Dep: 22:00 to 02:00 across
    // midnight gives "04:00 Std.", and the "08:00 Std." in Dep is not used.
    const CategoryCase cases[] = {
        {row("A320", "TXL", "PMI", "AB", "1234", "06:00", "08:30"), "A320 TXL PMI AB 1234 | Flight | timed | busy",
         "A320 TXL PMI AB 1234 | Flight | timed | busy"},
        {row("A320", "", "PMI", "AB", "1234", "06:00", "08:30"), "A320 PMI AB 1234 | Flight | timed | busy",
         "A320  PMI AB 1234 | Flight | timed | busy"},
        {row("DH4", "TXL", "MUC", "", "", "06:00", "07:00"), "DH4 TXL MUC | DeadHead | timed | busy",
         "DH4 TXL MUC | DeadHead | timed | busy"},
        {row("DH4H", "TXL", "MUC", "", "", "06:00", "07:00"), "DH4H TXL MUC | Flight | timed | busy",
         "DH4H TXL MUC | Flight | timed | busy"},
        {row("A320 SIM", "", "", "", "", "08:00", "12:00"), "A320 SIM  | Simulator | timed | busy",
         "A320 SIM | Simulator | timed | busy"},
        {row("SIM", "", "", "", "", "08:00", "12:00"), "SIM 04:00 Std. | BER | timed | busy",
         "SIM 04:00 Std. | BER | timed | busy"},
        {row("FDZ", "08:00 Std.", "", "", "", "22:00", "02:00"), "FDZ 04:00 Std. | BER | timed | busy",
         "FDZ 04:00 Std. | BER | timed | busy"},
        {row("OFF", "", "", "", "", "00:00", "00:00"), "OFF  | Off | all-day | free", "OFF | Off | all-day | busy"},
        {row("UOFF", "", "", "", "", "00:00", "00:00"), "UOFF  | Off | all-day | free", "UOFF | BER | all-day | busy"},
        {row("ARMY", "", ""), "ARMY  | Off | all-day | free", "ARMY | Flight | all-day | busy"},
        {row("BURO", "", "", "", "", "09:00", "17:00"), "BURO  | BURO | all-day | free", "BURO | Flight | timed | busy"},
        {row("AVLB"), "AVLB  | AVLB | all-day | busy", "AVLB | Flight | all-day | busy"},
        {row("ABS"), "ABS  | Flight | all-day | busy", "ABS | Flight | all-day | busy"},
        {row("CheckIn", "", "", "", "", "05:00", "05:00"), "CheckIn  | CheckIn | timed | busy",
         "CheckIn | Flight | timed | busy"},
        {row("Checkin", "", "", "", "", "05:00", "05:00"), "Checkin  | BER | timed | busy",
         "Checkin | Flight | timed | busy"},
        {row("SB1", "", "", "", "", "06:00", "14:00"), "SB1  | SB | timed | busy", "SB1 | SB | timed | busy"},
        {row("SBL", "", "", "", "", "06:00", "14:00"), "SBL  | SBL | timed | busy", "SBL | SBL | timed | busy"},
        {row("ORG"), "ORG  | Off | all-day | busy", "ORG | Off | all-day | busy"},
        {row("ORG", "", "", "", "", "08:00", "16:00"), "ORG  | Off | all-day | busy", "ORG | Off | timed | busy"},
        {row("OFC", "", "", "", "", "08:00", "16:00"), "OFC  | Buro | all-day | busy", "OFC | Büro | timed | busy"},
        {row("U"), "U  | Urlaub | all-day | busy", "U | Urlaub | all-day | busy"},
        {row("UX", "", "", "", "", "08:00", "16:00"), "UX  | BER | timed | busy", "UX | BER | timed | busy"},
        {row("73G", "TXL", "PMI"), "73G TXL PMI | BER | all-day | busy", "73G TXL PMI | BER | all-day | busy"},
        {row("Stay", "SXF", "", "", "", "00:00", "00:00"), "Stay SXF | Stay | all-day | busy",
         "Stay SXF | Stay | all-day | busy"},
        {row("", "TXL", "PMI"), " TXL PMI | BER | all-day | busy", "TXL PMI | BER | all-day | busy"},
    };
    // The trace labels a failing expectation with the row's type, because the case array itself
    // has no names.
    for (const CategoryCase& c : cases) {
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period));
    }
}

// Two hours from the first summer-time day up to, not including, the day
// it ends; whole days stay whole and unshifted.
TEST(KalenderAIB, TheLocalTimeShiftAtTheSummerTimeBounds)
{
    // The environment fixes the time zone and today's date, so the shift depends only on each
    // case's day and not on when the test runs.
    test::TestEnvironment env;
    env.setTimeZone("Europe/Vienna"); // 2008: 30 March to 26 October
    env.setToday(QDate(2008, 1, 15));
    // off and on are the stored times; start and end are the appointment times expected after the
    // shift, written as "yyyy-MM-dd HH:mm".
    struct Case {
        QDate day;
        const char* typeac;
        const char* off;
        const char* on;
        const char* start;
        const char* end;
    } cases[] = {
        {{2008, 3, 29}, "A320", "05:00", "08:00", "2008-03-29 06:00", "2008-03-29 09:00"},
        {{2008, 3, 30}, "A320", "05:00", "08:00", "2008-03-30 07:00", "2008-03-30 10:00"},
        {{2008, 10, 25}, "A320", "20:00", "22:00", "2008-10-25 22:00", "2008-10-26 00:00"},
        {{2008, 10, 26}, "A320", "05:00", "08:00", "2008-10-26 06:00", "2008-10-26 09:00"},
        {{2008, 7, 10}, "OFF", "00:00", "00:00", "2008-07-10 00:00", "2008-07-10 00:00"},
    };
    // Worked shifts: on 29 March 05:00 becomes 06:00 (one hour); on 30 March 05:00 becomes 07:00
    // (two). On 25 October 22:00 rolls over to 00:00 on the 26th. On the 26th itself the shift is
    // back to one hour, 05:00 to 06:00.
    for (const Case& c : cases) {
        // The second argument asks for the local-time shift. The OFF case shows that an all-day
        // row keeps its midnight bounds anyway.
        const AppointmentTimes t = TimesFor(row(c.typeac, "", "", "", "", c.off, c.on, c.day), true);
        EXPECT_EQ(t.Start.toString("yyyy-MM-dd HH:mm"), c.start) << c.day.toString().toStdString();
        EXPECT_EQ(t.End.toString("yyyy-MM-dd HH:mm"), c.end) << c.day.toString().toStdString();
    }
    // Planning with the shift on still gives the same all-day, free OFF that the unshifted Whole
    // table expects.
    EXPECT_EQ(plan(row("OFF", "", "", "", "", "00:00", "00:00"), ExportPath::Whole, true),
              "OFF  | Off | all-day | free");
}
