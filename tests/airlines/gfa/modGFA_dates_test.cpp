// Gulf Air's page dated by the two years of its "SCHEDULE" line, and the day
// loop over every calendar day between its first and last day.
#include "airlines/gfa/GfaHarness.h"
#include "platform/basic/Basic.h"

using namespace quillfare;

namespace {

class GfaDayRows : public test::GfaReaderTest {};

// Counts the day walks.
class CountingReader : public airlines::gfa::GfaReader {
public:
    // Each day walk is counted before it is handed to the real reader, so the rows read are the
    // same as without the counter.
    void BeforeDay(readers::PortalImport& io) override
    {
        ++walks;
        GfaReader::BeforeDay(io);
    }
    int walks = 0;
};

} // namespace

TEST(GfaHeaderDates, JanuaryTakesTheSecondYear)
{
    // With a 2008–2009 period, December and February take 2008 and January takes 2009. With a
    // 2009–2009 period, January is 2009. The upper-case "JAN" gives no date.
    const struct {
        int start, end;
        const char* cell;
        std::optional<QDate> date;
    } cases[] = {
        {2008, 2009, ">Dec30", QDate(2008, 12, 30)}, {2008, 2009, ">Jan02", QDate(2009, 1, 2)},
        {2008, 2009, ">Feb01", QDate(2008, 2, 1)},   {2009, 2009, ">Jan02", QDate(2009, 1, 2)},
        {2008, 2009, ">JAN02", std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        airlines::gfa::GfaReader reader;
        reader.HeaderLine(test::GfaHeader(c.start, c.end));
        ASSERT_TRUE(reader.HasPeriod());
        // The result is, for example, <DIV class=S3>Dec30</DIV>. The date is read from just past
        // its first '>'.
        const QString line = QStringLiteral("<DIV class=S3") + QString::fromLatin1(c.cell) + QStringLiteral("</DIV>");
        const std::optional<basic::Date> date = reader.HeaderDate(line, int(line.indexOf('>')) + 1);
        EXPECT_EQ(date ? std::optional(basic::ToQDate(*date)) : std::nullopt, c.date);
    }
}

TEST_F(GfaDayRows, EveryCalendarDayFromTheFirstToTheLastHeaderIsWalkedOnce)
{
    QString text = test::GfaPage(QDate(2013, 3, 1), {{"OFF"}, {"RLV"}, {"SICK"}}).text();
    // Once the last header reads Mar05, the page covers 1 to 5 March, while it has only three
    // columns.
    text.replace(">Mar03<", ">Mar05<");
    auto reader = std::make_unique<CountingReader>();
    CountingReader* counting = reader.get();
    const test::Rows rows = readWith(text.toUtf8(), std::move(reader));
    // All five calendar days are walked, but rows exist only for the three days that have headers:
    // the 1st, the 2nd and the 5th.
    EXPECT_EQ(counting->walks, 5);
    EXPECT_ROWS(rows, test::parseRows(R"(2013-03-01 | -    | - | - | - | - | -     | -     | -
                                   2013-03-02 | -    | - | - | - | - | -     | -     | -
                                   2013-03-05 | -    | - | - | - | - | -     | -     | -
                                   2013-03-01 | OFF  | - | - | - | - | 00:00 | 00:00 | -
                                   2013-03-02 | RLV  | - | - | - | - | 00:00 | 00:00 | -
                                   2013-03-05 | SICK | - | - | - | - | 00:00 | 00:00 | -)"));
}
