// ReadBhpRoster into the calendar, for duties that end after midnight: the
// check-out is written on the next day, after the check-in it closes, by the
// whole and the period export, with and without the local-time shift, and a
// new import of the period replaces it.
#include "airlines/bhp/modBEL.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/PortalPageBuilder.h"
#include "support/ScriptedUserInterface.h"
#include "support/SettingsWorld.h"
#include "support/TestFiles.h"

using namespace quillfare;

namespace {

// 4 March 2013: a leg landing at 23:50, whose 30 check-out minutes carry
// past midnight; 5 March: a leg landing at 00:20.
QByteArray nightPage()
{
    return test::PortalPage::fromColumns(QDate(2013, 3, 4), {{"1237", "TXL", "22:00", "PMI", "23:50", "(320)"},
                                                             {"1238", "PMI", "23:10", "TXL", "00:20", "(320)"}})
        .bytes();
}

// subject | start | end | roster day, by start. Winter time: the shift is
// one hour.
const std::vector<QString> kShiftOff = {
    "CheckIn | 2013-03-04 21:00 | 2013-03-04 21:00 | 2013-03-04",
    "A320 TXL PMI AB 1237 | 2013-03-04 22:00 | 2013-03-04 23:50 | 2013-03-04",
    "CheckOut | 2013-03-05 00:20 | 2013-03-05 00:20 | 2013-03-04",
    "CheckIn | 2013-03-05 22:10 | 2013-03-05 22:10 | 2013-03-05",
    "A320 PMI TXL AB 1238 | 2013-03-05 23:10 | 2013-03-06 00:20 | 2013-03-05",
    "CheckOut | 2013-03-06 00:50 | 2013-03-06 00:50 | 2013-03-05",
};
const std::vector<QString> kShiftOn = {
    "CheckIn | 2013-03-04 22:00 | 2013-03-04 22:00 | 2013-03-04",
    "A320 TXL PMI AB 1237 | 2013-03-04 23:00 | 2013-03-05 00:50 | 2013-03-04",
    "CheckOut | 2013-03-05 01:20 | 2013-03-05 01:20 | 2013-03-04",
    "CheckIn | 2013-03-05 23:10 | 2013-03-05 23:10 | 2013-03-05",
    "A320 PMI TXL AB 1238 | 2013-03-06 00:10 | 2013-03-06 01:20 | 2013-03-05",
    "CheckOut | 2013-03-06 01:50 | 2013-03-06 01:50 | 2013-03-05",
};

class BhpCheckOut : public test::ExportWorld {
protected:
    BhpCheckOut()
    {
        settings::Store& s = settings::Setup();
        s.Text18 = "A320";
        s.Text19 = "A321";
        test::UseDefaultCheckMinutes(s);
    }
    ~BhpCheckOut() override { settings::Setup() = saved; }

    // One import of the page, its question answered Yes (the whole export)
    // or No and the period dialog confirmed on the roster's days.
    void import(bool period)
    {
        test::writeFile(env.programFile("Dienstplan.htm"), nightPage());
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(period ? mb::vbNo : mb::vbYes, "vom 04.03.2013 bis 05.03.2013");
        if (period)
            ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Confirmed; });
        ui.expectMessage("erfolgreich vom 04.03.2013 bis 05.03.2013");
        airlines::bhp::ReadBhpRoster();
        EXPECT_EQ(ui.pendingAnswers(), 0u);
    }

    // The calendar's items without their categories, location and body.
    std::vector<QString> items() const
    {
        std::vector<QString> out;
        for (const QString& line : calendarLines()) {
            const QStringList f = line.split(" | ");
            out.push_back(QStringList{f.value(0), f.value(1), f.value(2), f.value(7)}.join(" | "));
        }
        return out;
    }

    settings::Store saved = settings::Setup();
};

} // namespace

TEST_F(BhpCheckOut, ACheckOutAfterMidnightIsWrittenOnTheNextDayInEveryPath)
{
    for (const bool period : {false, true})
        for (const int shift : {0, 1}) {
            SCOPED_TRACE(std::string(period ? "period export" : "whole export") + (shift ? ", shift on" : ""));
            settings::Setup().chklcl = shift;
            for (int run = 0; run < 2; ++run) {
                import(period);
                EXPECT_EQ(items(), shift ? kShiftOn : kShiftOff) << "import " << run + 1;
            }
        }
}
