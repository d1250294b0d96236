// The crew lines of the weekday-grid legends on their own: which line writes
// which names, through writers that only record what they were given.
#include "readers/common/CrewLines.h"

#include "platform/basic/DateTime.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quillfare;
using namespace quillfare::readers;

namespace {

// A line as the frame hands it over: its text and the number after it. A
// number that jumps stands for lines the frame skipped.
using Line = std::pair<int, QString>;

class CrewLinesTest : public ::testing::Test {
protected:
    // Runs the lines through the crew steps as a dispatch runs them: the
    // cockpit and cabin steps, then the event steps, each of which ends the
    // line.
    void run(const std::vector<Line>& lines)
    {
        std::vector<LineStep> steps = CockpitCabinSteps(crew, io, "cockpit", "cabin");
        for (LineStep& s : EventCrewSteps(crew, io, "open", "window", "close"))
            steps.push_back(std::move(s));
        for (const auto& [number, text] : lines) {
            io.RosterLine = text;
            io.LineNumberAfterRead = number;
            for (const LineStep& step : steps) {
                if (step.test && !step.test())
                    continue;
                if (step.handle().kind == Flow::Kind::EndLine)
                    break;
            }
        }
    }

    QStringList written;
    GridImport io;
    CrewLines crew{[this](const QString& c) { written << "day:" + c; },
                   [this](const QString& c) { written << "event:" + c; }};
};

} // namespace

TEST_F(CrewLinesTest, ACockpitLineIsWrittenWithTheLineAfterIt)
{
    run({{10, "cockpit: CP ABC - FO DEF"}, {11, "  SO GHI  "}, {12, "Mon01 next day"}});
    EXPECT_EQ(written, QStringList{"day:CP ABC FO DEF SO GHI"});
}

TEST_F(CrewLinesTest, CockpitThenCabinIsOneWriteAfterTheCabinsNextLine)
{
    run({{10, "cockpit: CP ABC"}, {11, "cabin:   PU JKL - FA MNO"}, {12, "- FA PQR"}, {13, "unrelated"}});
    EXPECT_EQ(written, QStringList{"day:CP ABC, PU JKL FA MNO FA PQR"});
}

TEST_F(CrewLinesTest, TheCabinsNextLineIsTakenWhateverItHolds)
{
    // Even an empty line; and a cabin of a later day joins the cockpit names
    // left from an earlier one.
    run({{10, "cockpit: CP ABC"}, {11, "FO DEF"}, {20, "cabin:   PU JKL"}, {21, ""}});
    EXPECT_EQ(written, (QStringList{"day:CP ABC FO DEF", "day:CP ABC FO DEF, PU JKL "}));
}

TEST_F(CrewLinesTest, ASkippedLineAfterACrewLineLeavesItsNamesUnwritten)
{
    // Line 11 was skipped by the frame: line 12 is no continuation. The
    // cockpit names wait for a later cabin continuation.
    run({{10, "cockpit: CP ABC"}, {12, "FO DEF"}, {30, "cabin:   PU JKL"}, {31, "FA MNO"}});
    EXPECT_EQ(written, QStringList{"day:CP ABC, PU JKL FA MNO"});
}

TEST_F(CrewLinesTest, CrewLinesNeedTheirBlank)
{
    run({{10, "cockpit:CP ABC"}, {11, "FO DEF"}, {12, "cabin: PU JKL"}, {13, "FA MNO"}});
    EXPECT_TRUE(written.isEmpty());
}

TEST_F(CrewLinesTest, AnEventWindowRewritesItsRowsWithEachLineAndClosesAtItsTwelfth)
{
    std::vector<Line> lines{{100, "crew on event: CP ABC - FO DEF"}};
    for (int n = 101; n <= 112; ++n)
        lines.push_back({n, QStringLiteral("PU %1").arg(n)});
    lines.push_back({113, "FA LATE"});
    run(lines);

    ASSERT_EQ(written.size(), 12);
    EXPECT_EQ(written.front(), "event: CP ABC FO DEF PU 101");
    EXPECT_TRUE(written.back().endsWith("PU 111 PU 112")) << written.back().toStdString();
    EXPECT_FALSE(crew.EventOpen());
}

TEST_F(CrewLinesTest, ASkippedTwelfthLineClosesTheWindowAtTheNextWithoutAWrite)
{
    std::vector<Line> lines{{100, "crew on event: CP ABC"}};
    for (int n = 101; n <= 111; ++n)
        lines.push_back({n, "PU X"});
    lines.push_back({113, "FA LATE"}); // 112 was skipped
    run(lines);
    EXPECT_EQ(written.size(), 11);
    EXPECT_FALSE(crew.EventOpen());
    EXPECT_FALSE(written.join("|").contains("LATE"));
}

TEST_F(CrewLinesTest, ANewEventLineRestartsTheWindowAndAnEventWriteDropsTheCabinContinuation)
{
    run({{10, "crew on event: CP ABC"},
         {11, "cabin:   PU JKL"}, // gathered: the cabin continuation is dropped
         {12, "FA MNO"},
         {13, "crew on event: CP XYZ"},
         {14, "FO UVW"}});
    EXPECT_EQ(written, (QStringList{"event: CP ABC cabin:   PU JKL", "event: CP ABC cabin:   PU JKL FA MNO",
                                    "event: CP XYZ FO UVW"}));
}

TEST(CrewText, RemovesEveryDashAndBlank)
{
    EXPECT_EQ(LegendCrewText(" CP ABC - FO DEF -- X - "), " CP ABC FO DEF -X ");
    EXPECT_EQ(LegendCrewText("O'Neill"), "O'Neill");
}

namespace {

// The block form: a day line ("Mon..") flushes as the airline's own step,
// then the block steps run.
class EventBlockTest : public ::testing::Test {
protected:
    EventBlockTest()
    {
        crew.SetBlockWriter([this](basic::Date day, const QString& c) {
            written << QStringLiteral("%1:%2").arg(basic::Day(day)).arg(c);
        });
    }

    void run(const std::vector<Line>& lines)
    {
        std::vector<LineStep> steps{{"day line", [this] { return io.RosterLine.startsWith("Mon"); }, [this] {
                                         day = basic::ToDate(basic::ToQDate(day).addDays(1));
                                         crew.FlushEventBlock(io.LineNumberAfterRead);
                                         return Flow::next();
                                     }}};
        for (LineStep& s : EventBlockSteps(crew, io, [this] { return day; }, "flush", "gather", "open"))
            steps.push_back(std::move(s));
        for (const auto& [number, text] : lines) {
            io.RosterLine = text;
            io.LineNumberAfterRead = number;
            RunSteps(steps);
        }
    }

    QStringList written;
    GridImport io;
    basic::Date day = basic::ToDate(QDate(2008, 3, 1));
    CrewLines crew{[](const QString&) {}};
};

} // namespace

TEST_F(EventBlockTest, ABlockIsWrittenToItsOwnDayAtTheNextDayLineOrShortLine)
{
    run({{10, "crew on event: CP ABC - FO DEF"}, {11, "PU GHI"}, {12, "Mon02 FLD"},
         {13, "crew on event: CP XYZ"}, {14, " "}});
    EXPECT_EQ(written, (QStringList{"1:CP ABC FO DEF PU GHI", "2:CP XYZ"}));
}

TEST_F(EventBlockTest, ASkippedLineDropsTheBlock)
{
    // Line 12 never reached the steps.
    run({{10, "crew on event: CP ABC"}, {11, "FO DEF"}, {13, "PU GHI"}, {14, "Mon02 FLD"}, {15, ""}});
    EXPECT_TRUE(written.isEmpty()) << written.join('|').toStdString();
}

TEST_F(EventBlockTest, ASecondOpeningCountsAfreshAndIsWritten)
{
    run({{10, "crew on event: CP ABC"}, {11, "FO DEF"}, {12, "crew on event: CP XYZ"}, {13, "FO UVW"},
         {14, "Mon02 FLD"}});
    EXPECT_EQ(written, QStringList{"1:CP XYZ FO UVW"});
}
