// What the Luxair profile makes of a row: its subject and category in each
// path.
#include "airlines/lux/kalenderLUX.h"
#include "calendar/AppointmentRules.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds a row dated 25 January 2008. Departure, destination and the 06:00/07:00 times have
// defaults, so most cases give only the type. A case passes "00:00" twice where it wants a row
// with no span.
CalendarRow row(const char* typeac, const char* dep = "", const char* dest = "", const char* off = "06:00",
                const char* on = "07:00")
{
    CalendarRow r;
    r.Datum = QDate(2008, 1, 25);
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    // Kept equal to the departure text, so the two departure fields of a case never disagree.
    r.DepValue = basic::Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day"
QString plan(const CalendarRow& r, ExportPath path)
{
    const AppointmentPlan p = PlanAppointment(airlines::lux::KalenderLuxProfile(), r, path, false);
    // Joining the three fields gives one string per path, so a failure shows subject, category and
    // all-day flag together.
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed"}.join(" | ");
}

} // namespace

TEST(KalenderLUX, SubjectsAndCategories)
{
    // Durations in a subject come from Off and On. SIM 08:00 to 12:00 reads "04:00 Std.", and TSP
    // 23:00 to 01:00 wraps past midnight to "02:00 Std.". FDZ instead shows its departure text,
    // "09:15 Std.", not its five minutes.
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period; // nullptr: as the whole export
    } cases[] = {
        // "E" is a flight only in the whole export, "C" only in the period export.
        {row("E145", "LUX", "FRA"), "E145 LUX FRA | Flight | timed", "E145 LUX FRA | LUX | timed"},
        {row("EM"), "EM | Flight | timed", "EM | Büro | timed"},
        {row("CRM"), "CRM | Büro | timed", "CRM | Flight | timed"},
        {row("EBL", "LUX", "LUX"), "EBL LUX LUX | Flight | timed", "EBL LUX LUX | LUX | timed"},
        {row("B737", "LUX", "FRA"), "B737 LUX FRA | Flight | timed", nullptr},
        {row("DH", "LUX", "FRA"), "DH LUX FRA | DeadHead | timed", nullptr},
        {row("E145 SIM", "LUX"), "E145 SIM LUX | Simulator | timed", nullptr},
        {row("SIM", "", "", "08:00", "12:00"), "SIM 04:00 Std. | LUX | timed", nullptr},
        {row("TSP", "", "", "23:00", "01:00"), "TSP 02:00 Std. | Transport | timed", nullptr},
        {row("FDZ", "09:15 Std.", "", "05:00", "05:05"), "FDZ 09:15 Std. | LUX | timed", nullptr},
        {row("OFF-R", "", "", "00:00", "00:00"), "OFF-R | Off | all-day", nullptr},
        {row("GDO"), "GDO | Off | all-day", nullptr},
        {row("Stay", "H1", "FRA", "00:00", "00:00"), "Stay H1 FRA | Stay | all-day", nullptr},
        {row("SBS", "LUX", "LUX"), "SBS LUX LUX | Stbyshort | timed", nullptr},
        {row("SBL", "LUX", "LUX"), "SBL LUX LUX | Stbylong | timed", nullptr},
        {row("U"), "U | Urlaub | all-day", nullptr},
        {row("UU"), "UU | LUX | timed", nullptr},
        {row("UUR"), "UUR | Urlaub | all-day", nullptr},
        {row("KR"), "KR | Krankheit | all-day", nullptr},
        {row("KUR"), "KUR | Kur | all-day", nullptr},
        {row("MED"), "MED | Medical | timed", nullptr},
        {row("LIM", "FRA"), "LIM FRA | Limousine | timed", nullptr},
        {row("PV"), "PV | Büro | timed", nullptr},
        {row("SIMCBT", "LUX"), "SIMCBT LUX | LUX | timed", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole);
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        // A null period expectation falls back to the whole one, so most cases state a single
        // string for both paths.
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period ? c.period : c.whole));
    }
}
