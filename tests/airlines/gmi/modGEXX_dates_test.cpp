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
        EXPECT_TRUE(reader.DayMarkers().contains(QString::fromLatin1(c.cell).left(4), Qt::CaseInsensitive));
        const QString line = QStringLiteral("<DIV class=S3") + QString::fromLatin1(c.cell) + QStringLiteral("</DIV>");
        const std::optional<basic::Date> date = reader.HeaderDate(line, int(line.indexOf('>')) + 1);
        EXPECT_EQ(date ? std::optional(basic::ToQDate(*date)) : std::nullopt, c.date);
    }
}
