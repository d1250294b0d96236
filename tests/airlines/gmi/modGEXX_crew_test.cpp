// Germania's crew lines: a day's line names the rows of its date that have
// no crew yet, a flight line the rows of its flights.
#include "airlines/gmi/GmiHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

QString dayLine(const char* text, int top = 900)
{
    return QStringLiteral("<DIV Class=S5 style=\"position:absolute;top:%1px;left:15px;\">%2</DIV>")
        .arg(top)
        .arg(QString::fromUtf8(text));
}

QString flightLine(const char* text)
{
    return QStringLiteral("<DIV style=\"position:absolute;top:990px;left:15px;\">%1</DIV>").arg(QString::fromUtf8(text));
}

class GmiCrew : public GmiReaderTest {
protected:
    // "Typeac No: Crew" of every row of 5 March 2013 (OFF on the 4th).
    QStringList crew(const QStringList& lines)
    {
        PortalPage page = PortalPage::fromColumns(
            QDate(2013, 3, 4), {{"OFF"}, {"4711", "TXL", "06:00", "PMI", "08:30", "(738)", "4712", "PMI", "09:30",
                                         "TXL", "12:00", "(738)"}});
        page.crewLines = lines;
        QStringList out;
        for (const QStringList& r : read(page))
            if (r[0] == "2013-03-05")
                out << r[1] + " " + r[3] + ": " + r[8];
        return out;
    }
};

} // namespace

TEST(GmiCrewText, FromTheEarlierRoleMarkCleanedForItsLine)
{
    const struct {
        const char* line;
        bool dayLine;
        const char* text;
    } cases[] = {
        {"<DIV Class=S5>05/03/2013&nbsp;CP>SMITH John FO>JONES Amy</DIV>", true, "CP:SMITH John FO:JONES Amy"},
        {"<DIV Class=S5>05/03/2013&nbsp;CP>SMITH SC>LEE</DIV>", true, "CP:SMITH  SC:LEE"},
        {"<DIV Class=S5>05/03/2013&nbsp;SF>LEE&nbsp;*Kim</DIV>", true, "SF:LEE Kim :"},
        {"<DIV Class=S5>05/03/2013&nbsp;CP&gt;- SMITH</DIV>", true, "CP:SMITH"},
        {"<DIV>05/03/2013&nbsp;4711&nbsp;CP>SMITH&nbsp;John</DIV>", false, "CP:SMITH John"},
        {"<DIV>05/03/2013&nbsp;4711&nbsp;FO>JONES SC>LEE</DIV>", false, "FO:JONES  SC:LEE"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(airlines::gmi::GmiCrewText(QString::fromUtf8(c.line), c.dayLine), QString::fromUtf8(c.text));
    }
    // The text starts at the earlier mark, whichever it is.
    QString line = QStringLiteral("<DIV Class=S5>05/03/2013&nbsp;");
    line += QString(97 - line.size(), 'x') + QStringLiteral("FO>BCP>A</DIV>");
    ASSERT_EQ(line.indexOf("FO>") + 1, 98);
    ASSERT_EQ(line.indexOf("CP>") + 1, 102);
    EXPECT_EQ(airlines::gmi::GmiCrewText(line, true), QStringLiteral("FO:BCP:A"));
    EXPECT_EQ(airlines::gmi::GmiCrewText(QStringLiteral("<DIV Class=S5>05/03/2013 OFF</DIV>"), true), std::nullopt);
}

TEST_F(GmiCrew, TheFirstDayLineWinsAndAFlightLineOverwrites)
{
    EXPECT_EQ(crew({dayLine("05/03/2013&nbsp;CP>FIRST"), dayLine("05/03/2013&nbsp;CP>SECOND", 910),
                    flightLine("05/03/2013&nbsp;4712&nbsp;CP>O'BRIEN Pat")}),
              (QStringList{"- -: CP:FIRST", "B738 4711: CP:FIRST", "B738 4712: CP:O'BRIEN Pat"}));
    // Six flights of a list are named; the seventh keeps its crew.
    EXPECT_EQ(crew({dayLine("05/03/2013&nbsp;CP>DAY"), flightLine("05/03/2013&nbsp;1,2,3,4,5,6,4712&nbsp;FO>FLIGHT")}),
              (QStringList{"- -: CP:DAY", "B738 4711: CP:DAY", "B738 4712: CP:DAY"}));
}
