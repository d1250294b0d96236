// The LTU export: its rows query, subjects, categories and bodies in both
// paths, with the hotel pick-up time and the stay's hotel of table
// Airportdata. What every export does is tested once, on the engine.
#include "airlines/ltu/kalender.h"
#include "platform/dialogs/FormNames.h"
#include "settings/SettingsStore.h"
#include "shared/PeriodChoice.h"
#include "shared/SharedState.h"
#include "support/ExportWorld.h"
#include "support/ScriptedUserInterface.h"

using namespace quillfare;
using basic::Variant;
using calendar::ExportEnd;
using test::DutyRow;

namespace {

// The end of March 2008 in Vienna, where summer time begins on the 30th.
std::vector<DutyRow> roster()
{
    return {
        {QDate(2008, 3, 29), "Stay", "SXF", nullptr, nullptr, nullptr, nullptr, nullptr, "Hotel Estrel"},
        {QDate(2008, 3, 29), "H1", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "H1 Hotel Estrel"},
        {QDate(2008, 3, 29), "OFF", nullptr, nullptr, nullptr, nullptr, "00:00", "00:00", "CP OFF"},
        {QDate(2008, 3, 29), "ASI", nullptr, nullptr, nullptr, nullptr, "08:00", "09:00"},
        {QDate(2008, 3, 29), "FLD", nullptr, nullptr, nullptr, nullptr, "22:00", "06:00", "CP ONE"},
        {QDate(2008, 3, 30), "A320", "PMI", "TXL", "LT", "4711", "06:00", "08:00", "CP TWO"},
        {QDate(2008, 3, 30), "AID", nullptr, nullptr, nullptr, nullptr, "09:00", "10:00"},
        {QDate(2008, 3, 30), "SIM", "MUC", "MUC", nullptr, nullptr, nullptr, nullptr},
        {QDate(2008, 3, 31), "S3", nullptr, nullptr, nullptr, nullptr, "06:00", "14:00"},
        {QDate(2008, 3, 31), "ABS", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr},
    };
}

class KalenderLtu : public test::ExportWorld {
protected:
    KalenderLtu()
    {
        fill(roster());
        addAirport("PMI", 2, 1, 45);
        addAirport("MUC", 2, 1, 30);
        addAirport("SXF", 2, 1, 60);
        // The local-time switch is on: LTU writes the stored times all the same.
        settings::Setup().chklcl = 1;
    }
    ~KalenderLtu() override { settings::Setup().chklcl = 0; }

    calendar::ExportOutcome exportWhole()
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, QStringLiteral("vom 29.03.2008 bis 31.03.2008"))
            .expectMessage(QStringLiteral("erfolgreich vom 29.03.2008 bis 31.03.2008"));
        return airlines::ltu::kalender();
    }

    calendar::ExportOutcome exportPeriod()
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, QStringLiteral("vom 29.03.2008 bis 31.03.2008"));
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Confirmed; });
        ui.expectMessage(QStringLiteral("erfolgreich vom 29.03.2008 bis 31.03.2008"));
        return airlines::ltu::kalender();
    }
};

} // namespace

TEST_F(KalenderLtu, TheWholeExport)
{
    EXPECT_EQ(exportWhole().end, ExportEnd::Exported);
    // No legend row "H1"; no shift. The stay keeps its hotel for its airport
    // and has no body; the flight duty over midnight has the pick-up time for
    // the departure of the next row (by Datum and Off: the next day's "SIM",
    // which has no Off), by its own (winter) day. "OFF" in capitals is
    // no "Off"; "ASI" and "AID" are flights here; a "SIM" without times has
    // no length.
    const std::vector<QString> expected = {
        "Stay SXF | 2008-03-29 | 2008-03-30 | all-day | Stay | LTU |  | 2008-03-29",
        "OFF | 2008-03-29 | 2008-03-30 | all-day | LTU | LTU | CP OFF | 2008-03-29",
        "ASI | 2008-03-29 08:00 | 2008-03-29 09:00 | timed | Flight | LTU |  | 2008-03-29",
        "FLD 08:00 Std. | 2008-03-29 22:00 | 2008-03-30 06:00 | timed | LTU | LTU | Pickup Hotel (WT):29.03.2008 22:30:00 LCL | 2008-03-29",
        "SIM  Std. | 2008-03-30 | 2008-03-31 | all-day | LTU | LTU |  | 2008-03-30",
        "A320 PMI TXL LT 4711 | 2008-03-30 06:00 | 2008-03-30 08:00 | timed | Flight | LTU | CP TWO | 2008-03-30",
        "AID | 2008-03-30 09:00 | 2008-03-30 10:00 | timed | Flight | LTU |  | 2008-03-30",
        "ABS | 2008-03-31 | 2008-04-01 | all-day | Urlaub | LTU |  | 2008-03-31",
        "S3 | 2008-03-31 06:00 | 2008-03-31 14:00 | timed | Stby | LTU |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
    EXPECT_EQ(hotelOf("SXF"), Variant(QStringLiteral("Hotel Estrel")));
}

TEST_F(KalenderLtu, ThePeriodExport)
{
    EXPECT_EQ(exportPeriod().end, ExportEnd::Exported);
    // Every row with its joined subject and its crew as the body, the legend
    // row too; no flights, simulator or standby levels, so "ASI" and "AID"
    // are office days; no hotel kept.
    const std::vector<QString> expected = {
        "Stay SXF | 2008-03-29 | 2008-03-30 | all-day | Stay | LTU | Hotel Estrel | 2008-03-29",
        "H1 | 2008-03-29 | 2008-03-30 | all-day | LTU | LTU | H1 Hotel Estrel | 2008-03-29",
        "OFF | 2008-03-29 | 2008-03-30 | all-day | LTU | LTU | CP OFF | 2008-03-29",
        "ASI | 2008-03-29 08:00 | 2008-03-29 09:00 | timed | Büro | LTU |  | 2008-03-29",
        "FLD | 2008-03-29 22:00 | 2008-03-30 06:00 | timed | LTU | LTU | CP ONE | 2008-03-29",
        "SIM MUC MUC | 2008-03-30 | 2008-03-31 | all-day | LTU | LTU |  | 2008-03-30",
        "A320 PMI TXL LT 4711 | 2008-03-30 06:00 | 2008-03-30 08:00 | timed | LTU | LTU | CP TWO | 2008-03-30",
        "AID | 2008-03-30 09:00 | 2008-03-30 10:00 | timed | Büro | LTU |  | 2008-03-30",
        "ABS | 2008-03-31 | 2008-04-01 | all-day | Urlaub | LTU |  | 2008-03-31",
        "S3 | 2008-03-31 06:00 | 2008-03-31 14:00 | timed | LTU | LTU |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
    EXPECT_TRUE(hotelOf("SXF").isNull());
}
