// What the Wizz Air profile makes of a row: subject, category, whole day;
// table A in the whole export, table B in the period export.
#include "airlines/wzz/kalenderWIZ.h"
#include "calendar/AppointmentRules.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds a row dated 4 March 2013. Dep is also put into DepValue, so the profile sees the
// departure both as text and as a value. Off and On stay unset unless a time is given, and a time
// is read only in the "HH:mm" form.
CalendarRow row(const char* typeac, const char* dep = "", const char* off = nullptr, const char* on = nullptr)
{
    CalendarRow r;
    r.Datum = QDate(2013, 3, 4);
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    r.DepValue = basic::Variant(r.Dep);
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day"
QString plan(const CalendarRow& r, ExportPath path)
{
    // Plans the row for one export path, so each table entry can check the same row against table
    // A and table B.
    const AppointmentPlan p = PlanAppointment(airlines::wzz::KalenderWizProfile(), r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed"}.join(" | ");
}

} // namespace

// Both exports agree on every code except QFT, which is Office in the whole export and WZZ in the
// period export. QFTT is not affected by this. A SIM row without an aircraft type gets its length
// in the subject: 08:00 to 12:00 gives "SIM 04:00 hrs.". A Duty row carries its hours in Dep and
// becomes an all-day item.
TEST(KalenderWIZ, TablesAAndB)
{
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period;
    } cases[] = {
        {row("DH", "BUD", "06:00", "07:00"), "DH BUD | DeadHead | timed", "DH BUD | DeadHead | timed"},
        {row("A320 SIM", "", "08:00", "12:00"), "A320 SIM | Simulator | timed", "A320 SIM | Simulator | timed"},
        {row("SIM", "", "08:00", "12:00"), "SIM 04:00 hrs. | WZZ | timed", "SIM 04:00 hrs. | WZZ | timed"},
        {row("A321", "BUD", "06:00", "07:00"), "A321 BUD | Flight | timed", "A321 BUD | Flight | timed"},
        {row("RF", "", "08:00", "16:00"), "RF | Off | all-day", "RF | Off | all-day"},
        {row("OFF", "", "08:00", "16:00"), "OFF | Off | all-day", "OFF | Off | all-day"},
        {row("HP", "", "00:00", "00:00"), "HP | Holiday | all-day", "HP | Holiday | all-day"},
        {row("SBSP", "", "06:00", "14:00"), "SBSP | SBY | timed", "SBSP | SBY | timed"},
        {row("QFTT", "", "09:00", "12:00"), "QFTT | Office | timed", "QFTT | Office | timed"},
        {row("QFT", "", "09:00", "12:00"), "QFT | Office | timed", "QFT | WZZ | timed"},
        {row("CheckIn", "", "05:00", "05:00"), "CheckIn | CheckIn | timed", "CheckIn | CheckIn | timed"},
        {row("Duty", "09:30 hrs.", "00:00", "00:00"), "Duty 09:30 hrs. | Duty | all-day",
         "Duty 09:30 hrs. | Duty | all-day"},
        {row("SID", "", "08:00", "16:00"), "SID | WZZ | timed", "SID | WZZ | timed"},
    };
    for (const auto& c : cases) {
        // Names the failing case by its Typeac, because one loop checks all thirteen rows.
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period));
    }
    // This profile also asks for the logbook.
    EXPECT_TRUE(airlines::wzz::KalenderWizProfile().asksLogbook);
}
