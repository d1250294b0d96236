// The rows several weekday-grid readers write alike, on a made-up airline
// whose lines each name the piece they run: a time line completes the row
// written last, "DH" lines, day codes at column 7.
#include "platform/basic/Basic.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridText.h"
#include "support/GridReaderHarness.h"

using namespace quillfare;
using namespace quillfare::readers;
using namespace quillfare::test;

namespace {

// "ROW" opens a row of 3 March 2008 and leaves it open; a time line
// (hhmm) runs the duty list's time lines; a "DH" line is read as one and the
// column it gives is kept; "Mon03 <code>" reads the day codes at column 7.
class DutyRules final : public GridRules {
public:
    QString AirlineCode() const override { return QStringLiteral("TYR"); }
    std::vector<LineStep> Steps(GridImport& io) override
    {
        const QString& L = io.RosterLine;
        auto run = [](auto f) {
            return [f] {
                f();
                return Flow::endLine();
            };
        };
        return {
            {"row", [&] { return L == "ROW"; }, run([&] { io.NewRow(day); })},
            {"time", [&] { return grid::Numeric(grid::Col(L, 1, 4)); }, run([&] { times.Line(io, crew); })},
            {"dh", [&] { return grid::StartsWith(L, "DH"); },
             run([&] { routeColumns.push_back(grid::PositioningLine(io, day, crew)); })},
            {"codes", [&] { return grid::StartsWith(L, "Mon03"); },
             run([&] {
                 static const grid::DayCode codes[] = {{"OFF", "Off", "OFFICE"}, {"U", "U"}, {"UUR", "UUR"},
                                                             {"GDO", "GDO", nullptr, true}};
                 grid::DayCodeRows(io, 7, codes, day, crew);
             })},
        };
    }

    std::optional<basic::Date> day = basic::DateSerial(2008, 3, 3);
    basic::Variant crew{QStringLiteral("ABC")};
    grid::DutyTimeLines times;
    std::vector<std::optional<int>> routeColumns;
};

class GridDutiesTest : public GridReaderHarness<DutyRules> {
protected:
    Rows read(const QStringList& lines) { return readWith(lines, std::make_unique<DutyRules>()); }
};

} // namespace

TEST_F(GridDutiesTest, AStartTimeWaitsForItsEndOnWhateverRowIsCurrentThen)
{
    EXPECT_ROWS(read({"ROW", "0600", "1400", "ROW", "0700", "ROW", "1500 the rest is not read"}), table(R"(
        2008-03-03 | - | - | - | - | - | 06:00 | 14:00 | ABC
        2008-03-03 | - | - | - | - | - | 07:00 | -     | -
        2008-03-03 | - | - | - | - | - | -     | 15:00 | ABC
    )"));
}

TEST_F(GridDutiesTest, APositioningLineGivesTheColumnAfterItsNumber)
{
    EXPECT_ROWS(read({"DH LH 12 X FRA 0600 0700 MUC", "DH LH 12345 FRA 0600 0700 MUC"}), table(R"(
        2008-03-03 | DH | LH | 12 | FRA | MUC | 06:00 | 07:00 | ABC
        2008-03-03 | DH | LH | -  | -   | -   | -     | -     | ABC
    )"));
    EXPECT_EQ(reader->routeColumns, (std::vector<std::optional<int>>{10, std::nullopt}));
}

TEST_F(GridDutiesTest, ADayCodeMayStoreItsStationsAsEmptyTexts)
{
    EXPECT_ROWS(read({"Mon03 GDO", "Mon03 OFF"}), table(R"(
        2008-03-03 | GDO | - | - | "" | "" | - | - | ABC
        2008-03-03 | Off | - | - | -  | -  | - | - | ABC
    )"));
}

TEST_F(GridDutiesTest, DayCodesStandAsWordsOfTheirOwn)
{
    EXPECT_ROWS(read({"Mon03 OFFICE", "Mon03 OFF", "Mon03 U1", "Mon03 UUR", "Mon03 U", "Mon03 U X"}), table(R"(
        2008-03-03 | Off | - | - | - | - | - | - | ABC
        2008-03-03 | UUR | - | - | - | - | - | - | ABC
        2008-03-03 | U   | - | - | - | - | - | - | ABC
        2008-03-03 | U   | - | - | - | - | - | - | ABC
    )"));
}
