// The Germanwings calendar export: its rows queries, subjects, categories and
// trace file on a Germanwings roster. What every export does is tested once,
// on the engine.
#include "airlines/Airlines.h"
#include "airlines/gwi/kalender4U.h"
#include "platform/dialogs/FormNames.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestFiles.h"

#include <algorithm>

using namespace quillfare;
using namespace quillfare::calendar;
using test::DutyRow;

namespace {

// A Germanwings March 2008 as the reader leaves it: a day row, which is not
// exported; a duty-list row; a flight stored twice, the same in every column;
// the standby item and a standby of its own; the FT43 duty ("AB SIM") and a
// simulator check; day codes and a stay without times; a flight over
// midnight on the last day.
std::vector<DutyRow> marchRoster()
{
    // Columns follow the subjects below, e.g. "31", "CGN", "TXL", "4U", "123" become "31 CGN TXL
    // 4U 123". The last value is the crew. The final row has none and exports an empty crew
    // column.
    return {
        {QDate(2008, 3, 1), nullptr},
        {QDate(2008, 3, 1), "Off", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2008, 3, 2), "FLD", nullptr, nullptr, nullptr, nullptr, "05:30", "14:30", "ABC"},
        {QDate(2008, 3, 2), "31", "CGN", "TXL", "4U", "123", "06:00", "07:15", "CP X"},
        {QDate(2008, 3, 2), "31", "CGN", "TXL", "4U", "123", "06:00", "07:15", "CP X"},
        {QDate(2008, 3, 2), "DH", "TXL", "CGN", "LH", "7", "16:00", "17:00", "CP X"},
        {QDate(2008, 3, 3), "SBS", "CGN", "CGN", nullptr, nullptr, "05:00", "13:00", "ABC"},
        {QDate(2008, 3, 3), "STBY_EARL", "CGN", nullptr, nullptr, nullptr, "05:30", "13:00", "ABC"},
        {QDate(2008, 3, 4), "AB SIM", "FRA", "", nullptr, nullptr, "08:00", "12:00", "ABC"},
        {QDate(2008, 3, 4), "A320 SIM 1 CK", "CGN", nullptr, nullptr, nullptr, "09:00", "12:30", "ABC"},
        {QDate(2008, 3, 5), "SIM", nullptr, nullptr, nullptr, nullptr, "08:00", "12:00", "ABC"},
        {QDate(2008, 3, 6), "U", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2008, 3, 7), "Stay", nullptr, "CGN", nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2008, 3, 31), "32", "FRA", "CGN", "LH", "12", "23:30", "00:45"},
    };
}

// Yes to this question runs the whole export; No leads to the period form.
const QString kQuestionMarch =
    QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen?");

class Kalender4U : public test::ExportWorld {
protected:
    // Every test in this fixture starts with the March roster in the database.
    Kalender4U() { fill(marchRoster()); }
};

} // namespace

TEST_F(Kalender4U, TheWholeExportWritesDistinctRowsWithDurationsAndItsCategories)
{
    // A failure line left by an earlier run, which the export must clear.
    test::writeFile(env.programFile("ErrorDienstplan.txt"), "1an old failure\n2\n");
    test::ScriptedUserInterface ui;
    // Yes picks the whole export; the final message need only contain "erfolgreich".
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(QStringLiteral("erfolgreich"));
    const ExportOutcome outcome = airlines::gwi::kalender4U();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // The flight stored twice appears once. Timed duty-list rows get their length in the subject,
    // e.g. FLD 05:30 to 14:30 gives "09:00 Std.". All-day items end the next day. The 23:30 flight
    // ends 2008-04-01 00:45.
    const std::vector<QString> expected = {
        "Off | 2008-03-01 | 2008-03-02 | all-day | Off | 4U | ABC | 2008-03-01",
        "FLD 09:00 Std. | 2008-03-02 05:30 | 2008-03-02 14:30 | timed | 4U | 4U | ABC | 2008-03-02",
        "31 CGN TXL 4U 123 | 2008-03-02 06:00 | 2008-03-02 07:15 | timed | 4U | 4U | CP X | 2008-03-02",
        "DH TXL CGN LH 7 | 2008-03-02 16:00 | 2008-03-02 17:00 | timed | DeadHead | 4U | CP X | 2008-03-02",
        "SBS CGN CGN | 2008-03-03 05:00 | 2008-03-03 13:00 | timed | 4U | 4U | ABC | 2008-03-03",
        "STBY_EARL CGN | 2008-03-03 05:30 | 2008-03-03 13:00 | timed | SBY_EARL | 4U | ABC | 2008-03-03",
        "AB SIM FRA | 2008-03-04 08:00 | 2008-03-04 12:00 | timed | Flight | 4U | ABC | 2008-03-04",
        "A320 SIM 1 CK CGN | 2008-03-04 09:00 | 2008-03-04 12:30 | timed | Simulator | 4U | ABC | 2008-03-04",
        "SIM 04:00 Std. | 2008-03-05 08:00 | 2008-03-05 12:00 | timed | 4U | 4U | ABC | 2008-03-05",
        "U | 2008-03-06 | 2008-03-07 | all-day | Urlaub | 4U | ABC | 2008-03-06",
        "Stay  CGN | 2008-03-07 | 2008-03-08 | all-day | Stay | 4U | ABC | 2008-03-07",
        "32 FRA CGN LH 12 | 2008-03-31 23:30 | 2008-04-01 00:45 | timed | 4U | 4U |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
    // The old line is gone, so the file is rewritten rather than appended to.
    EXPECT_EQ(test::readFile(env.programFile("ErrorDienstplan.txt")), "1\n2\n")
        << "emptied, then the two lines of a run without a failure";
}

// No to the question, then a confirmed period form, gives the period export.
TEST_F(Kalender4U, ThePeriodExportTakesEveryRowWithoutDurationsAndWithItsOwnCategories)
{
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbNo, kQuestionMarch);
    // Setting DialogResultFlag inside the form's answer is how the period form reports that it was
    // confirmed.
    ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Confirmed; });
    ui.expectMessage(QStringLiteral("erfolgreich vom 01.03.2008 bis 31.03.2008"));
    EXPECT_EQ(airlines::gwi::kalender4U().end, ExportEnd::Exported);
    // Unlike the whole export, both copies of flight 123 are kept and FLD and SIM carry no
    // duration. The period table sets SBS to Stbyshort and leaves STBY_EARL, AB SIM and the
    // simulator check at "4U".
    const std::vector<QString> expected = {
        "Off | 2008-03-01 | 2008-03-02 | all-day | Off | 4U | ABC | 2008-03-01",
        "FLD | 2008-03-02 05:30 | 2008-03-02 14:30 | timed | 4U | 4U | ABC | 2008-03-02",
        "31 CGN TXL 4U 123 | 2008-03-02 06:00 | 2008-03-02 07:15 | timed | 4U | 4U | CP X | 2008-03-02",
        "31 CGN TXL 4U 123 | 2008-03-02 06:00 | 2008-03-02 07:15 | timed | 4U | 4U | CP X | 2008-03-02",
        "DH TXL CGN LH 7 | 2008-03-02 16:00 | 2008-03-02 17:00 | timed | DeadHead | 4U | CP X | 2008-03-02",
        "SBS CGN CGN | 2008-03-03 05:00 | 2008-03-03 13:00 | timed | Stbyshort | 4U | ABC | 2008-03-03",
        "STBY_EARL CGN | 2008-03-03 05:30 | 2008-03-03 13:00 | timed | 4U | 4U | ABC | 2008-03-03",
        "AB SIM FRA | 2008-03-04 08:00 | 2008-03-04 12:00 | timed | 4U | 4U | ABC | 2008-03-04",
        "A320 SIM 1 CK CGN | 2008-03-04 09:00 | 2008-03-04 12:30 | timed | 4U | 4U | ABC | 2008-03-04",
        "SIM | 2008-03-05 08:00 | 2008-03-05 12:00 | timed | 4U | 4U | ABC | 2008-03-05",
        "U | 2008-03-06 | 2008-03-07 | all-day | Urlaub | 4U | ABC | 2008-03-06",
        "Stay  CGN | 2008-03-07 | 2008-03-08 | all-day | Stay | 4U | ABC | 2008-03-07",
        "32 FRA CGN LH 12 | 2008-03-31 23:30 | 2008-04-01 00:45 | timed | 4U | 4U |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
}

// Matching is case-sensitive ("Off" is Off, "OFF" matches nothing). Order in a table decides ties,
// as the ABS case shows.
TEST(Kalender4UCategories, BothTablesSubjectBySubject)
{
    struct Case {
        const char* subject;
        const char* whole;
        const char* period;
    } cases[] = {
        {"DH TXL CGN LH 7", "DeadHead", "DeadHead"},
        {"A320 SIMU  CK FRA FRA", "Simulator", "4U"},
        {"SIM 04:00 Std.", "4U", "4U"},
        {"AB SIM FRA", "Flight", "4U"},
        {"CRJ2 CGN TXL", "Flight", "4U"},
        {"ATR7 CGN TXL", "Flight", "4U"},
        {"Off", "Off, all-day", "Off, all-day"},
        {"OFF", "4U", "4U"},
        {"GDO", "Off, all-day", "Off, all-day"},
        {"Stay  CGN", "Stay, all-day", "Stay, all-day"},
        {"DTY", "Duty", "Duty"},
        {"LIM CGN DUS", "Limousine", "Limousine"},
        {"TSP 01:00 Std.", "Transport", "Transport"},
        {"STBY_LATE CGN", "SBY_LATE", "4U"},
        {"STBY_RES CGN", "SBY_RES", "4U"},
        {"SBL CGN DUS", "4U", "Stbylong"},
        {"ABS", "Flight", "Urlaub, all-day"}, // "AB" comes first in the whole table
        {"UUR", "Urlaub, all-day", "Urlaub, all-day"},
        {"SU", "Urlaub, all-day", "Urlaub, all-day"},
        {"OFM", "Urlaub, all-day", "Urlaub, all-day"},
        {"KR", "Krankheit, all-day", "Krankheit, all-day"},
        {"MED", "Medical", "Medical"},
        {"KUR", "Kur, all-day", "Kur, all-day"},
        {"PVA FRA FRA", "Büro", "Büro"},
        {"SECURITY FRA FRA", "Büro", "Büro"},
        {"EM FRA FRA", "Büro", "Büro"},
        {"E67 FRA FRA", "Büro", "Büro"},
        {"CFIT FRA FRA", "4U", "4U"},
        {"TAXI FRA CGN", "4U", "4U"},
    };
    const ExportProfile& p = airlines::gwi::Kalender4UProfile();
    // Any subject matching no entry gets the profile's location, which is "4U" in these
    // expectations. A match gets its category, plus ", all-day" when one of its steps is AllDay.
    auto categoryOf = [&p](const CategoryTable& table, const char* subject) {
        // The second argument is always empty here, so only the subject decides the match.
        const CategoryEntry* e = MatchCategory(table, QString::fromUtf8(subject), QString());
        if (!e)
            return p.location;
        const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
        return e->category + (allDay ? QStringLiteral(", all-day") : QString());
    };
    // Each subject is checked against both tables, so a difference such as SBL (4U whole, Stbylong
    // period) shows up on its own line.
    for (const Case& c : cases) {
        EXPECT_EQ(categoryOf(p.wholeCategories, c.subject), QString::fromUtf8(c.whole)) << c.subject;
        EXPECT_EQ(categoryOf(p.periodCategories, c.subject), QString::fromUtf8(c.period)) << c.subject;
    }
}
