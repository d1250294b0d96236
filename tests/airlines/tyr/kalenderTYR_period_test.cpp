#include "kalenderTYR_TestSupport.h"
#include "platform/dialogs/FormNames.h"

using namespace quillfare;
using calendar::ExportEnd;
using test::DutyRow;
using test::readFile;

namespace {

const QString kQuestionMarch = QStringLiteral("Möchten Sie den Dienstplan vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen?");

std::vector<DutyRow> marchRoster()
{
    return {
        {QDate(2008, 3, 1), nullptr, "SA"}, // day row
        {QDate(2008, 3, 1), "Off"},
        {QDate(2008, 3, 2), "F70", "VIE", "INN", "OS", "905", "06:00", "07:10", "CP HUBER"},
        {QDate(2008, 3, 2), "Stay", "H1", "INN"},
        {QDate(2008, 3, 2), "H1", nullptr, "Hotel Europa Innsbruck"}, // hotel legend row
        {QDate(2008, 3, 3), "DH", "INN", "VIE", "OS", "906", "22:00", "23:10"},
        {QDate(2008, 3, 4), "FDZ", "05:30", nullptr, nullptr, nullptr, "06:00", "11:30"},
        {QDate(2008, 3, 5), "SIM", nullptr, nullptr, nullptr, nullptr, "08:00", "12:00"},
        {QDate(2008, 3, 31), "OFF-R"},
        {QDate(2008, 3, 31), "F70", "INN", "VIE", "OS", "907", "23:30", "01:45"},
    };
}

// What the period dialog does before it closes.
struct DialogAction {
    qint16 result;
    bool deleteOnly = false;
    QDate first{}, last{}; // invalid: the preset left as it is
};

class KalenderTyrPeriod : public test::KalenderTyrWorld {
protected:
    KalenderTyrPeriod() { fill(marchRoster()); }

    void answerNoThenDialog(test::ScriptedUserInterface& ui, const DialogAction& action)
    {
        ui.answerMsgBox(mb::vbNo, kQuestionMarch);
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [this, action] {
            presetSeen = {period::MonthView1Value(), period::MonthView2Value()};
            DialogResultFlag = action.result;
            if (action.deleteOnly)
                DeleteOnlyFlag = true;
            if (action.first.isValid())
                period::setChosenDays(action.first, action.last);
        });
    }

    std::pair<QDate, QDate> presetSeen;
};

} // namespace

TEST_F(KalenderTyrPeriod, ConfirmedRosterPeriodWritesThePeriodRowsWithThePeriodRules)
{
    settings::Setup().chklcl = 1;
    addItem("earlier import", at(2008, 3, 10, 8), at(2008, 3, 10, 9), "TYR", false, QDate(2008, 3, 10));
    test::ScriptedUserInterface ui;
    answerNoThenDialog(ui, {period::Confirmed});
    ui.expectMessage(QStringLiteral("Ihr Dienstplan wurde erfolgreich vom 01.03.2008 bis 31.03.2008 nach Outlook übertragen!\r\n"));
    const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();

    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    EXPECT_EQ(outcome.deleted, 1);
    EXPECT_EQ(presetSeen, std::make_pair(QDate(2008, 3, 1), QDate(2008, 3, 31))) << "the dialog is preset";
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmDienstplanAblage});
    EXPECT_FALSE(DeleteOnlyFlag);
    // The hotel legend row is written here; "Off" falls to the location code
    // and "FDZ" carries the unit. The shift moves the late flight's start to
    // the next day in this path too.
    const std::vector<QString> expected = {
        "Off | 2008-03-01 | 2008-03-02 | all-day | TYR | TYR |  | 2008-03-01",
        "Stay H1 INN | 2008-03-02 | 2008-03-03 | all-day | Stay | TYR |  | 2008-03-02",
        "H1  Hotel Europa Innsbruck | 2008-03-02 | 2008-03-03 | all-day | TYR | TYR |  | 2008-03-02",
        "F70 VIE INN OS 905 | 2008-03-02 07:00 | 2008-03-02 08:10 | timed | Flight | TYR | CP HUBER | 2008-03-02",
        "DH INN VIE OS 906 | 2008-03-03 23:00 | 2008-03-04 00:10 | timed | DeadHead | TYR |  | 2008-03-03",
        "FDZ 05:30 Std. | 2008-03-04 07:00 | 2008-03-04 12:30 | timed | TYR | TYR |  | 2008-03-04",
        "SIM 04:00 Std. | 2008-03-05 09:00 | 2008-03-05 13:00 | timed | TYR | TYR |  | 2008-03-05",
        "OFF-R | 2008-03-31 | 2008-04-01 | all-day | Off | TYR |  | 2008-03-31",
        "F70 INN VIE OS 907 | 2008-04-01 01:30 | 2008-04-01 03:45 | timed | Flight | TYR |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
}

TEST_F(KalenderTyrPeriod, AChosenPeriodReplacesOnlyItsOwnDays)
{
    struct Case {
        const char* what;
        QDate first, last;
        const char* closing;
        std::vector<QString> subjects; // the calendar afterwards
    } cases[] = {
        {"one day inside the roster", QDate(2008, 3, 2), QDate(2008, 3, 2), "vom 02.03.2008 bis 02.03.2008",
         {"before the roster", "Stay H1 INN", "H1  Hotel Europa Innsbruck", "F70 VIE INN OS 905", "old 3 March",
          "after the roster"}},
        {"beyond the roster", QDate(2008, 2, 15), QDate(2008, 4, 15), "vom 15.02.2008 bis 15.04.2008",
         {"Off", "Stay H1 INN", "H1  Hotel Europa Innsbruck", "F70 VIE INN OS 905", "DH INN VIE OS 906",
          "FDZ 05:30 Std.", "SIM 04:00 Std.", "OFF-R", "F70 INN VIE OS 907"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(env.calendarFile());
        addItem("before the roster", at(2008, 2, 20, 8), at(2008, 2, 20, 9), "TYR");
        addItem("old 2 March", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "TYR", false, QDate(2008, 3, 2));
        addItem("old 3 March", at(2008, 3, 3, 8), at(2008, 3, 3, 9), "TYR", false, QDate(2008, 3, 3));
        addItem("after the roster", at(2008, 4, 10, 8), at(2008, 4, 10, 9), "TYR");
        test::ScriptedUserInterface ui;
        answerNoThenDialog(ui, {period::Confirmed, false, c.first, c.last});
        ui.expectMessage(QString::fromUtf8(c.closing));
        EXPECT_EQ(airlines::tyr::kalenderTYR().end, ExportEnd::Exported);
        EXPECT_EQ(PeriodStart, c.first);
        EXPECT_EQ(PeriodEnd, c.last);
        std::vector<QString> subjects;
        for (const QString& line : calendarLines())
            subjects.push_back(line.section(QStringLiteral(" | "), 0, 0));
        EXPECT_EQ(subjects, c.subjects);
    }
}

TEST_F(KalenderTyrPeriod, DeleteOnlyRemovesThePeriodsItemsAndWritesNothing)
{
    addItem("old 2 March", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "TYR", false, QDate(2008, 3, 2));
    addItem("old 20 March", at(2008, 3, 20, 8), at(2008, 3, 20, 9), "TYR", false, QDate(2008, 3, 20));
    addItem("another airline", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "LH");
    test::ScriptedUserInterface ui;
    answerNoThenDialog(ui, {period::Confirmed, true, QDate(2008, 3, 1), QDate(2008, 3, 10)});
    ui.expectMessage(QStringLiteral("Der Dienstplan wurde erfolgreich vom 01.03.2008 bis 10.03.2008 aus Outlook gelöscht!"));
    const calendar::ExportOutcome outcome = airlines::tyr::kalenderTYR();

    EXPECT_EQ(outcome.end, ExportEnd::DeletedOnly);
    EXPECT_EQ(outcome.deleted, 1);
    EXPECT_EQ(outcome.written, 0);
    EXPECT_EQ(ui.asked().back().icon(), mb::vbInformation);
    EXPECT_TRUE(ui.shownForms().empty()) << "no archive dialog";
    EXPECT_FALSE(DeleteOnlyFlag);
    std::vector<QString> subjects;
    for (const QString& line : calendarLines())
        subjects.push_back(line.section(QStringLiteral(" | "), 0, 0));
    EXPECT_EQ(subjects, (std::vector<QString>{"another airline", "old 20 March"}));
}

TEST_F(KalenderTyrPeriod, ACancelledDialogChangesNothing)
{
    addItem("old 2 March", at(2008, 3, 2, 8), at(2008, 3, 2, 9), "TYR", false, QDate(2008, 3, 2));
    const QByteArray before = readFile(env.calendarFile());
    struct Case {
        const char* what;
        qint16 leftByDialog; // -1: the window's close box leaves the flag as it was
        bool staleDeleteOnly;
        bool periodCleared;
    } cases[] = {
        {"Abbrechen", period::Cancelled, false, false},
        {"Löschen, then Nein", period::Cancelled, false, false},
        {"close box after the roster picker", -1, false, false},
        {"cancelled while delete-only was left set", period::Cancelled, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DialogResultFlag = picker::Chosen;
        DeleteOnlyFlag = c.staleDeleteOnly;
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, kQuestionMarch);
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [&c] {
            if (c.leftByDialog >= 0)
                DialogResultFlag = c.leftByDialog;
        });
        EXPECT_EQ(airlines::tyr::kalenderTYR().end, ExportEnd::Cancelled);
        EXPECT_EQ(ui.asked().size(), 2u) << "no further message";
        EXPECT_TRUE(ui.shownForms().empty());
        EXPECT_FALSE(DeleteOnlyFlag);
        EXPECT_EQ(PeriodStart, c.periodCleared ? QDate(1899, 12, 30) : QDate(2008, 3, 1));
        EXPECT_EQ(readFile(env.calendarFile()), before);
    }
}
