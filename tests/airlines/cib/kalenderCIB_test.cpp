// The Condor Berlin calendar export: its row selection, duration subjects and
// category table in both paths, and the local-time shift of a leg over
// midnight. What every export does is tested once, on the engine.
#include "airlines/cib/kalenderCIB.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

#include <algorithm>

using namespace quillfare;
using namespace quillfare::calendar;
using test::DutyRow;

namespace {

// A Condor Berlin May 2008 as the reader leaves it: a day row, a row with a
// station but no Typeac and one whose Typeac begins with H, none of them
// exported; day codes and a stay without times; simulator rows of both
// forms; leave and ground duties; the duty list's rows; a leg over midnight.
std::vector<DutyRow> mayRoster()
{
    return {
        {QDate(2008, 5, 1), nullptr},
        {QDate(2008, 5, 1), "Off", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2008, 5, 1), nullptr, nullptr, "PMI"},
        {QDate(2008, 5, 1), "hotel", nullptr, "PMI"},
        {QDate(2008, 5, 2), "A320 SIMU12CK", "FRA", "FRA", nullptr, nullptr, "08:00", "12:00", "ABC"},
        {QDate(2008, 5, 2), "320 SIM", "FRA", "FRA", nullptr, nullptr, "13:00", "17:00"},
        {QDate(2008, 5, 3), "ABS", nullptr, nullptr, nullptr, nullptr, "08:00", "16:00", "ABC"},
        {QDate(2008, 5, 4), "CFIT", "FRA", "FRA", nullptr, nullptr, "09:00", "12:00"},
        {QDate(2008, 5, 4), "BUS", "FRA", "MUC", nullptr, nullptr, "13:00", "14:00"},
        {QDate(2008, 5, 5), "FDZ", nullptr, nullptr, nullptr, nullptr, "06:00", "08:15", "ABC"},
        {QDate(2008, 5, 5), "TSP", nullptr, nullptr, nullptr, nullptr, "09:00", "10:30", "ABC"},
        {QDate(2008, 5, 6), "FLD", nullptr, nullptr, nullptr, nullptr, "05:00", "14:00", "ABC"},
        {QDate(2008, 5, 6), "CRM", "FRA", "FRA", "", "12", "15:00", "16:00", "ABC"},
        {QDate(2008, 5, 7), "Stay", nullptr, "PMI", nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2008, 5, 10), "320", "TXL", "PMI", "DE", "4402", "23:30", "05:00", "CP X"},
    };
}

// The question names the first and last dates of the filled roster's rows, 1 May to 10 May; the
// scripted message box only answers a question with this text.
const QString kQuestionMay =
    QStringLiteral("Möchten Sie den Dienstplan vom 01.05.2008 bis 10.05.2008 nach Outlook übertragen?");

// Each test starts from the May roster above, filled once by the constructor, so a test that
// exports twice reuses the same rows and the same calendar.
class KalenderCib : public test::ExportWorld {
protected:
    KalenderCib() { fill(mayRoster()); }

    // Yes to the question selects the whole export; only the success message is expected after it.
    ExportOutcome exportWhole()
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, kQuestionMay).expectMessage(QStringLiteral("erfolgreich"));
        return airlines::cib::kalenderCIB();
    }

    // No to the question leads to the period dialog, which is confirmed unchanged; the success
    // message then names the roster's whole span.
    ExportOutcome exportPeriod()
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, kQuestionMay);
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Confirmed; });
        ui.expectMessage(QStringLiteral("erfolgreich vom 01.05.2008 bis 10.05.2008"));
        return airlines::cib::kalenderCIB();
    }
};

} // namespace

TEST_F(KalenderCib, BothPathsWriteTheSameItems)
{
    // Columns: subject | start | end | timed or all-day | category | location | crew | roster day.
    // The day row, the station-only row and the "hotel" row give no item. All-day items end on the
    // next day. FDZ 06:00–08:15 is written as "FDZ 02:15 Std.". A subject with no category entry,
    // such as "320 SIM" or the leg, takes the location CIB as its category. The leg from 23:30 to
    // 05:00 ends on 11 May.
    const std::vector<QString> expected = {
        "Off | 2008-05-01 | 2008-05-02 | all-day | Off | CIB | ABC | 2008-05-01",
        "A320 SIMU12CK FRA FRA | 2008-05-02 08:00 | 2008-05-02 12:00 | timed | Simulator | CIB | ABC | 2008-05-02",
        "320 SIM FRA FRA | 2008-05-02 13:00 | 2008-05-02 17:00 | timed | CIB | CIB |  | 2008-05-02",
        "ABS | 2008-05-03 08:00 | 2008-05-03 16:00 | timed | Urlaub | CIB | ABC | 2008-05-03",
        "CFIT FRA FRA | 2008-05-04 09:00 | 2008-05-04 12:00 | timed | Flight | CIB |  | 2008-05-04",
        "BUS FRA MUC | 2008-05-04 13:00 | 2008-05-04 14:00 | timed | Flight | CIB |  | 2008-05-04",
        "FDZ 02:15 Std. | 2008-05-05 06:00 | 2008-05-05 08:15 | timed | CIB | CIB | ABC | 2008-05-05",
        "TSP 01:30 Std. | 2008-05-05 09:00 | 2008-05-05 10:30 | timed | Transport | CIB | ABC | 2008-05-05",
        "FLD | 2008-05-06 05:00 | 2008-05-06 14:00 | timed | CIB | CIB | ABC | 2008-05-06",
        "CRM FRA FRA  12 | 2008-05-06 15:00 | 2008-05-06 16:00 | timed | Büro | CIB | ABC | 2008-05-06",
        "Stay  PMI | 2008-05-07 | 2008-05-08 | all-day | Stay | CIB | ABC | 2008-05-07",
        "320 TXL PMI DE 4402 | 2008-05-10 23:30 | 2008-05-11 05:00 | timed | CIB | CIB | CP X | 2008-05-10",
    };
    // The whole export runs first on an empty calendar.
    EXPECT_EQ(exportWhole().end, ExportEnd::Exported);
    EXPECT_EQ(calendarLines(), expected);
    // The period export replaces them with the same items.
    EXPECT_EQ(exportPeriod().end, ExportEnd::Exported);
    EXPECT_EQ(calendarLines(), expected);
}

TEST_F(KalenderCib, TheShiftCarriesALateStartIntoTheNextDayInBothPaths)
{
    // With the shift on, the leg's 23:30 start moves two hours to 01:30 on 11 May and its end to
    // 07:00. The roster day stays 10 May.
    settings::Setup().chklcl = 1;
    const QString leg = "320 TXL PMI DE 4402 | 2008-05-11 01:30 | 2008-05-11 07:00 | timed | CIB | CIB | CP X | 2008-05-10";
    // Both exports write into one calendar, the period run after the whole one. A count of exactly
    // one shows that the second run replaced the shifted leg rather than adding another.
    for (const bool period : {false, true}) {
        SCOPED_TRACE(period ? "period export" : "whole export");
        EXPECT_EQ(period ? exportPeriod().end : exportWhole().end, ExportEnd::Exported);
        const std::vector<QString> lines = calendarLines();
        EXPECT_EQ(std::count(lines.begin(), lines.end(), leg), 1);
    }
}

// Checks the category tables directly, without any export. Each expected text is the entry's
// category, with ", all-day" added when its steps include AllDay. A subject that matches no entry
// expects the profile's location.
TEST(KalenderCibCategories, SubjectBySubject)
{
    struct Case {
        const char* subject;
        const char* category;
    } cases[] = {
        {"DH TXL PMI DE 4402", "DeadHead"},
        {"A320 SIMU12CK FRA FRA", "Simulator"},
        {"320 SIM FRA FRA", "CIB"},
        {"SIM 04:00 Std.", "CIB"},
        {"SIMCBT CGN", "CIB"},
        {"A320 TXL PMI DE 4402", "Flight"},
        {"A", "Flight"},
        {"B737 TXL PMI", "Flight"},
        {"CBT FRA FRA", "Flight"},
        {"320 TXL PMI DE 4402", "CIB"},
        {"ABS", "Urlaub"},
        {"ASI FRA FRA", "Büro"},
        {"AID FRA FRA", "Büro"},
        {"CRM FRA FRA", "Büro"},
        {"Off", "Off, all-day"},
        {"GDO", "Off, all-day"},
        {"Stay  PMI", "Stay, all-day"},
        {"DTY", "Duty"},
        {"LIM FRA MUC", "Limousine"},
        {"TSP 01:00 Std.", "Transport"},
        {"SBL TXL TXL", "Stbylong"},
        {"SBS TXL TXL", "Stbyshort"},
        {"SBY", "CIB"},
        {"URL", "Urlaub"},
        {"SU", "Urlaub"},
        {"UUR", "Urlaub"},
        {"OFM", "Urlaub"},
        {"URB", "Urlaub"},
        {"U", "CIB"},
        {"KR", "Krankheit, all-day"},
        {"MED", "Medical"},
        {"KUR", "Kur, all-day"},
        {"PVA FRA FRA", "Büro"},
        {"SECURITY FRA FRA", "Büro"},
        {"YAC", "Büro"},
        {"OFU FRA FRA", "CIB"},
        {"R+S FRA FRA", "CIB"},
        {"S", "CIB"},
    };
    const ExportProfile& p = airlines::cib::KalenderCibProfile();
    // The whole-export and period-export tables must give the same category for every subject in
    // the list.
    for (const CategoryTable* table : {&p.wholeCategories, &p.periodCategories}) {
        for (const Case& c : cases) {
            const CategoryEntry* e = MatchCategory(*table, QString::fromUtf8(c.subject), QString());
            // Without a matching entry the category falls back to the location, as in the exported
            // items, e.g. "SBY", "U" and "S" give CIB.
            QString category = p.location;
            if (e) {
                const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
                category = e->category + (allDay ? QStringLiteral(", all-day") : QString());
            }
            EXPECT_EQ(category, QString::fromUtf8(c.category)) << c.subject;
        }
    }
}
