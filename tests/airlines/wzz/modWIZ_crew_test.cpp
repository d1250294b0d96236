// The crew lists below Wizz Air's grid, through the real reader: who flies on
// the 1st of March 2013, with the check-in row and the flights 4711 and 4712.
#include "airlines/wzz/WzzHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// Fixture that turns crew lines into the crew column the real WzzReader produces for one fixed
// duty, so each case differs only in the lines placed under the grid.
class WzzCrew : public WzzReaderTest {
protected:
    // The crew of the day row, the check-in row, 4711 and 4712.
    QStringList crews(const QStringList& lines)
    {
        // The flights, times, airports and type stay the same in every case, so any change in the
        // output comes from the crew lines alone.
        PortalPage p = page({{"4711", "06:10", "LTN", "06:55", "BUD", "10:25", "(73G)", "4712", "BUD", "11:30", "LTN",
                              "14:00", "(73G)"}});
        p.crewLines = lines;
        QStringList out;
        // A fresh reader for each call carries no crew from one case into the next; the last field
        // of each row read is its crew column.
        for (const QStringList& r : readWith(p.bytes(), std::make_unique<airlines::wzz::WzzReader>()))
            out << r.back();
        return out;
    }

    // The date every CrewLine in the cases carries.
    const QDate day{2013, 3, 1};
};

} // namespace

TEST_F(WzzCrew, ListsOfTheDayAndOfFlights)
{
    // what names the case, lines are the crew lines set on the page, and crews is the expected
    // crew column per row, four rows in each case.
    const struct {
        const char* what;
        QStringList lines;
        QStringList crews;
    } cases[] = {
        {"both pilots of the day: the names keep their blanks",
         {CrewLine(day, "All&nbsp;", "CP>MAYER&nbsp;Hans FO>O'NEIL&nbsp;Eva")},
         {"CP:MAYER Hans FO:O'NEIL Eva", "CP:MAYER Hans FO:O'NEIL Eva", "CP:MAYER Hans FO:O'NEIL Eva",
          "CP:MAYER Hans FO:O'NEIL Eva"}},
        {"the captain alone: the names run together",
         {CrewLine(day, "All&nbsp;", "CP>MAYER&nbsp;Hans")},
         {"CP:MAYERHans", "CP:MAYERHans", "CP:MAYERHans", "CP:MAYERHans"}},
        {"a starred name before the cabin chief's mark",
         {CrewLine(day, "All&nbsp;", "CP>MAYER*SC:NAGY")},
         {"CP:MAYER SC:NAGY", "CP:MAYER SC:NAGY", "CP:MAYER SC:NAGY", "CP:MAYER SC:NAGY"}},
        {"a flight list, then a day list: the flight keeps its own",
         {CrewLine(day, "4711&nbsp;", "CP>A FO>B"), CrewLine(day, "All&nbsp;", "CP>C FO>D")},
         {"CP:C FO:D", "CP:C FO:D", "CP:A FO:B", "CP:C FO:D"}},
        {"a cabin list alone goes to the flights of the last pilots' list",
         {CrewLine(day, "4711&nbsp;", "CP>A FO>B"), CrewLine(day, "4712&nbsp;", "SF>KOVACS")},
         {"-", "-", "SF:KOVACS:", "-"}},
    };
    // Each case builds its page anew through crews(); SCOPED_TRACE adds the case's text to any
    // failure inside the loop.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(crews(c.lines), c.crews);
    }
}
