// The duty-time transfer on a made-up profile's code lists: what it copies
// into table DUTYTIME, what it leaves there, and that a failed transfer
// changes nothing.
#include "calendar/DutyTimeTransfer.h"
#include "platform/basic/DateTime.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/dialogs/UserInterface.h"
#include "platform/files/ProgramFolder.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

using namespace quillfare;
using namespace quillfare::calendar;

namespace {

class DutyTimes : public test::ExportWorld {
protected:
    void SetUp() override
    {
        // Every test starts from the roster database at its path; if it cannot be opened, the test
        // stops before any transfer runs.
        ASSERT_TRUE(db.Open(files::RosterDatabasePath()));
        profile.procedure = "kalenderXYZ";
        // Three timed duty codes and one day-off code. The tests below rely on exact,
        // case-sensitive matches against these lists.
        profile.dutyTimeCodes = {"DESK", "WAIT", "DOC"};
        profile.dutyTimeDaysOff = {"REST"};
    }

    // Scripts one answer to the March 2008 question and runs the transfer. It then checks that the
    // first question asked had this title and Yes/No question buttons.
    DutyTimeOutcome transfer(int answer)
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(answer, "Möchten Sie die Arbeitszeiten vom 01.03.2008 bis 31.03.2008 übertragen?");
        const DutyTimeOutcome outcome = TransferDutyTimes(db, profile, QDate(2008, 3, 1), QDate(2008, 3, 31));
        EXPECT_EQ(ui.asked().front().title, "Duty Times");
        EXPECT_EQ(ui.asked().front().buttons, mb::vbYesNo | mb::vbQuestion);
        asked = ui.asked();
        return outcome;
    }

    // "date | duty | begin | end | length in minutes | DTTRUE | remarks", by date and duty.
    QStringList dutyTime()
    {
        QStringList out;
        db::Recordset rs;
        if (!rs.Open(db, "SELECT * FROM DUTYTIME ORDER BY DATUM, Duty"))
            return {"?"};
        auto truth = [](const basic::Variant& v) {
            // Counts a boolean true or any nonzero number as true, so the row prints "true"
            // whichever of the two forms the column returns.
            return (v.isBoolean() && v.boolean()) || (v.isNumber() && v.number() != 0);
        };
        auto text = [](const basic::Variant& v) { return v.isText() ? v.text() : QString("-"); };
        auto time = [&](const char* f) {
            const basic::Variant v = rs.Field(f);
            // A null time prints "-"; otherwise only the hour and minute of the stored value are
            // shown.
            return v.isNull() ? QString("-") : basic::ToQTime(basic::CDate(v)).toString("HH:mm");
        };
        for (; !rs.Eof(); rs.MoveNext()) {
            const basic::Variant dt = rs.Field("DT");
            // The minute count is the DT value's seconds divided by 60. For example, 08:00 to
            // 12:30 gives 16200 seconds, which is 270 minutes.
            out << QStringList{basic::ToQDate(basic::CDate(rs.Field("DATUM"))).toString("yyyy-MM-dd"),
                               text(rs.Field("Duty")), time("DTBEG"), time("DTEND"),
                               dt.isNull() ? QString("-") : QString::number(basic::ToSeconds(basic::CDate(dt)) / 60),
                               truth(rs.Field("DTTRUE")) ? "true" : "false", text(rs.Field("REMARKS"))}
                       .join(" | ");
        }
        return out;
    }

    db::Connection db;
    ExportProfile profile;
    std::vector<test::Asked> asked;
};

// Rows are sorted by date, then duty. The empty REMARKS field leaves the trailing separator. A
// timed code with equal begin and end counts as 1440 minutes. An end before its begin runs past
// midnight: 22:00 to 06:00 gives 480. A day-off code is false and gets no times, even though 00:00
// was given.
const QStringList kMarch = {
    "2008-03-02 | DESK | 08:00 | 12:30 | 270 | true | ",
    "2008-03-03 | WAIT | 22:00 | 06:00 | 480 | true | ",
    "2008-03-04 | DOC | 09:00 | 09:00 | 1440 | true | ",
    "2008-03-05 | DESK | - | - | - | true | ",
    "2008-03-06 | REST | - | - | - | false | ",
};

} // namespace

TEST_F(DutyTimes, TimedCodesGiveTheirLengthDaysOffTheirDayOtherCodesNothing)
{
    // Only the A320 row fills the four middle fields. All rows on 7 March must be skipped: wrong
    // case, an extra character, a trailing space, a flight and a null duty.
    fill({{{2008, 3, 2}, "DESK", nullptr, nullptr, nullptr, nullptr, "08:00", "12:30"},
          {{2008, 3, 3}, "WAIT", nullptr, nullptr, nullptr, nullptr, "22:00", "06:00"},
          {{2008, 3, 4}, "DOC", nullptr, nullptr, nullptr, nullptr, "09:00", "09:00"},
          {{2008, 3, 5}, "DESK"},
          {{2008, 3, 6}, "REST", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00"},
          // Codes compare whole and exactly.
          {{2008, 3, 7}, "Rest"},
          {{2008, 3, 7}, "DESK2", nullptr, nullptr, nullptr, nullptr, "08:00", "09:00"},
          {{2008, 3, 7}, "DESK ", nullptr, nullptr, nullptr, nullptr, "08:00", "09:00"},
          {{2008, 3, 7}, "A320", "VIE", "LHR", "OS", "451", "06:00", "08:00"},
          {{2008, 3, 7}, nullptr, "VIE"}});
    const DutyTimeOutcome outcome = transfer(mb::vbYes);
    EXPECT_EQ(outcome.end, DutyTimeEnd::Transferred);
    // Five rows, from 2 to 6 March. Nothing from the 7th is written.
    EXPECT_EQ(outcome.written, 5);
    EXPECT_EQ(dutyTime(), kMarch);
}

TEST_F(DutyTimes, TheAnswerNoChangesNothingAndASecondTransferReplacesThePeriodOnly)
{
    // The 28 February row lies outside the period, and the 15 March row lies inside it.
    ASSERT_TRUE(db.Execute("INSERT INTO DUTYTIME (DATUM, Duty, REMARKS) VALUES (#02-28-2008#, 'OLD', 'x')"));
    ASSERT_TRUE(db.Execute("INSERT INTO DUTYTIME (DATUM, Duty, REMARKS) VALUES (#03-15-2008#, 'OLD', 'x')"));
    fill({{{2008, 3, 6}, "REST"}});
    // Answering No returns Declined and leaves both old rows as they were.
    EXPECT_EQ(transfer(mb::vbNo).end, DutyTimeEnd::Declined);
    const QStringList untouched{"2008-02-28 | OLD | - | - | - | false | x", "2008-03-15 | OLD | - | - | - | false | x"};
    EXPECT_EQ(dutyTime(), untouched);

    transfer(mb::vbYes);
    transfer(mb::vbYes);
    // After two transfers, the REST row appears only once. The 15 March row inside the period is
    // gone, and the February row outside it remains.
    EXPECT_EQ(dutyTime(), (QStringList{"2008-02-28 | OLD | - | - | - | false | x", "2008-03-06 | REST | - | - | - | false | "}));
}

TEST_F(DutyTimes, ATransferThatFailsHalfWayLeavesTheTableAsItWasAndSaysSo)
{
    // A table whose start column refuses a duty without times: the second
    // copied row fails after the delete and the first insert.
    ASSERT_TRUE(db.Execute("DROP TABLE DUTYTIME"));
    ASSERT_TRUE(db.Execute("CREATE TABLE DUTYTIME (DATUM DATETIME, Duty TEXT (30), DTBEG DATETIME NOT NULL, "
                           "DTEND DATETIME, DT DATETIME, DTTRUE YESNO, REMARKS TEXT (50))"));
    // DTBEG is given because the new table refuses rows without it.
    ASSERT_TRUE(db.Execute("INSERT INTO DUTYTIME (DATUM, Duty, DTBEG, REMARKS) VALUES (#03-15-2008#, 'OLD', #08:00#, 'x')"));
    fill({{{2008, 3, 2}, "DESK", nullptr, nullptr, nullptr, nullptr, "08:00", "12:30"}, {{2008, 3, 5}, "DESK"}});

    test::ScriptedUserInterface ui;
    ui.answerMsgBox(mb::vbYes, "Arbeitszeiten").expectMessage("Die Tabelle DUTYTIME bleibt unverändert");
    const DutyTimeOutcome outcome = TransferDutyTimes(db, profile, QDate(2008, 3, 1), QDate(2008, 3, 31));
    EXPECT_EQ(outcome.end, DutyTimeEnd::Failed);
    // No answers are left, which proves the question was still asked before the failure.
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // Both the deleted 15 March row and the inserted 2 March row are rolled back.
    EXPECT_EQ(dutyTime(), (QStringList{"2008-03-15 | OLD | 08:00 | - | - | false | x"}));

    // A missing table is told alike.
    ASSERT_TRUE(db.Execute("DROP TABLE DUTYTIME"));
    test::ScriptedUserInterface again;
    // The failure message for a missing table must name the table.
    again.answerMsgBox(mb::vbYes).expectMessage("DUTYTIME");
    EXPECT_EQ(TransferDutyTimes(db, profile, QDate(2008, 3, 1), QDate(2008, 3, 31)).end, DutyTimeEnd::Failed);
}

TEST_F(DutyTimes, AProfileWithoutCodesAsksNothing)
{
    test::ScriptedUserInterface ui; // any question would fail the test
    // An empty profile has no codes, so the transfer ends as NotOffered before asking anything.
    EXPECT_EQ(TransferDutyTimes(db, ExportProfile{}, QDate(2008, 3, 1), QDate(2008, 3, 31)).end, DutyTimeEnd::NotOffered);
}
