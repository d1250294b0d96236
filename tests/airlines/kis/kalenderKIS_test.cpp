// The Contact Air calendar export: its rows, subjects in each path, its
// category table and the local-time shift on a Contact Air roster. What every
// export does is tested once, on the engine.
#include "airlines/kis/kalenderKIS.h"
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

// March 2009 as the reader leaves it: a day row, which is not exported; a
// duty-list FLD row; a flight and a simulator on the type AT7; sickness, cure
// and office days; an "X" night duty; a ground duty FWX; and a row whose code
// begins with H, which only the period export takes.
std::vector<DutyRow> marchRoster()
{
    // Fields a row leaves as nullptr stay Null and "" is empty text. The first row has only a
    // date: it is the day row, which no export writes. BURL and FWX have no crew argument, so
    // their exported lines end with an empty body column.
    return {
        {QDate(2009, 3, 2), nullptr},
        {QDate(2009, 3, 2), "FLD", nullptr, nullptr, nullptr, nullptr, "06:00", "14:30", "ABC"},
        {QDate(2009, 3, 2), "AT7", "STR", "DRS", "LH", "005", "06:15", "07:20", "CP X"},
        {QDate(2009, 3, 3), "AT7 SIM", "FRA", nullptr, nullptr, nullptr, "08:00", "12:00", "ABC"},
        {QDate(2009, 3, 4), "K", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2009, 3, 5), "KUR", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2009, 3, 6), "BURL", "", "", nullptr, nullptr, "08:00", "16:00"},
        {QDate(2009, 3, 7), "X", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "ABC"},
        {QDate(2009, 3, 8), "FWX", "", "", nullptr, nullptr, "08:00", "16:00"},
        {QDate(2009, 3, 9), "H1", nullptr, "XRY", nullptr, nullptr, nullptr, nullptr, "ABC"},
    };
}

// Both tests answer this question. Yes takes the whole export; No leads to the period form. The
// range stops on 8 March, before the H1 row on the 9th, since the whole export leaves that row
// out.
const QString kQuestionMarch =
    QStringLiteral("Möchten Sie den Dienstplan vom 02.03.2009 bis 08.03.2009 nach Outlook übertragen?");

class KalenderKis : public test::ExportWorld {
protected:
    // Each test starts from the March roster; a test that needs other rows clears the table first.
    KalenderKis() { fill(marchRoster()); }
};

} // namespace

// The FLD subject carries its length: 14:30 minus 06:00 gives "08:30 Std.". The K, KUR and X rows
// become all-day items ending on the next day. Neither the day row nor the H1 row appears.
TEST_F(KalenderKis, TheWholeExportLeavesOutHCodesAndTitlesTheDutyListByItsLength)
{
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, kQuestionMarch).expectMessage(QStringLiteral("erfolgreich"));
    EXPECT_EQ(airlines::kis::kalenderKIS().end, ExportEnd::Exported);
    // Columns: subject, start, end, timed or all-day, category, location, body (the crew), then
    // the row's Datum.
    const std::vector<QString> expected = {
        "FLD 08:30 Std. | 2009-03-02 06:00 | 2009-03-02 14:30 | timed | KIS | KIS | ABC | 2009-03-02",
        "AT7 STR DRS LH 005 | 2009-03-02 06:15 | 2009-03-02 07:20 | timed | Flight | KIS | CP X | 2009-03-02",
        "AT7 SIM FRA | 2009-03-03 08:00 | 2009-03-03 12:00 | timed | Simulator | KIS | ABC | 2009-03-03",
        "K | 2009-03-04 | 2009-03-05 | all-day | Krankheit | KIS | ABC | 2009-03-04",
        "KUR | 2009-03-05 | 2009-03-06 | all-day | Kur | KIS | ABC | 2009-03-05",
        "BURL | 2009-03-06 08:00 | 2009-03-06 16:00 | timed | Büro | KIS |  | 2009-03-06",
        "X | 2009-03-07 | 2009-03-08 | all-day | Off | KIS | ABC | 2009-03-07",
        "FWX | 2009-03-08 08:00 | 2009-03-08 16:00 | timed | KIS | KIS |  | 2009-03-08",
    };
    EXPECT_EQ(calendarLines(), expected);
}

TEST_F(KalenderKis, ThePeriodExportTakesHCodesAndNoDurationSubject)
{
    test::ScriptedUserInterface ui;
    // No declines the whole export, so the period form is shown next.
    ui.answerMsgBox(mb::vbNo, kQuestionMarch);
    // The form sets the end to 9 March and confirms it. This stretches the range one day past the
    // whole export so the H1 row comes in.
    ui.answerForm(forms::frmDienstplanzeitraum, 0, [] {
        PeriodEnd = QDate(2009, 3, 9);
        DialogResultFlag = period::Confirmed;
    });
    ui.expectMessage(QStringLiteral("erfolgreich vom 02.03.2009 bis 09.03.2009"));
    EXPECT_EQ(airlines::kis::kalenderKIS().end, ExportEnd::Exported);
    const std::vector<QString> lines = calendarLines();
    // Nine lines: the whole export's eight rows plus the H1 row.
    ASSERT_EQ(lines.size(), 9u);
    // In this path FLD keeps its bare code, with no length in the subject.
    EXPECT_EQ(lines.front(), "FLD | 2009-03-02 06:00 | 2009-03-02 14:30 | timed | KIS | KIS | ABC | 2009-03-02");
    // The two blanks stand where the row's Null field sits between H1 and XRY in the joined
    // subject.
    EXPECT_EQ(lines.back(), "H1  XRY | 2009-03-09 | 2009-03-10 | all-day | KIS | KIS | ABC | 2009-03-09");
}

TEST_F(KalenderKis, WithTheShiftOnALateStartMovesToTheNextDay)
{
    // Clearing the March rows leaves one row, so the question names 1 April alone.
    clearTable();
    fill({{QDate(2009, 4, 1), "MW", "DUS", "CGN", nullptr, nullptr, "22:30", "23:30", "ABC"}});
    settings::Setup().chklcl = 1;
    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, QStringLiteral("Möchten Sie den Dienstplan vom 01.04.2009 bis 01.04.2009 nach Outlook übertragen?"))
        .expectMessage(QStringLiteral("erfolgreich"));
    // With chklcl on, 22:30 to 23:30 on 1 April becomes 00:30 to 01:30 on 2 April, two hours
    // later. The last column still shows the row's own date, 2009-04-01.
    EXPECT_EQ(airlines::kis::kalenderKIS().end, ExportEnd::Exported);
    EXPECT_EQ(calendarLines(), std::vector<QString>{"MW DUS CGN | 2009-04-02 00:30 | 2009-04-02 01:30 | timed | Transport | KIS | ABC | 2009-04-01"});
}

// A subject that matches no entry falls back to the profile's location; an entry with an AllDay
// step adds ", all-day".
TEST(KalenderKisCategories, SubjectBySubject)
{
    struct Case {
        const char* subject;
        const char* category;
    } cases[] = {
        {"DH FRA HAM LH 005", "DeadHead"},
        {"AT7 SIM FRA", "Simulator"},
        {"AT72 SIM 1 CK FRA", "Flight"}, // a four-character type: no simulator subject
        {"SIM 04:00 Std.", "KIS"},
        {"AT7 STR DRS LH 005", "Flight"},
        {"F50 STR DRS", "Flight"},
        {"Off", "Off, all-day"},
        {"X", "Off, all-day"},
        {"Stay H1 XRY", "Stay, all-day"},
        {"AIX", "Duty"},
        {"DGIX", "Duty"},
        {"FWX", "KIS"},
        {"LIMO FRA", "Limousine"},
        {"MW DUS CGN", "Transport"},
        {"SURL", "Urlaub"},
        {"K", "Krankheit, all-day"},
        {"KUR", "Kur, all-day"},
        {"MEX", "Medical"},
        {"BURL", "Büro"},
        {"ZUG CGN FRA", "KIS"},
    };
    const ExportProfile& p = airlines::kis::KalenderKisProfile();
    // Both category tables get the same cases, so they must agree on every subject listed here.
    for (const CategoryTable* table : {&p.wholeCategories, &p.periodCategories})
        for (const Case& c : cases) {
            const CategoryEntry* e = MatchCategory(*table, QString::fromUtf8(c.subject), QString());
            QString got = p.location;
            if (e) {
                const bool allDay = std::find(e->steps.begin(), e->steps.end(), CategoryStep::AllDay) != e->steps.end();
                got = e->category + (allDay ? QStringLiteral(", all-day") : QString());
            }
            // Only the subject is streamed, so a failure does not name the table it came from.
            EXPECT_EQ(got, QString::fromUtf8(c.category)) << c.subject;
        }
}
