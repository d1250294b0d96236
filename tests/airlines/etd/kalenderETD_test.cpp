// The Etihad export: subjects and categories of both paths, and the bodies
// that table Airportdata gives the whole export.
#include "airlines/etd/kalenderETD.h"
#include "calendar/AppointmentRules.h"
#include "settings/SettingsStore.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;
using basic::Variant;
using test::DutyRow;

namespace {

// A row of 10 July 2008; Off and On keep their default, invalid times when null is passed, and Dep
// is copied into DepValue as well.
CalendarRow row(const char* typeac, const char* off = nullptr, const char* on = nullptr, const char* dep = "",
                const char* dest = "")
{
    CalendarRow r;
    r.Datum = QDate(2008, 7, 10);
    r.Typeac = QString::fromLatin1(typeac);
    r.Dep = QString::fromLatin1(dep);
    r.DepValue = Variant(r.Dep);
    r.Dest = QString::fromLatin1(dest);
    if (off)
        r.Off = QTime::fromString(QString::fromLatin1(off), "HH:mm");
    if (on)
        r.On = QTime::fromString(QString::fromLatin1(on), "HH:mm");
    return r;
}

// "subject | category | all-day or timed"
QString plan(const CalendarRow& r, ExportPath path)
{
    const AppointmentPlan p = PlanAppointment(airlines::etd::KalenderEtdProfile(), r, path, false);
    return QStringList{p.Subject, p.Categories, p.AllDayEvent ? "all-day" : "timed"}.join(" | ");
}

} // namespace

TEST(KalenderETD, SubjectsAndCategoriesOfBothPaths)
{
    // Hours run from Off to On and are shown as "hrs.": FDT over midnight, 22:00 to 06:00, gives
    // 08:00 on the whole export only, and FDZ's 07:00 shows on the period export only. AVLB and
    // ORG are all-day on the whole export but timed on the period one; OFF and U are all-day even
    // with times, UX matches no U rule, Duty shows its Dep text, and DH adds both stations.
    const struct {
        CalendarRow row;
        const char* whole;
        const char* period;
    } cases[] = {
        {row("FDT", "22:00", "06:00"), "FDT 08:00 hrs. | ETD | timed", "FDT | ETD | timed"},
        {row("FDZ", "07:00", "14:00"), "FDZ | ETD | timed", "FDZ 07:00 hrs. | ETD | timed"},
        {row("SIM", "09:00", "13:00", "AUH", "AUH"), "SIM 04:00 hrs. | ETD | timed", "SIM 04:00 hrs. | ETD | timed"},
        {row("TSP", "09:00", "10:00"), "TSP 01:00 hrs. | ETD | timed", "TSP 01:00 hrs. | ETD | timed"},
        {row("AVLB", "08:00", "16:00"), "AVLB | AVAIL | all-day", "AVLB | Flight | timed"},
        {row("ORG", "08:00", "16:00"), "ORG | Off | all-day", "ORG | Off | timed"},
        {row("OT"), "OT | OFF | all-day", "OT | OFF | all-day"},
        {row("OFF", "08:00", "16:00"), "OFF | Off | all-day", "OFF | Off | all-day"},
        {row("U", "08:00", "09:00"), "U | Urlaub | all-day", "U | Urlaub | all-day"},
        {row("UX", "08:00", "09:00"), "UX | ETD | timed", "UX | ETD | timed"},
        {row("MED", "09:00", "10:00"), "MED | Medical | timed", "MED | Medical | timed"},
        {row("CheckIn", "06:00", "06:00"), "CheckIn | Flight | timed", "CheckIn | Flight | timed"},
        {row("Duty", "00:00", "00:00", "09:45 hrs."), "Duty 09:45 hrs. | ETD | all-day",
         "Duty 09:45 hrs. | ETD | all-day"},
        {row("SBY", "08:00", "20:00"), "SBY | SB | timed", "SBY | SB | timed"},
        {row("PER", "09:00", "10:00"), "PER | Büro | timed", "PER | Büro | timed"},
        {row("DH", "09:00", "10:00", "AUH", "BKK"), "DH AUH BKK | DeadHead | timed", "DH AUH BKK | DeadHead | timed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row.Typeac.toStdString());
        EXPECT_EQ(plan(c.row, ExportPath::Whole), QString::fromUtf8(c.whole));
        EXPECT_EQ(plan(c.row, ExportPath::Period), QString::fromUtf8(c.period));
    }
}

class KalenderEtd : public test::ExportWorld {};

TEST_F(KalenderEtd, FlightDutiesCarryThePickupBeforeTheCrewAndAStayKeepsItsHotel)
{
    // Vienna in July: summer time, so ST counts (1.6 hours: two whole ones).
    addAirport("ZRH", 1.6, 1, 45);
    addAirport("PMI", 2, 1, 30);
    addAirport("NEG", 2, 1, -10);
    // Worked pick-ups: the first FDT starts at 22:00 and the stay after it names ZRH, so 22:00
    // plus two hours less 45 minutes gives 23:15; the TSP at 09:00 is followed by the DH from PMI,
    // so 09:00 plus two hours less 30 minutes gives 10:30.
    fill({
        {QDate(2008, 7, 10), "FDT", nullptr, nullptr, nullptr, nullptr, "22:00", "06:00", "CP ONE"},
        {QDate(2008, 7, 11), "Stay", "ZRH", nullptr, nullptr, nullptr, nullptr, nullptr, "Hotel Baur"},
        {QDate(2008, 7, 11), "A320", "PMI", "TXL", "EY", "4711", "06:00", "08:00"},
        {QDate(2008, 7, 11), "TSP", nullptr, nullptr, nullptr, nullptr, "09:00", "10:00"},
        {QDate(2008, 7, 12), "DH", "PMI", "ZRH", nullptr, nullptr, "07:00", "09:00"},
        {QDate(2008, 7, 12), "FDT", nullptr, nullptr, nullptr, nullptr, "10:00", "12:00", "CP THREE"},
        {QDate(2008, 7, 13), "A320", "NEG", "PMI", "EY", "4712", "06:00", "07:00"},
        {QDate(2008, 7, 13), "TSP", nullptr, nullptr, nullptr, nullptr, "08:00", "09:00", "CP FOUR"},
    });
    test::ScriptedUserInterface ui;
    // The range question is answered Yes, and the closing message must name the same days, 10 to
    // 13 July 2008.
    ui.answerMsgBox(mb::vbYes, QStringLiteral("vom 10.07.2008 bis 13.07.2008"))
        .expectMessage(QStringLiteral("erfolgreich vom 10.07.2008 bis 13.07.2008"));
    EXPECT_EQ(airlines::etd::kalenderETD().end, ExportEnd::Exported);

    // The next row's departure names the airport: the stay's (ZRH) for the
    // first duty, PMI for the transport, whose row has no crew (the pick-up
    // alone, without " LCL"); a negative travel time gives no pick-up, and
    // the last row has no next one: the crew alone.
    const std::vector<QString> expected = {
        "FDT 08:00 hrs. | 2008-07-10 22:00 | 2008-07-11 06:00 | timed | ETD | ETD | "
        "Pickup Hotel (ST):10.07.2008 23:15:00 LCL\r\nCP ONE | 2008-07-10",
        "Stay ZRH | 2008-07-11 | 2008-07-12 | all-day | Stay | ETD | Hotel Baur | 2008-07-11",
        "A320 PMI TXL EY 4711 | 2008-07-11 06:00 | 2008-07-11 08:00 | timed | Flight | ETD |  | 2008-07-11",
        "TSP 01:00 hrs. | 2008-07-11 09:00 | 2008-07-11 10:00 | timed | ETD | ETD | "
        "Pickup Hotel (ST):11.07.2008 10:30:00 | 2008-07-11",
        "DH PMI ZRH | 2008-07-12 07:00 | 2008-07-12 09:00 | timed | DeadHead | ETD |  | 2008-07-12",
        "FDT 02:00 hrs. | 2008-07-12 10:00 | 2008-07-12 12:00 | timed | ETD | ETD | CP THREE | 2008-07-12",
        "A320 NEG PMI EY 4712 | 2008-07-13 06:00 | 2008-07-13 07:00 | timed | Flight | ETD |  | 2008-07-13",
        "TSP 01:00 hrs. | 2008-07-13 08:00 | 2008-07-13 09:00 | timed | ETD | ETD | CP FOUR | 2008-07-13",
    };
    EXPECT_EQ(calendarLines(), expected);
    // After the export, ZRH's hotel is the stay's crew text.
    EXPECT_EQ(hotelOf("ZRH"), Variant(QStringLiteral("Hotel Baur")));
}

TEST_F(KalenderEtd, WithTheLocalTimeShiftThePickupCountsBackFromTheShiftedStart)
{
    // Two hours on a summer day, one on a winter day: the start moves, and
    // the pick-up with it (ZRH: 45 minutes to the airport).
    addAirport("ZRH", 2, 1, 45);
    fill({
        {QDate(2008, 7, 10), "FDT", nullptr, nullptr, nullptr, nullptr, "08:00", "14:00", "CP ONE"},
        {QDate(2008, 7, 10), "A320", "ZRH", "AUH", "EY", "4711", "09:00", "13:00"},
        {QDate(2009, 1, 15), "FDT", nullptr, nullptr, nullptr, nullptr, "08:00", "14:00", "CP TWO"},
        {QDate(2009, 1, 15), "A320", "ZRH", "AUH", "EY", "4713", "09:00", "13:00"},
    });
    // With chklcl set, the start itself moves by the shift and the pick-up adds the shift again:
    // 08:00 in July becomes 10:00, and 10:00 plus two hours less 45 minutes gives 11:15; in
    // January 08:00 becomes 09:00 and the pick-up 09:15, marked WT. The flights move too, 09:00 to
    // 11:00 and to 10:00.
    settings::Setup().chklcl = 1;
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, QStringLiteral("vom 10.07.2008 bis 15.01.2009"))
        .expectMessage(QStringLiteral("erfolgreich vom 10.07.2008 bis 15.01.2009"));
    EXPECT_EQ(airlines::etd::kalenderETD().end, ExportEnd::Exported);
    const std::vector<QString> expected = {
        "FDT 06:00 hrs. | 2008-07-10 10:00 | 2008-07-10 16:00 | timed | ETD | ETD | "
        "Pickup Hotel (ST):10.07.2008 11:15:00 LCL\r\nCP ONE | 2008-07-10",
        "A320 ZRH AUH EY 4711 | 2008-07-10 11:00 | 2008-07-10 15:00 | timed | Flight | ETD |  | 2008-07-10",
        "FDT 06:00 hrs. | 2009-01-15 09:00 | 2009-01-15 15:00 | timed | ETD | ETD | "
        "Pickup Hotel (WT):15.01.2009 09:15:00 LCL\r\nCP TWO | 2009-01-15",
        "A320 ZRH AUH EY 4713 | 2009-01-15 10:00 | 2009-01-15 14:00 | timed | Flight | ETD |  | 2009-01-15",
    };
    EXPECT_EQ(calendarLines(), expected);
}
