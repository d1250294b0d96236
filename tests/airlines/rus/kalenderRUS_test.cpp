// The Cirrus export: its rows queries, subjects, categories and bodies on a
// Cirrus roster, with the hotel pick-up times and stays of table Airportdata.
// What every export does is tested once, on the engine.
#include "airlines/rus/kalenderRUS.h"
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
        {QDate(2008, 3, 29), "FLD", nullptr, nullptr, nullptr, nullptr, "05:00", "13:00", "CP ONE"},
        {QDate(2008, 3, 29), "E145", "ZRH", "FRA", "C9", "123", "06:00", "07:00", "CP ONE"},
        {QDate(2008, 3, 29), "DH", "FRA", "ZRH", "LX", "012", "08:00", "09:00", "CP ONE"},
        {QDate(2008, 3, 29), "DHC", "ZRH", "GVA", "C9", "009", "10:00", "11:00"},
        {QDate(2008, 3, 29), "Stay", "H1", "LUG", nullptr, nullptr, nullptr, nullptr, "H1HotelSplendide Lugano"},
        {QDate(2008, 3, 29), "H1", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "H1HotelSplendide Lugano"},
        {QDate(2008, 3, 30), "TSP", nullptr, nullptr, nullptr, nullptr, "00:30", "01:30", "CP TWO"},
        {QDate(2008, 3, 30), "E145", "MUC", "ZRH", "C9", "124", "06:00", "07:00"},
        {QDate(2008, 3, 30), "DOR SLOT 12", "ZRH", nullptr, nullptr, nullptr, "08:00", "12:00"},
        {QDate(2008, 3, 30), "E145 SLOT 12", "ZRH", nullptr, nullptr, nullptr, "13:00", "14:00"},
        {QDate(2008, 3, 30), "Stay", "H2", "GVA", nullptr, nullptr, "15:00", "16:00", "H2 Beau"},
        {QDate(2008, 3, 31), "FLD", nullptr, nullptr, nullptr, nullptr, "00:45", "08:00"},
        {QDate(2008, 3, 31), "E145", "NOF", "ZRH", "C9", "125", "01:00", "02:00"},
        {QDate(2008, 3, 31), "SIM", "ZRH", nullptr, nullptr, nullptr, "03:00", "04:00", "SIM CREW"},
        {QDate(2008, 3, 31), "FLD", nullptr, nullptr, nullptr, nullptr, "09:00", "10:00"},
        {QDate(2008, 3, 31), "E145", "TXL", "ZRH", "C9", "126", "10:00", "11:00"},
        {QDate(2008, 3, 31), "OR", nullptr, nullptr, nullptr, nullptr, "11:30", "11:45"},
        {QDate(2008, 3, 31), "KR", nullptr, nullptr, nullptr, nullptr, "12:00", "12:15"},
        {QDate(2008, 3, 31), "FLD", nullptr, nullptr, nullptr, nullptr, "23:00", "23:30", "CP LAST"},
    };
}

class KalenderRus : public test::ExportWorld {
protected:
    KalenderRus()
    {
        fill(roster());
        addAirport("ZRH", 2, 1, 60);
        addAirport("MUC", 2, 1, 150);
        addAirport("LUG", 2, 1, 30);
        addAirport("GVA", 2, 1, 30);
        addAirport("NOF", 2, 1, Variant());
    }
    ~KalenderRus() override { settings::Setup().chklcl = 0; }

    calendar::ExportOutcome exportWhole()
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbYes, QStringLiteral("vom 29.03.2008 bis 31.03.2008"))
            .expectMessage(QStringLiteral("erfolgreich vom 29.03.2008 bis 31.03.2008"));
        return airlines::rus::kalenderRUS();
    }

    calendar::ExportOutcome exportPeriod()
    {
        test::ScriptedUserInterface ui;
        ui.answerMsgBox(mb::vbNo, QStringLiteral("vom 29.03.2008 bis 31.03.2008"));
        ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Confirmed; });
        ui.expectMessage(QStringLiteral("erfolgreich vom 29.03.2008 bis 31.03.2008"));
        return airlines::rus::kalenderRUS();
    }
};

} // namespace

TEST_F(KalenderRus, TheWholeExportWithPickupTimesAndStays)
{
    const calendar::ExportOutcome outcome = exportWhole();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    // The legend row "H1" is not exported. Flight duties and transports carry
    // the pick-up time for the next row's departure (by the season of their
    // own day), or no body: at an airport without a row or without a travel
    // time, and for the last row. A stay keeps its hotel text.
    const std::vector<QString> expected = {
        "Stay H1 LUG | 2008-03-29 | 2008-03-30 | all-day | Stay | C9 | H1HotelSplendide Lugano | 2008-03-29",
        "FLD 08:00 Std. | 2008-03-29 05:00 | 2008-03-29 13:00 | timed | C9 | C9 | Pickup Hotel (WT):29.03.2008 05:00:00 LCL | 2008-03-29",
        "E145 ZRH FRA C9 123 | 2008-03-29 06:00 | 2008-03-29 07:00 | timed | Flight | C9 | CP ONE | 2008-03-29",
        "DH FRA ZRH LX 012 | 2008-03-29 08:00 | 2008-03-29 09:00 | timed | DeadHead | C9 | CP ONE | 2008-03-29",
        "DHC ZRH GVA C9 009 | 2008-03-29 10:00 | 2008-03-29 11:00 | timed | Flight | C9 |  | 2008-03-29",
        "Stay H2 GVA | 2008-03-30 | 2008-03-31 | all-day | Stay | C9 | H2 Beau | 2008-03-30",
        "TSP 01:00 Std. | 2008-03-30 00:30 | 2008-03-30 01:30 | timed | Transport | C9 | Pickup Hotel (ST):30.03.2008 LCL | 2008-03-30",
        "E145 MUC ZRH C9 124 | 2008-03-30 06:00 | 2008-03-30 07:00 | timed | Flight | C9 |  | 2008-03-30",
        "DOR SLOT 12 ZRH | 2008-03-30 08:00 | 2008-03-30 12:00 | timed | Simulator | C9 |  | 2008-03-30",
        "E145 SLOT 12 ZRH | 2008-03-30 13:00 | 2008-03-30 14:00 | timed | Flight | C9 |  | 2008-03-30",
        "FLD 07:15 Std. | 2008-03-31 00:45 | 2008-03-31 08:00 | timed | C9 | C9 |  | 2008-03-31",
        "E145 NOF ZRH C9 125 | 2008-03-31 01:00 | 2008-03-31 02:00 | timed | Flight | C9 |  | 2008-03-31",
        "SIM 01:00 Std. | 2008-03-31 03:00 | 2008-03-31 04:00 | timed | C9 | C9 | SIM CREW | 2008-03-31",
        "FLD 01:00 Std. | 2008-03-31 09:00 | 2008-03-31 10:00 | timed | C9 | C9 |  | 2008-03-31",
        "E145 TXL ZRH C9 126 | 2008-03-31 10:00 | 2008-03-31 11:00 | timed | Flight | C9 |  | 2008-03-31",
        "OR | 2008-03-31 11:30 | 2008-03-31 11:45 | timed | C9 | C9 |  | 2008-03-31",
        "KR | 2008-03-31 12:00 | 2008-03-31 12:15 | timed | Krankheit | C9 |  | 2008-03-31",
        "FLD 00:30 Std. | 2008-03-31 23:00 | 2008-03-31 23:30 | timed | C9 | C9 |  | 2008-03-31",
    };
    EXPECT_EQ(calendarLines(), expected);
    // The hotel of each stay is kept for its airport.
    EXPECT_EQ(hotelOf("LUG"), Variant(QStringLiteral("H1HotelSplendide Lugano")));
    EXPECT_EQ(hotelOf("GVA"), Variant(QStringLiteral("H2 Beau")));
}

TEST_F(KalenderRus, ThePickupTimeStartsFromTheStoredStartWhateverTheShift)
{
    // Each field of a calendar line: subject, start, end, ..., body (7th).
    auto fields = [](const std::vector<QString>& lines, int field) {
        QStringList out;
        for (const QString& line : lines)
            out << line.split(QStringLiteral(" | ")).value(field);
        return out;
    };
    exportWhole();
    const std::vector<QString> shiftOff = calendarLines();
    settings::Setup().chklcl = 1;
    exportWhole();
    const std::vector<QString> shiftOn = calendarLines();
    ASSERT_EQ(shiftOn.size(), shiftOff.size());
    // The items move (29 March by one hour, winter), the pick-up times do not.
    EXPECT_EQ(shiftOn[1], "FLD 08:00 Std. | 2008-03-29 06:00 | 2008-03-29 14:00 | timed | C9 | C9 | "
                          "Pickup Hotel (WT):29.03.2008 05:00:00 LCL | 2008-03-29");
    EXPECT_EQ(fields(shiftOn, 6), fields(shiftOff, 6));
    EXPECT_NE(fields(shiftOn, 1), fields(shiftOff, 1));
}

TEST_F(KalenderRus, ThePeriodExportWritesCrewAndKeepsNoHotel)
{
    const calendar::ExportOutcome outcome = exportPeriod();
    EXPECT_EQ(outcome.end, ExportEnd::Exported);
    const std::vector<QString> lines = calendarLines();
    // The legend row is written here; bodies are the rows' crew; a stay with
    // times is not made all-day by its category.
    auto line = [&](const QString& subject) {
        for (const QString& l : lines)
            if (l.startsWith(subject + QStringLiteral(" |")))
                return l;
        return QString();
    };
    EXPECT_EQ(lines.size(), 19u);
    EXPECT_EQ(line("FLD 08:00 Std."),
              "FLD 08:00 Std. | 2008-03-29 05:00 | 2008-03-29 13:00 | timed | C9 | C9 | CP ONE | 2008-03-29");
    EXPECT_EQ(line("TSP 01:00 Std."),
              "TSP 01:00 Std. | 2008-03-30 00:30 | 2008-03-30 01:30 | timed | Transport | C9 | CP TWO | 2008-03-30");
    EXPECT_EQ(line("Stay H2 GVA"),
              "Stay H2 GVA | 2008-03-30 15:00 | 2008-03-30 16:00 | timed | Stay | C9 | H2 Beau | 2008-03-30");
    EXPECT_EQ(line("H1"), "H1 | 2008-03-29 | 2008-03-30 | all-day | C9 | C9 | H1HotelSplendide Lugano | 2008-03-29");
    EXPECT_TRUE(hotelOf("LUG").isNull());
    EXPECT_TRUE(hotelOf("GVA").isNull());
}
