/*
 * Tests how ReadPortalCrewLists writes a portal page's crew lines into the crew column of the
 * roster table. The fixture fills five rows: a day row and three flights on 12 May 2007, with the
 * fourth row already holding a crew, and one flight on the next day. crews() wraps each trimmed
 * line in a SearchLine, reads the lines, then returns the last column of every row in table order,
 * with "-" where a row got no crew. Because the reader writes into the table, each case calls
 * freshRows() before it reads again.
 */
#include "app/modStart.h"
#include "platform/basic/Basic.h"
#include "platform/db/Connection.h"
#include "readers/common/PortalCrewLists.h"
#include "support/ExportWorld.h"
#include "support/PortalPageBuilder.h"
#include "support/RosterTable.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::readers;
using test::CrewLine;

namespace {

// A made-up airline's form: crew lines hold "Class=", "S5" and a role mark
// "CP>" or "FO>", or an escaped "CP&gt"; the names begin at either.
CrewListForm form()
{
    CrewListForm f;
    // The outer list holds the two alternatives named above; in the first, each inner list is one
    // piece the line must hold, with the spellings that count for it.
    f.lineTests = {{{"Class="}, {"S5"}, {"CP>", "FO>"}}, {{"CP&gt"}}};
    f.nameStarts = {"CP>", "FO>", "CP&gt"};
    return f;
}

class CrewLists : public test::ExportWorld {
protected:
    CrewLists() { freshRows(); }

    void freshRows()
    {
        clearTable();
        // Rows one to four share `day`, so a list for `day` may reach them, while the fifth
        // repeats flight 1234 a day later and must stay untouched; the fourth row's OLD CREW shows
        // whether a list overwrites a crew already stored.
        fill({
            {day, nullptr},                            // the day row
            {day, "A320", "TXL", "PMI", "AB", "1234"}, // flights
            {day, "A320", "PMI", "TXL", "AB", "1235"},
            {day, "A320", "TXL", "FRA", "AB", "1236", nullptr, nullptr, "OLD CREW"},
            {day.addDays(1), "A320", "TXL", "PMI", "AB", "1234"}, // another day
        });
    }

    // The crew of each row, in table order.
    QStringList crews(const QStringList& lines, const CrewListForm& f = form())
    {
        ReaderRows io;
        EXPECT_TRUE(io.ReaderConnection.Open(env.programFile("Roster.mdb")));
        std::vector<portal::SearchLine> page;
        for (const QString& line : lines)
            page.emplace_back(line.trimmed());
        // The third argument is the line count plus one; with a single line it is 2, the progress
        // maximum the first test expects.
        ReadPortalCrewLists(io, page, int(page.size()) + 1, f);
        QStringList out;
        for (const auto& row : test::dienstplanRows())
            out << row.back();
        return out;
    }

    const QDate day{2007, 5, 12};
    test::ScriptedUserInterface ui;
};

} // namespace

TEST_F(CrewLists, AnAllListFillsTheDaysRowsWithoutACrew)
{
    // An All list reaches the day row and both crewless flights, but it leaves OLD CREW and the
    // next day's 1234 alone.
    EXPECT_EQ(crews({CrewLine(day, "All&nbsp;", "CP>A B, FO>C D")}),
              (QStringList{"CP:A B, FO:C D", "CP:A B, FO:C D", "CP:A B, FO:C D", "OLD CREW", "-"}));
    EXPECT_EQ(ui.progress().text, "Weitere informationen werden gelesen ..........");
    EXPECT_EQ(ui.progress().maximum, 2);
    EXPECT_EQ(ui.progress().value, 1);

    CrewListForm everyRow = form();
    // With this flag off, the All list also replaces a stored crew, so all four rows of the day
    // get E F, OLD CREW included; mid(0, 4) leaves the next day's row out.
    everyRow.allFillsEmptyOnly = false;
    freshRows();
    EXPECT_EQ(crews({CrewLine(day, "All&nbsp;", "CP>E F")}, everyRow).mid(0, 4),
              (QStringList{"CP:E F", "CP:E F", "CP:E F", "CP:E F"}));
}

TEST_F(CrewLists, AFlightListOverwritesItsFlightsAndWinsOverAnAllListInEitherOrder)
{
    const QString flights = CrewLine(day, "1234,1236&nbsp;", "CP>X Y");
    const QString all = CrewLine(day, "All&nbsp;", "CP>A B");
    // Flights 1234 and 1236 take X Y, 1236 over its OLD CREW, while 1235 and the day row take A B;
    // the same outcome in both orders shows that an All list read after a flight list does not
    // replace its crew.
    const QStringList expected{"CP:A B", "CP:X Y", "CP:A B", "CP:X Y", "-"};
    EXPECT_EQ(crews({flights, all}), expected);
    freshRows();
    EXPECT_EQ(crews({all, flights}), expected);
}

TEST_F(CrewLists, LineFormsAndFieldRules)
{
    struct Case {
        const char* what;
        QString line;
        QStringList crews;
    } cases[] = {
        {"FO before CP: the names begin at FO", CrewLine(day, "1234&nbsp;", "FO>C D, CP>A B"),
         {"-", "FO:C D, CP:A B", "-", "OLD CREW", "-"}},
        {"eight numbers: only the first six count", CrewLine(day, "1,2,3,4,5,1234,1235,1236&nbsp;", "CP>N"),
         {"-", "CP:N", "-", "OLD CREW", "-"}},
        {"a blank after the comma stays with the number",
         CrewLine(day, "1234, 1235&nbsp;", "CP>N"), {"-", "CP:N", "-", "OLD CREW", "-"}},
        {"a quote in a name is stored like any other character",
         CrewLine(day, "All&nbsp;", "CP>O'Brien"), {"CP:O'Brien", "CP:O'Brien", "CP:O'Brien", "OLD CREW", "-"}},
        {"escaped marks begin the names too", CrewLine(day, "All&nbsp;", "CP&gt;A B, FO&gt;C D"),
         {"CP:A B, FO:C D", "CP:A B, FO:C D", "CP:A B, FO:C D", "OLD CREW", "-"}},
        {"stars and dashes before a blank go", CrewLine(day, "All&nbsp;", "CP>*A - B"),
         {"CP:A B", "CP:A B", "CP:A B", "OLD CREW", "-"}},
        {"a crew longer than the column's 200 characters is kept whole",
         CrewLine(day, "1234&nbsp;", "CP>" + QString(250, 'N')), {"-", "CP:" + QString(250, 'N'), "-", "OLD CREW", "-"}},
        {"all in small letters is a flight list", CrewLine(day, "all&nbsp;", "CP>N"),
         {"-", "-", "-", "OLD CREW", "-"}},
        {"a date that cannot be read: skipped", "<DIV Class=S5>xx/05/2007&nbsp;All&nbsp;CP>N</DIV>",
         {"-", "-", "-", "OLD CREW", "-"}},
        {"no flight list before the names: skipped", "<DIV Class=S5>12/05/2007 CP>N</DIV>",
         {"-", "-", "-", "OLD CREW", "-"}},
        {"no Class= mark: no crew line", "<DIV S5>12/05/2007&nbsp;All&nbsp;CP>N</DIV>",
         {"-", "-", "-", "OLD CREW", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRows();
        EXPECT_EQ(crews({c.line}), c.crews);
    }
}

TEST(CrewText, MarksBecomeColonsAndMarkupGoes)
{
    // The escaped mark, the nonbreaking-space entity, the star and the closing tag all go, and " -
    // " shrinks to a single blank.
    EXPECT_EQ(CrewText("CP>A&nbsp;B, FO&gt;C*D - E</DIV"), "CP:A B, FO:CD E");
    EXPECT_EQ(CrewText("  CP>X  "), "CP:X");
}

TEST_F(CrewLists, FallbackMarksSpacedMarksAndBlanksOfADayList)
{
    // Here a line counts as a crew line when it holds Class=, S5 and one of CP, FO or SF; SF
    // starts names only as a fallback, blanks of an All list survive only when every name start
    // appears, and the first case shows the star before the spaced mark SC: giving way to a blank.
    CrewListForm f;
    f.lineTests = {{{"Class="}, {"S5"}, {"CP", "FO", "SF"}}};
    f.nameStarts = {"CP", "FO"};
    f.fallbackNameStarts = {"SF"};
    f.allListBlanksNeedEveryStart = true;
    f.spacedMarks = {"SC:"};
    struct Case {
        const char* what;
        QStringList lines;
        QStringList crews;
    } cases[] = {
        {"a day list naming both pilots keeps its blanks",
         {CrewLine(day, "All&nbsp;", "CP>A&nbsp;B FO>C&nbsp;D*SC:E")},
         {"CP:A B FO:C D SC:E", "CP:A B FO:C D SC:E", "CP:A B FO:C D SC:E", "OLD CREW", "-"}},
        {"a day list naming one pilot runs the names together",
         {CrewLine(day, "All&nbsp;", "CP>A&nbsp;B")}, {"CP:AB", "CP:AB", "CP:AB", "OLD CREW", "-"}},
        {"a list with a fallback mark alone: the last flight list's flights, the names to the line's end",
         {CrewLine(day, "1234&nbsp;", "CP>A"), CrewLine(day, "1236&nbsp;", "SF>E&nbsp;F")},
         {"-", "SF:EF:", "-", "OLD CREW", "-"}},
        {"a fallback mark before any flight list addresses no flight", {CrewLine(day, "1234&nbsp;", "SF>E")},
         {"-", "-", "-", "OLD CREW", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        freshRows();
        // In the third case the SF-only line is not a flight list of its own: its names replace
        // CP:A on 1234, the flight of the line before it, while 1236 keeps OLD CREW.
        EXPECT_EQ(crews(c.lines, f), c.crews);
    }
}
