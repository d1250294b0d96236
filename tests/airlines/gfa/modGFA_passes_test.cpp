// The passes after Gulf Air's day walk: the duty-period row "FDZ" from
// check-in to check-out, and the crew lines below the grid.
#include "airlines/gfa/GfaHarness.h"
#include "settings/AirlineChoice.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

class GfaPasses : public GfaReaderTest {
protected:
    // The FDZ rows of a page of March 2013 whose columns read `columns`.
    QStringList fdz(const std::vector<QStringList>& columns)
    {
        QStringList out;
        // Index 1 is the Typeac column, so only rows typed FDZ are kept, each joined back into the
        // " | " layout.
        for (const QStringList& r : read(GfaPage(QDate(2013, 3, 1), columns)))
            if (r[1] == "FDZ")
                out << r.join(" | ");
        return out;
    }
};

QString crewLine(const char* text)
{
    // A crew line is an S5 cell at top 900 and left 15, below the grid.
    return QStringLiteral("<DIV Class=S5 style=\"position:absolute;top:900px;left:15px;\">%1</DIV>")
        .arg(QString::fromUtf8(text));
}

} // namespace

TEST_F(GfaPasses, TheDutyPeriodRunsFromCheckInToCheckOut)
{
    // Two A320 flights from 08:00 to 13:30 give a duty from 07:00 to 14:00: 60 minutes before and
    // 30 after, 7:00 hours shown in the Dep column. A positioning leg from 06:00 to 07:00 gives
    // 05:00 to 07:10, 60 before and 10 after. A 00:30 leg gives a duty starting at 23:30 on the
    // day before, ending at 01:50, 2:20 in all.
    const struct {
        const char* what;
        std::vector<QStringList> columns;
        QStringList rows;
    } cases[] = {
        {"two flights of type 1 at the airline minutes 60 and 30",
         {{"123", "BAH", "08:00", "DMM", "10:00", "(320)", "124", "DMM", "11:00", "BAH", "13:30", "(320)"}},
         {"2013-03-01 | FDZ | - | - | 07:00 Std. | - | 07:00 | 14:00 | -"}},
        {"a positioning leg at the taxi and train minutes 60 and 10",
         {{"SK123", "*BAH", "06:00", "DMM", "07:00"}},
         {"2013-03-01 | FDZ | - | - | 02:10 Std. | - | 05:00 | 07:10 | -"}},
        {"a check-in before midnight lies on the evening before",
         {{"SK123", "*BAH", "00:30", "DMM", "01:40"}},
         {"2013-03-01 | FDZ | - | - | 02:20 Std. | - | 23:30-1d | 01:50 | -"}},
        {"a flight of none of the user's types is no duty", {{"123", "BAH", "08:00", "DMM", "10:00", "(767)"}}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(fdz(c.columns), c.rows);
    }
}

TEST_F(GfaPasses, WithTheTypesTheAirlineChoiceGivesItsFlightsAreDuties)
{
    // Types 1 and 2 are set to B767 and B777, and then the GFA choice step is run.
    settings::Setup().Text18 = "B767";
    settings::Setup().Text19 = "B777";
    settings::ListChoiceStep(QStringLiteral("GFA"), nullptr);
    // After that step, the A320 and A330 flights do count as duties: 08:00–10:00 gives
    // 07:00–10:30, and 08:00–15:00 gives 07:00–15:30.
    EXPECT_EQ(fdz({{"123", "BAH", "08:00", "DMM", "10:00", "(320)"}, {"125", "BAH", "08:00", "LHR", "15:00", "(330)"}}),
              (QStringList{"2013-03-01 | FDZ | - | - | 03:30 Std. | - | 07:00 | 10:30 | -",
                           "2013-03-02 | FDZ | - | - | 08:30 Std. | - | 07:00 | 15:30 | -"}));
}

TEST_F(GfaPasses, ACrewLineNamesEveryRowOfItsDateAndALaterOneWins)
{
    // The page holds 5 and 6 February 2009, so the 07/02 line matches no row and changes nothing.
    PortalPage page = GfaPage(QDate(2009, 2, 5), {{"OFF"}, {"RLV"}});
    page.crewLines << crewLine("05/02/2009&nbsp;CP>first&nbsp;- second</DIV>") << crewLine("06/02/2009&nbsp;CP>early")
                   << crewLine("06/02/2009&nbsp;CP>late") << crewLine("07/02/2009&nbsp;CP>no rows");
    QStringList crew;
    // r[8] is the Crew column. The expected crew shows that "&nbsp;", "- " and "</DIV>" are left
    // out of the text.
    for (const QStringList& r : read(page))
        crew << r[0] + " " + r[1] + ": " + r[8];
    EXPECT_EQ(crew, (QStringList{"2009-02-05 -: CP first second", "2009-02-06 -: CP late", "2009-02-05 OFF: CP first second",
                                 "2009-02-06 RLV: CP late"}));
}
