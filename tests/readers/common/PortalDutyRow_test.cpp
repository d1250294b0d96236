// The duty-hours row of a portal page: its height from the first line
// holding "Duty", its cells, and what a cell's text gives.
#include "readers/common/PortalDutyRow.h"

#include <gtest/gtest.h>

using namespace quillfare::readers::portal;

// The second case shows that both searches ignore case, and that the height is cut as the five
// characters after "top:", here including the blank.
TEST(DutyHoursRow, TheFirstLineHoldingDutyGivesTheHeight)
{
    const struct {
        QStringList lines;
        bool found;
        const char* top;
    } cases[] = {
        {{"<DIV class=S1 style=\"top:300px;left:15px;\">Duty</DIV>"}, true, "300px"},
        {{"<DIV class=S1 style=\"TOP: 300px;left:15px;\">DUTY</DIV>"}, true, " 300p"},
        {{"<DIV>no row</DIV>", "<DIV style=\"top:300px;\">duty</DIV>", "<DIV style=\"top:500px;\">Duty</DIV>"},
         true,
         "300px"},
        {{"Duty hours"}, true, "y hou"}, // no "top:": the 5 characters from position 4
        {{"<DIV style=\"top:300px;\">Hours</DIV>"}, false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lines.join(" / ").toStdString());
        // Each case gets a fresh row, because a row keeps the first Duty line it was given and
        // ignores later ones, as the third case shows.
        DutyHoursRow row;
        for (const QString& line : c.lines)
            row.HeaderLine(line);
        EXPECT_EQ(row.found(), c.found);
        EXPECT_EQ(row.top(), QString::fromLatin1(c.top));
    }
}

TEST(DutyHoursRow, ItsCellsAndWhatTheyGive)
{
    DutyHoursRow row;
    row.HeaderLine("<DIV class=S1 style=\"top:300px;\">Duty</DIV>");
    // A cell belongs to the row when it stands at the row's top; the row's own Duty label at the
    // same top does not, and a row that saw no Duty line takes no cell.
    EXPECT_TRUE(row.IsRowCell(SearchLine("<DIV class=S8 style=\"top:300px;left:47px;\">8:30</DIV>")));
    EXPECT_FALSE(row.IsRowCell(SearchLine("<DIV class=S8 style=\"top:320px;left:47px;\">8:30</DIV>")));
    EXPECT_FALSE(row.IsRowCell(SearchLine("<DIV class=S8 style=\"top:300px;left:15px;\">Duty</DIV>")));
    EXPECT_FALSE(DutyHoursRow().IsRowCell(SearchLine("<DIV class=S8 style=\"top:300px;\">8:30</DIV>")));

    // Hours past 24 wrap (25:30 gives 01:30) and minutes past 59 carry (8:75 gives 09:15); a cell
    // without a colon gives no value, and a colon with letters gives a value without text.
    const struct {
        const char* cell;
        bool row;
        const char* hours; // "" when the row has none
    } cases[] = {
        {"8:30", true, "08:30 hrs."}, {"10:45", true, "10:45 hrs."}, {"25:30", true, "01:30 hrs."},
        {"8:75", true, "09:15 hrs."}, {"830", false, ""},            {"x:ab", true, ""},
        {"&nbsp;", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cell);
        const QString line = QStringLiteral("<DIV class=S8>%1</DIV>").arg(QLatin1String(c.cell));
        // 14 is the 1-based position of the ">" that closes "<DIV class=S8>", and indexOf + 1
        // turns Qt's 0-based index into the 1-based position of "</DIV".
        const std::optional<DutyHours> hours = ReadDutyHours(Cell(line, 14, line.indexOf("</DIV") + 1));
        ASSERT_EQ(hours.has_value(), c.row);
        if (hours) {
            EXPECT_EQ(hours->text.value_or(QString()), QString::fromLatin1(c.hours));
        }
    }
}
