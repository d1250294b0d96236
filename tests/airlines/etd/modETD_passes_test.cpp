// Etihad's passes around the day walk: the period's years and the day
// headers, the crew lists and their chain, and the "Duty" row's hours.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/etd/EtdHarness.h"
#include "platform/basic/DateTime.h"

using namespace quillfare;
using namespace quillfare::test;
using airlines::etd::EtdScheduleForm;

namespace {

QString dateText(std::optional<basic::Date> d)
{
    return d ? basic::ToQDate(*d).toString("yyyy-MM-dd") : QString("none");
}

// A crew-list line of `day` (dd/mm/yyyy) with the role mark and names.
QString crewLine(const char* day, const char* names)
{
    return QStringLiteral("<DIV Class=S5 style=\"position:absolute;top:900px;left:15px;\">%1&nbsp;%2</DIV>")
        .arg(QLatin1String(day), QString::fromUtf8(names));
}

class EtdPasses : public EtdReaderTest {
protected:
    // The rows of `typeac` after reading `page`.
    Rows rowsOf(const PortalPage& page, const char* typeac)
    {
        Rows out;
        for (const QStringList& r : read(page))
            if (r[1] == QLatin1String(typeac))
                out.push_back(r);
        return out;
    }
};

} // namespace

TEST(EtdDates, TheScheduleLineGivesTheYearsAndJanuaryTakesTheSecond)
{
    const auto withBlanks = readers::ReadScheduleYears(
        QStringLiteral("  <DIV style=\"top:30px;\">SCHEDULE period of  2007 until    2008</DIV>"), EtdScheduleForm());
    ASSERT_TRUE(withBlanks);
    EXPECT_EQ(withBlanks->start, 2007);
    EXPECT_EQ(withBlanks->end, 2008);
    const auto withNbsp = readers::ReadScheduleYears(EtdHeader(2007, 2008), EtdScheduleForm());
    ASSERT_TRUE(withNbsp);
    EXPECT_EQ(withNbsp->start, 2007);
    EXPECT_EQ(withNbsp->end, 2008);
    // Only at the header's heights.
    EXPECT_FALSE(readers::ReadScheduleYears(EtdHeader(2007, 2008, 40), EtdScheduleForm()));

    const struct {
        const char* header;
        int startYear, endYear;
        const char* date;
    } cases[] = {
        {"Dec28", 2007, 2008, "2007-12-28"}, {"Jan03", 2007, 2008, "2008-01-03"},
        {"Jan03", 2008, 2008, "2008-01-03"}, {"Feb01", 2008, 2008, "2008-02-01"},
        {"JAN03", 2008, 2008, "none"},       {"Janxx", 2008, 2008, "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.header);
        const QString line = QStringLiteral("<DIV class=S3>") + c.header + QStringLiteral("</DIV>");
        EXPECT_EQ(dateText(airlines::etd::ParseMonthDay(line, int(line.indexOf('>')) + 1, c.startYear, c.endYear)),
                  c.date);
    }
}

TEST_F(EtdPasses, APageFromDecemberIntoJanuaryAndAHeaderWithoutADate)
{
    PortalPage page = EtdPage(QDate(2007, 12, 31), {{"OFF"}, {"OFF"}});
    // A header whose day is no number adds no day row and files nothing.
    page.crewLines << QStringLiteral("<DIV class=S3 style=\"top:40px;left:400px;\">Janxx</DIV>");
    const Rows rows = read(page);
    EXPECT_ROWS(rows, parseRows(R"(2007-12-31 | -   | - | - | - | - | - | - | -
                                   2008-01-01 | -   | - | - | - | - | - | - | -
                                   2007-12-31 | OFF | - | - | - | - | - | - | -
                                   2008-01-01 | OFF | - | - | - | - | - | - | -)"));
}

TEST_F(EtdPasses, CrewListsChainCaptainAndFirstOfficer)
{
    PortalPage page = EtdPage(QDate(2013, 3, 1), {{"OFF"}, {"OFF"}, {"OFF"}, {"OFF"}});
    page.crewLines << crewLine("01/03/2013", "CP>SMITH&nbsp;John") << crewLine("01/03/2013", "FO>DOE&nbsp;- Jane")
                   // The chain runs on into the next day's list ...
                   << crewLine("02/03/2013", "CP>MILLER&nbsp;Ann")
                   // ... until the cabin's chief ends it, writing nothing.
                   << QStringLiteral("<DIV Class=S5 style=\"top:900px;\">02/03/2013&nbsp;FJ>LEE&nbsp;Kim</DIV>")
                   << crewLine("03/03/2013", "fo>ROE&nbsp;Tom")
                   // A cabin list writes the entry before it and its own, then ends the chain.
                   << crewLine("04/03/2013", "FA>KHAN&nbsp;Ali")
                   << crewLine("04/03/2013", "FP>NG&nbsp;Mei")
                   // A date without rows changes nothing.
                   << crewLine("09/03/2013", "CP>GRAY&nbsp;Sam");
    EXPECT_ROWS(rowsOf(page, "OFF"), parseRows(R"(
        2013-03-01 | OFF | - | - | - | - | - | - | CP:SMITH John: FO:DOE Jane:
        2013-03-02 | OFF | - | - | - | - | - | - | FO:DOE Jane: CP:MILLER Ann:
        2013-03-03 | OFF | - | - | - | - | - | - | " fo:ROE Tom:"
        2013-03-04 | OFF | - | - | - | - | - | - | " FP:NG Mei:")"));
}

TEST_F(EtdPasses, TheDutyRowGivesEachDayItsHours)
{
    const PortalPage page = EtdPage(QDate(2013, 3, 1), {{"OFF"}, {"OFF"}, {"OFF"}, {"OFF"}, {"OFF"}, {"OFF"}, {"OFF"}},
                                    {"9:45", "10:05", "25:10", "7:75", "10.05", "x:45", "0:00"});
    EXPECT_ROWS(rowsOf(page, "Duty"), parseRows(R"(
        2013-03-01 | Duty | - | - | 09:45 hrs. | - | 00:00 | 00:00 | -
        2013-03-02 | Duty | - | - | 10:05 hrs. | - | 00:00 | 00:00 | -
        2013-03-03 | Duty | - | - | 01:10 hrs. | - | 00:00 | 00:00 | -
        2013-03-04 | Duty | - | - | 08:15 hrs. | - | 00:00 | 00:00 | -
        2013-03-06 | Duty | - | - | -          | - | 00:00 | 00:00 | -
        2013-03-07 | Duty | - | - | 00:00 hrs. | - | 00:00 | 00:00 | -)"));
    ASSERT_TRUE(reader->dutyRow().found());

    // No "Duty" row on the page: no hours, whatever the cells say.
    EXPECT_TRUE(rowsOf(EtdPage(QDate(2013, 3, 1), {{"OFF"}, {"9:45"}}), "Duty").empty());
}
