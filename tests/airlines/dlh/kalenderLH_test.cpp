// The Lufthansa (DLH, LCA) and Condor (CFG) exports: each row's appointment
// in the whole export and in the period export, for a user flying the A320
// (type 1) and the 737 (type 2).
#include "airlines/dlh/kalenderCFG.h"
#include "airlines/dlh/kalenderLH.h"
#include "calendar/AppointmentRules.h"
#include "settings/SettingsStore.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::calendar;
using airlines::dlh::KalenderCfgProfile;
using airlines::dlh::KalenderLhProfile;

namespace {

// Turns a missing time into nullopt, so Off and On stay unset for rows without times, as in the
// all-day remark case. Otherwise the text is parsed as "HH:mm".
std::optional<QTime> t(const char* hhmm)
{
    if (!hhmm)
        return std::nullopt;
    return QTime::fromString(QString::fromLatin1(hhmm), QStringLiteral("HH:mm"));
}

// By default a row has empty stations, no times and offDay 0. An offDay of -1 marks a check-in on
// the evening before the row's date.
struct Row {
    const char* typeac;
    const char* dep = "";
    const char* dest = "";
    const char* off = nullptr;
    const char* on = nullptr;
    int offDay = 0;
};

// What the appointment of a row of 3 May 2008 is in one export and path.
struct Case {
    const char* what;
    // A reference to one of the two profile objects. The expected location is read from this same
    // profile.
    const ExportProfile& profile;
    ExportPath path;
    Row row;
    const char* subject;
    const char* start;
    const char* end;
    bool allDay;
    const char* category;
};

class DlhExportTest : public ::testing::Test {
protected:
    // Fixes the zone and today's date so the results do not depend on the machine. It sets type 1
    // to A320 and type 2 to 737 and clears the third type. The destructor puts back the settings
    // saved when the fixture was built.
    DlhExportTest()
    {
        env.setTimeZone("Europe/Berlin");
        env.setToday(QDate(2008, 4, 20));
        settings::Setup().Text18 = "A320";
        settings::Setup().Text19 = "737";
        settings::Setup().Text20.clear();
        settings::Setup().chklcl = 1; // the switch is ticked: these exports never shift
    }
    ~DlhExportTest() override { settings::Setup() = saved; }

    void expect(std::initializer_list<Case> cases)
    {
        // Every case uses a row of 3 May 2008 with a fixed crew text, which must come back
        // unchanged as the appointment body.
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            CalendarRow r;
            r.Datum = QDate(2008, 5, 3);
            r.Typeac = QString::fromLatin1(c.row.typeac);
            r.Dep = QString::fromLatin1(c.row.dep);
            r.DepValue = basic::Variant(r.Dep);
            r.Dest = QString::fromLatin1(c.row.dest);
            r.Off = t(c.row.off);
            r.On = t(c.row.on);
            r.OffDay = c.row.offDay;
            r.Crew = QStringLiteral("Crew text");
            // The shift flag comes from the settings, where the ticked switch (chklcl = 1) is
            // meant to keep these exports from shifting times.
            const AppointmentPlan plan = PlanAppointment(c.profile, r, c.path, settings::Setup().LocalTimeShift());
            EXPECT_EQ(plan.Subject, QString::fromLatin1(c.subject));
            // The day is printed with the time, so an end that rolls past midnight, or a start
            // moved to the evening before, shows up.
            EXPECT_EQ(plan.Times.Start.toString("dd.MM. HH:mm"), QString::fromLatin1(c.start));
            EXPECT_EQ(plan.Times.End.toString("dd.MM. HH:mm"), QString::fromLatin1(c.end));
            EXPECT_EQ(plan.AllDayEvent, c.allDay);
            EXPECT_EQ(plan.Categories, QString::fromLatin1(c.category));
            EXPECT_EQ(plan.Location, c.profile.location);
            EXPECT_EQ(plan.Body, QStringLiteral("Crew text"));
        }
    }

    test::TestEnvironment env;
    settings::Store saved = settings::Setup();
};

// Short aliases keep the case tables to one line per case.
constexpr ExportPath W = ExportPath::Whole;
constexpr ExportPath P = ExportPath::Period;

} // namespace

TEST_F(DlhExportTest, TimesOfBothExports)
{
    const ExportProfile& lh = KalenderLhProfile();
    const ExportProfile& cfg = KalenderCfgProfile();
    const Row overnight{"A320", "FRA", "JFK", "22:30", "06:15"};
    const Row equal{"SB1", "FRA", "", "10:00", "10:00"};
    const Row remark{"REMARK!"};
    // offDay -1 moves the 23:30 check-in to 2 May, so the appointment runs from 02.05. 23:30 to
    // 03.05. 02:30.
    const Row dutyPeriod{"FDZ", "03:00 Std.", "", "23:30", "02:30", -1};
    // An end before its start lands on the next day. Equal start and end times last a full day
    // only in the LH whole export; the LH period export and CFG whole end at the start. A row
    // without times is all-day from 00:00.
    expect({
        {"LH overnight", lh, W, overnight, "A320 FRA JFK", "03.05. 22:30", "04.05. 06:15", false, "Flight"},
        {"CFG overnight, period", cfg, P, overnight, "A320 FRA JFK", "03.05. 22:30", "04.05. 06:15", false, "Flight"},
        {"LH whole: equal times last a day", lh, W, equal, "SB1 FRA", "03.05. 10:00", "04.05. 10:00", false, "LH"},
        {"LH period: equal times end at the start", lh, P, equal, "SB1 FRA", "03.05. 10:00", "03.05. 10:00", false, "LH"},
        {"CFG whole: equal times end at the start", cfg, W, equal, "SB1 FRA", "03.05. 10:00", "03.05. 10:00", false, "CFG"},
        {"a remark without times is all-day", lh, W, remark, "REMARK!", "03.05. 00:00", "03.05. 00:00", true, "LH"},
        {"... in the period export too", cfg, P, remark, "REMARK!", "03.05. 00:00", "03.05. 00:00", true, "CFG"},
        {"a check-in before midnight starts the evening before", lh, W, dutyPeriod, "FDZ 03:00 Std.", "02.05. 23:30",
         "03.05. 02:30", false, "LH"},
    });
}

TEST_F(DlhExportTest, CategoriesOfEachExportAndPath)
{
    const ExportProfile& lh = KalenderLhProfile();
    const ExportProfile& cfg = KalenderCfgProfile();
    const Row vm{"VM", "FRA", "", "08:00", "16:00"};
    const Row gdo{"GDO", "", "", "08:00", "16:00"};
    const Row leave{"URL", "", "", "08:00", "16:00"};
    const Row stay{"Stay", "JFK", "", "00:00", "00:00"};
    // The same row can change category with the profile and the path. VM is a day off only in the
    // LH whole export, and GDO only in the CFG period export. URL is all-day only in the LH whole
    // export. "A320 SIM" counts as a flight because A320 is type 1, while B744, a type the user
    // does not fly, falls back to the profile's own category.
    expect({
        {"VM is a day off in the LH whole export", lh, W, vm, "VM FRA", "03.05. 08:00", "03.05. 16:00", true, "Off"},
        {"... and nothing in its period export", lh, P, vm, "VM FRA", "03.05. 08:00", "03.05. 16:00", false, "LH"},
        {"... nor at Condor", cfg, W, vm, "VM FRA", "03.05. 08:00", "03.05. 16:00", false, "CFG"},
        {"GDO is a day off in the Condor period export", cfg, P, gdo, "GDO", "03.05. 08:00", "03.05. 16:00", true, "Off"},
        {"... only there", cfg, W, gdo, "GDO", "03.05. 08:00", "03.05. 16:00", false, "CFG"},
        {"leave is all-day in the LH whole export", lh, W, leave, "URL", "03.05. 08:00", "03.05. 16:00", true, "Urlaub"},
        {"... not in its period export", lh, P, leave, "URL", "03.05. 08:00", "03.05. 16:00", false, "Urlaub"},
        {"... never at Condor", cfg, W, leave, "URL", "03.05. 08:00", "03.05. 16:00", false, "Urlaub"},
        {"a stay", cfg, W, stay, "Stay JFK", "03.05. 00:00", "03.05. 00:00", true, "Stay"},
        {"type 2 with a blank", lh, W, {"737", "FRA", "MAD", "06:00", "09:00"}, "737 FRA MAD", "03.05. 06:00",
         "03.05. 09:00", false, "Flight"},
        {"a type the user does not fly", lh, W, {"B744", "FRA", "JFK", "10:00", "18:00"}, "B744 FRA JFK", "03.05. 10:00",
         "03.05. 18:00", false, "LH"},
        {"a simulator of the user's type is a flight", cfg, P, {"A320 SIM", "FRA", "", "08:00", "12:00"},
         "A320 SIM FRA", "03.05. 08:00", "03.05. 12:00", false, "Flight"},
        {"SIM first is a simulator", lh, W, {"SIM", "FRA", "", "08:00", "12:00"}, "SIM FRA", "03.05. 08:00",
         "03.05. 12:00", false, "Simulator"},
        {"DH", lh, P, {"DH", "FRA", "MUC", "08:00", "09:00"}, "DH FRA MUC", "03.05. 08:00", "03.05. 09:00", false,
         "DeadHead"},
        {"a ground duty", cfg, W, {"D2CRM", "FRA", "FRA", "08:00", "16:00"}, "D2CRM FRA FRA", "03.05. 08:00",
         "03.05. 16:00", false, "Duty"},
        {"sickness is all-day", lh, P, {"KR", "", "", "08:00", "16:00"}, "KR", "03.05. 08:00", "03.05. 16:00", true,
         "Krankheit"},
    });
}
