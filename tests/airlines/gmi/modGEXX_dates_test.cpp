// Germania's day headers, German and English, dated by the period's first day.
#include "airlines/gmi/GmiHarness.h"
#include "platform/basic/Basic.h"

using namespace quillfare;

namespace {

// The period line as the portal writes it, the first day 24 characters
// after "SCHEDULE".
QString periodLine(const char* first)
{
    return QStringLiteral("<DIV class=S2 style=\"position:absolute;left:10px;\">SCHEDULE&nbsp;from&nbsp;%1</DIV>")
        .arg(QString::fromLatin1(first));
}

} // namespace

// Month names are read in German (Dez, Mrz, Mai, Okt) and in English. From a first day of
// 28.12.2008, December and February take 2008 and January takes 2009. From 05.01.2009, January
// takes 2009. "OKT06" is found as a day marker but gives no date.
TEST(GmiHeaderDates, MonthsInBothLanguagesAndTheJanuaryOfTheNextYear)
{
    const struct {
        const char* periodStart;
        const char* cell;
        std::optional<QDate> date;
    } cases[] = {
        {"28.12.2008", ">Dec28", QDate(2008, 12, 28)}, {"28.12.2008", ">Dez29", QDate(2008, 12, 29)},
        {"28.12.2008", ">Jan05", QDate(2009, 1, 5)},   {"28.12.2008", ">Feb01", QDate(2008, 2, 1)},
        {"05.01.2009", ">Jan05", QDate(2009, 1, 5)},   {"01.03.2009", ">Mrz05", QDate(2009, 3, 5)},
        {"01.03.2009", ">Mar06", QDate(2009, 3, 6)},   {"01.05.2009", ">Mai05", QDate(2009, 5, 5)},
        {"01.05.2009", ">May06", QDate(2009, 5, 6)},   {"01.10.2009", ">Okt05", QDate(2009, 10, 5)},
        {"01.10.2009", ">Oct06", QDate(2009, 10, 6)},  {"01.10.2009", ">OKT06", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        airlines::gmi::GmiReader reader;
        reader.HeaderLine(periodLine(c.periodStart));
        ASSERT_TRUE(reader.HasPeriod());
        // The day markers are matched ignoring case on the first four characters, for example
        // ">Dec".
        EXPECT_TRUE(reader.DayMarkers().contains(QString::fromLatin1(c.cell).left(4), Qt::CaseInsensitive));
        const QString line = QStringLiteral("<DIV class=S3") + QString::fromLatin1(c.cell) + QStringLiteral("</DIV>");
        // The date is read from just past the cell's first '>'.
        const std::optional<basic::Date> date = reader.HeaderDate(line, int(line.indexOf('>')) + 1);
        EXPECT_EQ(date ? std::optional(basic::ToQDate(*date)) : std::nullopt, c.date);
    }
}

TEST(GmiHeaderDates, ThePeriodsFirstDayStandsByPositionWhateverTheWordsBeforeIt)
{
    // In each line, the first day begins 24 characters after the start of SCHEDULE. For example,
    // "SCHEDULE for the period " counts 8+1+3+1+3+1+6+1 = 24. The third line adds leading spaces
    // and writes "Schedule" in mixed case.
    const char* lines[] = {
        "<DIV class=S2 style=\"left:10px;\">SCHEDULE&nbsp;from&nbsp;30.12.2008&nbsp;to&nbsp;28.01.2009</DIV>",
        "<DIV class=S2 style=\"left:10px;\">SCHEDULE for the period 30.12.2008 to 28.01.2009</DIV>",
        "   <DIV class=S2 style=\"left:10px;\">Schedule for the period 30.12.2008 to 28.01.2009</DIV>",
    };
    for (const char* l : lines) {
        SCOPED_TRACE(l);
        airlines::gmi::GmiReader reader;
        reader.HeaderLine(QString::fromLatin1(l));
        ASSERT_TRUE(reader.HasPeriod());
        // The first day dates December in its year and January in the next.
        const std::optional<basic::Date> december = reader.HeaderDate(QStringLiteral(">Dec31<"), 1);
        const std::optional<basic::Date> january = reader.HeaderDate(QStringLiteral(">Jan05<"), 1);
        EXPECT_EQ(december ? std::optional(basic::ToQDate(*december)) : std::nullopt, QDate(2008, 12, 31));
        EXPECT_EQ(january ? std::optional(basic::ToQDate(*january)) : std::nullopt, QDate(2009, 1, 5));
    }
}

namespace {

class GmiPeriodLine : public test::GmiReaderTest {};

} // namespace

TEST_F(GmiPeriodLine, ALineWithoutADateAtItsPositionsNamesNoPeriod)
{
    // A first import of 1 March fills the database, so that the failed read below can be shown to
    // change nothing.
    readWith(test::PortalPage::fromColumns(QDate(2013, 3, 1), {{"OFF"}}).bytes(),
             std::make_unique<airlines::gmi::GmiReader>());
    const test::Rows before = test::dienstplanRows();
    test::PortalPage page = test::PortalPage::fromColumns(QDate(2013, 3, 5), {{"OT"}});
    // After "SCHEDULE&nbsp;", which is 14 characters, the date starts at offset 14 rather than 24,
    // so the period position holds no date.
    page.header = QStringLiteral("<DIV class=S2 style=\"left:10px;\">SCHEDULE&nbsp;05.03.2013</DIV>");
    writePage(page.bytes());
    // The import must report that no duty-plan period was found.
    ui.expectMessage(QStringLiteral("keinen Dienstplanzeitraum"));
    airlines::gmi::GmiReader reader;
    EXPECT_EQ(readers::RunPortalImport(reader), readers::ImportOutcome::NoPeriod);
    EXPECT_EQ(ui.pendingAnswers(), 0u);
    // The rows are the same as after the first import: nothing was written or deleted.
    EXPECT_ROWS(test::dienstplanRows(), before);
}
