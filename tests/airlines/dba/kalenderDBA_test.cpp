// What the Deutsche BA profile makes of a row: its subject, category and
// all-day flag (the same in both paths), and its times under the local-time
// shift.
#include "airlines/dba/kalenderDBA.h"
#include "calendar/AppointmentRules.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds a roster row of 10 July 2008. Passing null for off or on leaves that time unset; the "OT"
// case uses this and expects an all-day appointment. DepValue is filled from Dep, so both fields
// carry the same station text.
CalendarRow row(const char* typeac, const char* off = nullptr, const char* on = nullptr, const char* dep = "",
                const char* dest = "", const char* al = "", const char* no = "", QDate day = {2008, 7, 10})
{
    CalendarRow r;
    r.Datum = day;
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Al = QString::fromLatin1(al);
    r.No = QString::fromLatin1(no);
    // Times are parsed as "HH:mm". Only the times given are set, so a missing time stays at the
    // field's default rather than becoming midnight.
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day"
QString plan(const CalendarRow& r, ExportPath path, bool shift = false)
{
    // No local-time shift by default, so subjects and categories are checked on the row's own
    // times. Every DBA appointment must have the location "DBA", whatever its row.
    const AppointmentPlan p = PlanAppointment(airlines::dba::KalenderDbaProfile(), r, path, shift);
    EXPECT_EQ(p.Location, QStringLiteral("DBA"));
    // Joining with " | " lets a whole outcome be compared as one string, e.g. "SB1 | SB | timed".
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed"}.join(" | ");
}

} // namespace

TEST(KalenderDBA, SubjectsAndCategories)
{
    // Each expected string must hold for both export paths. An FDZ subject keeps its Dep text when
    // that text is readable; otherwise the duration is rebuilt from the times, so 20:00 to 02:00
    // crosses midnight and gives "06:00 Std.". "SIM" alone gets its duration in the same way
    // (09:00 to 13:00 gives "04:00 Std."), while "B733 SIM" keeps its stations.
    const struct {
        CalendarRow row;
        const char* expected;
    } cases[] = {
        {row("B733", "06:00", "08:30", "TXL", "MUC", "DI", "4711"), "B733 TXL MUC DI 4711 | Flight | timed"},
        {row("FDZ", "05:15", "14:45", "09:30 Std."), "FDZ 09:30 Std. | DBA | timed"},
        {row("FDZ", "20:00", "02:00", "nonsense"), "FDZ 06:00 Std. | DBA | timed"},
        {row("fdz", "05:15", "14:45", "x"), "fdz x | DBA | timed"},
        {row("SIM", "09:00", "13:00", "FRA", "FRA"), "SIM 04:00 Std. | DBA | timed"},
        {row("B733 SIM", "09:00", "13:00", "TXL", "TXL"), "B733 SIM TXL TXL | Simulator | timed"},
        {row("DH", "06:10", "08:05", "TXL", "FRA", "C9", "4711"), "DH TXL FRA C9 4711 | DeadHead | timed"},
        {row("dh", "06:10", "08:05"), "dh | DBA | timed"},
        {row("SB1", "06:00", "14:00"), "SB1 | SB | timed"},
        {row("SBE", "06:00", "14:00"), "SBE | SBE | timed"},
        {row("URL", "00:00", "00:00"), "URL | Urlaub | all-day"},
        {row("UOFF", "00:00", "00:00"), "UOFF | Urlaub | all-day"},
        {row("XURL", "00:00", "00:00"), "XURL | DBA | all-day"},
        {row("AOFF", "00:00", "00:00"), "AOFF | Flight | all-day"},
        {row("CRM", "09:00", "12:00"), "CRM | Flight | timed"},
        {row("OT"), "OT | Off | all-day"},
        {row("ORG", "08:00", "16:00"), "ORG | Off | all-day"},
        {row("Stay", "00:00", "00:00", "SXF"), "Stay SXF | Stay | all-day"},
        {row("KR", "08:00", "16:00"), "KR | Krankheit | all-day"},
        {row("DGR", "08:00", "16:00"), "DGR | Büro | timed"},
        {row("MEET", "09:00", "12:30"), "MEET | DBA | timed"},
    };
    for (const auto& c : cases) {
        // Tags any failure with the row's type code, so the failing case is named in the output.
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.expected));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.expected));
    }
}

// Two hours in summer time; a start the shift carries past midnight lies on
// the next day in both paths, and the end is never before the start.
TEST(KalenderDBA, TheLocalTimeShiftInBothPaths)
{
    test::TestEnvironment env;
    env.setTimeZone("Europe/Vienna"); // 2008: 30 March to 26 October
    env.setToday(QDate(2008, 1, 15));
    // The shift adds two hours in summer. 06:00–08:00 becomes 08:00–10:00. 21:30–23:30 ends at
    // 01:30 on the 11th, not before its start. 22:30 becomes 00:30, which moves the start itself
    // to the 11th.
    const struct {
        const char* off;
        const char* on;
        const char* start;
        const char* end;
    } cases[] = {
        {"06:00", "08:00", "2008-07-10 08:00", "2008-07-10 10:00"},
        {"21:30", "23:30", "2008-07-10 23:30", "2008-07-11 01:30"},
        {"22:30", "23:50", "2008-07-11 00:30", "2008-07-11 01:50"},
    };
    for (const auto& c : cases) {
        for (const ExportPath path : {ExportPath::Whole, ExportPath::Period}) {
            const AppointmentPlan p =
                PlanAppointment(airlines::dba::KalenderDbaProfile(), row("B733", c.off, c.on), path, true);
            // Streaming the off time labels which case failed.
            EXPECT_EQ(p.Times.Start.toString("yyyy-MM-dd HH:mm"), c.start) << c.off;
            EXPECT_EQ(p.Times.End.toString("yyyy-MM-dd HH:mm"), c.end) << c.off;
        }
    }
}
