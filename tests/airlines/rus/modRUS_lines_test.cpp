// The duty list, the hotel legend and the crew lines, the lines the rules
// pass over, and input that is no Cirrus roster.
#include "airlines/Airlines.h"
#include "airlines/rus/RusHarness.h"
#include "platform/basic/DateTime.h"
#include "platform/dialogs/FormNames.h"
#include "shared/SharedState.h"
#include "support/MinimalPdf.h"

using namespace quillfare;
using namespace quillfare::test;

TEST_F(RusReaderTest, TheDutyListCompletesTheDayRows)
{
    const Rows rows = read({
        "Period: 01Apr07 - 30Apr07", "Name   CREW ABC",
        "Mon02", "FlD", "0545", "1420",
        "Tue03", "X  night", "2200", "0300",  // an "X" duty ends on the next day
        "Wed04", "Off", "0800", "0900",       // "Off" is no duty word: the times still land
        "X",                                  // a lone mark is passed over
        "Thu05",
        "LCK 05APR07 FlD",
        "The following duties are planned",
        "Sim", "0600", "0700",                // the list part is over
    });
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | FLD | - | - | - | - | 05:45 | 14:20 | ABC
        2007-04-04 | X   | - | - | - | - | 22:00 | 03:00 | ABC
        2007-04-04 | -   | - | - | - | - | 08:00 | 09:00 | ABC
        2007-04-05 | -   | - | - | - | - | -     | -     | -
    )"));
}

TEST_F(RusReaderTest, CrewLinesFillTheSavedRowsOfTheDay)
{
    const Rows rows = read({
        "Period: 01Apr07 - 30Apr07", "Name   CREW ABC", "date H",
        "Mon02 C9 123 ZRH 0630 0745 FRA E145",
        "H1   LUG",                           // a stay gets no crew
        "Tue03 C9 124 FRA 0800 0915 ZRH E145",
        "Flight time 10:15",
        "Mon02 C9 123",
        "cockpit: ABC  DEF",                  // the names as printed, blank first
        "cabin:  Anna Berta",
        "Tue03 C9 124",
        "cockpit crew: GHI  JKL",
        "cabin:Carla",                        // no blank at column 8: no crew line
        "cabin crew:        Carla Dora",
    });
    EXPECT_ROWS(rows, table(R"(
        2007-04-02 | E145 | C9 | 123 | ZRH | FRA | 06:30 | 07:45 | " ABC  DEF, Anna Berta"
        2007-04-02 | Stay | -  | -   | H1  | LUG | -     | -     | ABC
        2007-04-03 | E145 | C9 | 124 | FRA | ZRH | 08:00 | 09:15 | GHI, JKL, Carla Dora
    )"));
}

TEST_F(RusReaderTest, TheHotelLegendReachesAtMostTwentyStaysOfItsKey)
{
    QStringList lines{"Period: 01Apr07 - 30Apr07", "Name   CREW ABC", "date H", "Mon02 list"};
    QString expected;
    for (int i = 0; i < 21; ++i) {
        lines << QStringLiteral("H1   LUG");
        expected += QStringLiteral("2007-04-02 | Stay | - | - | H1 | LUG | - | - | %1\n")
                        .arg(i < 20 ? QStringLiteral("H1HotelSplendide Lugano") : QStringLiteral("ABC"));
    }
    lines << "H2   GVA"
          << "H1 Hotel Splendide"                // an "H" line before "Flight time" is a stay
          << "Flight time 10:15"
          << "H1 Hotel Splendide" << "  Lugano"   // a key and its continuation
          << "H2 Hotel Beau" << "H3 Hotel Rivage"; // the next key closes an entry; the last one closes at the end
    expected += QStringLiteral("2007-04-02 | Stay | - | - | H2 | GVA | - | - | H2HotelBeau\n"
                               "2007-04-02 | Stay | - | - | H1 | tel | - | - | ABC\n"
                               "2007-04-02 | H1 | - | - | - | - | - | - | H1HotelSplendide Lugano\n"
                               "2007-04-02 | H2 | - | - | - | - | - | - | H2HotelBeau\n"
                               "2007-04-02 | H3 | - | - | - | - | - | - | H3HotelRivage\n");
    EXPECT_ROWS(read(lines), table(expected));
}

TEST_F(RusReaderTest, CutOffTabbedAndLongLinesAreReadOrPassedOver)
{
    const Rows rows = read({
        "Period: 01Apr07 - 3",                            // cut off: no end of period
        "Name   CREW ABC",
        "Mon02 C9 1",                                     // cut off in the number
        "Mon02 C9 12 ",                                   // nothing after the number
        "Mon02\tC9 123 ZRH 0630 0745 FRA E145",           // a tab is no blank
        "Mon02 OD" + QString(400, QLatin1Char(' ')) + "x", // a long line
        "SB1",
        "H",
        "DH",
        "Mon02 SIM   CK",
        QString(2000, QLatin1Char('A')),
    });
    // No day header dated anything: the rows have no Datum.
    EXPECT_ROWS(rows, table(R"(
        - | -               | C9 | -   | -  | -  | - | - | ABC
        - | ""              | C9 | 012 | "" | "" | - | - | ABC
        - | OD              | -  | -   | "" | "" | - | - | -
        - | SB1             | -  | -   | "" | "" | - | - | ABC
        - | DH              | "" | -   | -  | -  | - | - | ABC
        - | "  CK SIM   CK"  | -  | -   | "" | -  | - | - | ABC
    )"));
}

namespace {

class RusEntryTest : public RusReaderTest {
protected:
    void SetUp() override
    {
        RusReaderTest::SetUp();
        setOwnCode(QStringLiteral("ABC"));
    }
};

} // namespace

TEST_F(RusEntryTest, TheDispatchReachesTheReaderThroughTheAirlineContract)
{
    test::writeFile(env.programFile("Dienstplan.pdf"),
                    monospacedPdf({"Period: 01Apr07 - 30Apr07", "Roster CREW ABC", "Mon02", "Sby", "  0600", "1800"}));
    ui.answerForm(forms::frmPause, 0);
    // The export's question answered "No", the period dialog cancelled.
    ui.answerMsgBox(mb::vbNo, QStringLiteral("Outlook"));
    ui.answerForm(forms::frmDienstplanzeitraum, 0, [] { DialogResultFlag = period::Cancelled; });

    const airlines::Procedure reader = airlines::ReaderFor("RUS");
    ASSERT_TRUE(reader);
    reader();
    EXPECT_ROWS(dienstplanRows(), table("2007-04-02 | SBY | - | - | - | - | 06:00 | 18:00 | ABC"));
    EXPECT_TRUE(workFilesGone());
    ASSERT_EQ(ui.asked().size(), 3u);
    EXPECT_TRUE(ui.asked()[1].text.contains(basic::ShortDateFormat(QDate(2007, 4, 2))))
        << ui.asked()[1].text.toStdString();
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}

TEST_F(RusEntryTest, AnEmptyOrBrokenPdfIsReportedAndTheTableKept)
{
    for (const QByteArray& pdf : {QByteArray(), QByteArray("%PDF-1.4 broken")}) {
        SCOPED_TRACE(pdf.toStdString());
        read({"Period: 01Apr07 - 30Apr07", "Mon02", "Sby", "0600", "1800"});
        test::writeFile(env.programFile("Dienstplan.pdf"), pdf);
        const size_t asked = ui.asked().size();
        ui.answerForm(forms::frmPause, 0);
        ui.expectMessage();
        airlines::rus::ReadRusRoster();
        EXPECT_EQ(dienstplanRows().size(), 1u);
        EXPECT_TRUE(workFilesGone());
        EXPECT_EQ(ui.pendingAnswers(), 0u);
        EXPECT_EQ(ui.asked().size() - asked, 2u) << "the notice and the message; no export";
        EXPECT_FALSE(QFileInfo::exists(env.calendarFile()));
    }
}

TEST_F(RusEntryTest, AnotherAirlinesRosterLeavesNothingToExport)
{
    test::writeFile(env.programFile("Dienstplan.pdf"),
                    monospacedPdf({"Air Berlin crew roster", "Name: Max Muster", "01.04.2007 AB 6123 TXL PMI"}));
    ui.answerForm(forms::frmPause, 0);
    ui.expectMessage(QStringLiteral("Es ist ein Fehler aufgetreten! Überprüfen Sie die Einstellungen im Setup!"));
    airlines::rus::ReadRusRoster();
    EXPECT_TRUE(dienstplanRows().empty());
    EXPECT_EQ(ui.shownForms(), std::vector<QString>{forms::frmSetup});
    EXPECT_EQ(ui.pendingAnswers(), 0u);
}
