// What the BelAir profile makes of a row: its subject, category, all-day and
// free flags and body in each path.
#include "airlines/bhp/kalenderBEL.h"
#include "calendar/AppointmentRules.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Same as the Air Berlin helper but with the times before the stations, and the day fixed at 10
// July 2008.
CalendarRow row(const char* typeac, const char* off = nullptr, const char* on = nullptr, const char* dep = "",
                const char* dest = "", const char* al = "", const char* no = "")
{
    CalendarRow r;
    r.Datum = QDate(2008, 7, 10);
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    // Dep and DepValue hold the same text, so the profile reads one departure whichever it uses.
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Al = QString::fromLatin1(al);
    r.No = QString::fromLatin1(no);
    // A null pointer leaves the time at its default; AVLB, U and ABS are built this way and come
    // out all-day.
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day | free"
QString plan(const CalendarRow& r, ExportPath path)
{
    // The shift is always off here, so the times played no part in these cases beyond all-day
    // versus timed.
    const AppointmentPlan p = PlanAppointment(airlines::bhp::KalenderBelProfile(), r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed", p.BusyStatus ? "free" : "busy"}
        .join(" | ");
}

} // namespace

// Differences from the Air Berlin profile show up here. OFC is "Office" in Period, ABS is Urlaub
// in Period, and AOFF and SOFF fall to BHP in Period. Lower-case "off" falls to BHP in both paths,
// while "OFF" is Off.
TEST(KalenderBEL, SubjectsAndCategoriesOfBothPaths)
{
    // Each case pairs one row with its expected Whole and Period plan text.
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period;
    } cases[] = {
        {row("A319", "06:00", "08:30", "TXL", "PMI", "AB", "1234"), "A319 TXL PMI AB 1234 | Flight | timed | busy",
         "A319 TXL PMI AB 1234 | Flight | timed | busy"},
        {row("B738", "06:00", "08:30", "TXL", "PMI", "AB", "1234"), "B738 TXL PMI AB 1234 | Flight | timed | busy",
         "B738 TXL PMI AB 1234 | Flight | timed | busy"},
        {row("AOFF", "00:00", "00:00"), "AOFF  | Flight | all-day | busy", "AOFF | BHP | all-day | busy"},
        {row("BURO", "09:00", "17:00"), "BURO  | BURO | all-day | free", "BURO | Flight | timed | busy"},
        {row("AVLB"), "AVLB  | AVLB | all-day | busy", "AVLB | BHP | all-day | busy"},
        {row("OFF", "00:00", "00:00"), "OFF  | Off | all-day | free", "OFF | Off | all-day | busy"},
        {row("SOFF", "00:00", "00:00"), "SOFF  | Off | all-day | free", "SOFF | BHP | all-day | busy"},
        {row("CheckIn", "05:00", "05:00"), "CheckIn  | CheckIn | timed | busy", "CheckIn | Flight | timed | busy"},
        {row("CheckOut", "09:50", "09:50"), "CheckOut  | CheckOut | timed | busy", "CheckOut | Flight | timed | busy"},
        {row("CRM", "09:00", "12:00"), "CRM  | Buro | all-day | busy", "CRM | Flight | timed | busy"},
        {row("DH", "06:10", "08:05", "ZRH", "PMI", "C9", "4711"), "DH ZRH PMI C9 4711 | DeadHead | timed | busy",
         "DH ZRH PMI C9 4711 | DeadHead | timed | busy"},
        {row("DH4H", "06:00", "07:00", "TXL"), "DH4H TXL | Flight | timed | busy", "DH4H TXL | Flight | timed | busy"},
        {row("U"), "U  | Urlaub | all-day | busy", "U | Urlaub | all-day | busy"},
        {row("UX", "08:00", "16:00"), "UX  | BHP | timed | busy", "UX | BHP | timed | busy"},
        {row("ABS"), "ABS  | Flight | all-day | busy", "ABS | Urlaub | all-day | busy"},
        {row("ORG", "08:00", "16:00"), "ORG  | Off | all-day | busy", "ORG | Off | timed | busy"},
        {row("TRN", "08:00", "09:00"), "TRN  | Positioning | timed | busy", "TRN | BHP | timed | busy"},
        {row("SB2", "06:00", "14:00"), "SB2  | SB | timed | busy", "SB2 | SB | timed | busy"},
        {row("SBZ", "06:00", "14:00"), "SBZ  | SBZ | timed | busy", "SBZ | SBZ | timed | busy"},
        {row("OFC", "08:00", "16:00"), "OFC  | Buro | all-day | busy", "OFC | Office | timed | busy"},
        {row("SIM", "09:00", "13:00", "MUC", "MUC"), "SIM 04:00 Std. | BHP | timed | busy",
         "SIM 04:00 Std. | BHP | timed | busy"},
        {row("Stay", "00:00", "00:00", "SXF"), "Stay SXF | Stay | all-day | busy", "Stay SXF | Stay | all-day | busy"},
        {row("off", "00:00", "00:00"), "off  | BHP | all-day | busy", "off | BHP | all-day | busy"},
    };
    // The trace names the failing type, since the cases carry no label of their own.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period));
    }
}

// Only the Body is checked: the crew text, with a leading blank in Whole and without one in
// Period.
TEST(KalenderBEL, TheWholeExportAppendsTheCrewAfterABlankThePeriodExportWritesItAlone)
{
    CalendarRow r = row("A320", "06:00", "08:00");
    r.Crew = QStringLiteral("CP:MAYER Hans");
    EXPECT_EQ(PlanAppointment(airlines::bhp::KalenderBelProfile(), r, ExportPath::Whole, false).Body,
              QStringLiteral(" CP:MAYER Hans"));
    EXPECT_EQ(PlanAppointment(airlines::bhp::KalenderBelProfile(), r, ExportPath::Period, false).Body,
              QStringLiteral("CP:MAYER Hans"));
}

TEST(KalenderBEL, ACheckInStoredOnTheDayBeforeStartsTheEveningBefore)
{
    CalendarRow r = row("CheckIn", "23:30", "23:30");
    // OffDay -1 places the stored time on the day before the row's Datum.
    r.OffDay = -1;
    const AppointmentPlan p = PlanAppointment(airlines::bhp::KalenderBelProfile(), r, ExportPath::Whole, false);
    // The start moves to 9 July 23:30; the end equals the start because Off and On are both 23:30.
    EXPECT_EQ(p.Times.Start, QDateTime(QDate(2008, 7, 9), QTime(23, 30)));
    EXPECT_EQ(p.Times.End, p.Times.Start);
    // The roster day stays the row's own 10 July, although the appointment begins the evening
    // before.
    EXPECT_EQ(p.RosterDay, QDate(2008, 7, 10));
}
