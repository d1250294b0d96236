// What the European Air Transport profile makes of a row: subject, category,
// whole day, body; one table serves both paths.
#include "airlines/bcs/kalenderBCS.h"
#include "calendar/AppointmentRules.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

// Builds one row dated 4 March 2013. Off and On stay unset unless a time is given, and the
// stations are never filled.
CalendarRow row(const char* typeac, const char* al = "", const char* off = nullptr, const char* on = nullptr,
                const char* crew = "")
{
    CalendarRow r;
    r.Datum = QDate(2013, 3, 4);
    r.Typeac = QString::fromLatin1(typeac);
    // DepValue mirrors Dep, which this helper never sets.
    r.DepValue = basic::Variant(r.Dep);
    r.Al = QString::fromLatin1(al);
    r.Crew = QString::fromLatin1(crew);
    // Times must be given as "HH:mm", the format the parse uses.
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day | body"
QString plan(const CalendarRow& r, ExportPath path)
{
    // Plans the appointment from the profile alone, so only the row and the path decide the
    // result.
    const AppointmentPlan p = PlanAppointment(airlines::bcs::KalenderBcsProfile(), r, path, false);
    // An empty body leaves the trailing "| " seen in every expectation.
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed", p.Body}.join(" | ");
}

} // namespace

TEST(KalenderBCS, OneCategoryTableForBothPaths)
{
    // A plain "SIM" gets its duration in the subject: 08:00 to 12:00 gives "04:00 hrs.", and FDZ
    // 05:00 to 13:30 gives "08:30 hrs.". With a type the subject is "A320 SIM   REC", and the body
    // is the crew text when there is one, else the carrier. A300 is a Flight and B757 falls back
    // to BCS. Matching is case-sensitive ("Off", "Sid" fall back). A zero-length row at midnight,
    // such as "Off" or "Duty", is all-day even under the BCS fallback.
    const struct {
        CalendarRow row;
        const char* planned;
    } cases[] = {
        {row("DH", "", "06:00", "07:00"), "DH | DeadHead | timed | "},
        {row("A320 SIM", "REC", "08:00", "12:00"), "A320 SIM   REC | Simulator | timed | REC"},
        {row("A320 SIM", "REC", "08:00", "12:00", "CP:MAYER"), "A320 SIM   REC | Simulator | timed | CP:MAYER"},
        {row("SIM", "REC", "08:00", "12:00"), "SIM 04:00 hrs. | BCS | timed | "},
        {row("A300", "QY", "06:00", "07:00"), "A300   QY | Flight | timed | "},
        {row("B757", "QY", "06:00", "07:00"), "B757   QY | BCS | timed | "},
        {row("OFF", "", "08:00", "16:00"), "OFF | Off | all-day | "},
        {row("RF", "", "08:00", "16:00"), "RF | Off | all-day | "},
        {row("Off", "", "00:00", "00:00"), "Off | BCS | all-day | "},
        {row("SID", "", "08:00", "16:00"), "SID | Inactivity | all-day | "},
        {row("Sid", "", "08:00", "16:00"), "Sid | BCS | timed | "},
        {row("VT", "", "08:00", "16:00"), "VT | Holiday | all-day | "},
        {row("HP", "", "08:00", "16:00"), "HP | BCS | timed | "},
        {row("XL", "", "06:00", "14:00"), "XL | Reserve | timed | "},
        {row("NX", "", "06:00", "14:00"), "NX | Reserve | timed | "},
        {row("S6A", "", "06:00", "14:00"), "S6A | SBY | timed | "},
        {row("SAA", "", "06:00", "14:00"), "SAA | SBY | timed | "},
        {row("SBSP", "", "06:00", "14:00"), "SBSP | BCS | timed | "},
        {row("SEP1", "", "09:00", "17:00"), "SEP1 | Training | timed | "},
        {row("SEP", "", "09:00", "17:00"), "SEP | BCS | timed | "},
        {row("CheckIn", "", "05:00", "05:00"), "CheckIn | CheckIn | timed | "},
        {row("Duty", "", "00:00", "00:00"), "Duty | BCS | all-day | "},
        {row("QFT", "", "09:00", "12:00"), "QFT | BCS | timed | "},
        {row("FDZ", "", "05:00", "13:30"), "FDZ 08:30 hrs. | BCS | timed | "},
    };
    // The same expected plan must come from both export paths.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.planned));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.planned));
    }
}
