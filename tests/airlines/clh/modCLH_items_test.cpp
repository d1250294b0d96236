// The duty part's item lines, each read as printed (the reader sees it
// without its blanks) under the day header of 3 March 2008.
#include "ClhHarness.h"

namespace quillfare::test {
namespace {

using ClhItems = ClhReaderTest;

// The reader looks for the type settings in slot order and takes the first place where one occurs
// as its anchor, reading the other fields back from there. So in "LH CR9 ... CR1" slot 1's CR1
// anchors and CR9 becomes the number. A repeated CR9 anchors at its first place and leaves only
// 234, as destination. A type that no slot holds leaves the carrier alone, and times past midnight
// carry no next day here.
TEST_F(ClhItems, FlightLinesAreCutBackFromTheFirstTypeSettingFound)
{
    expectLines({
        {"a leg", "LH 1234 FRA 0600 0705 MUC CR9", "2008-03-03 | CR9 | LH | 1234 | FRA | MUC | 06:00 | 07:05 | ABC"},
        {"a 4U leg", "4U 12 FRA 0600 0705 MUC E95", "2008-03-03 | E95 | 4U | 12 | FRA | MUC | 06:00 | 07:05 | ABC"},
        {"no flight number", "LH FRA 0600 0705 MUC CR9", "2008-03-03 | CR9 | LH | \"\" | FRA | MUC | 06:00 | 07:05 | ABC"},
        {"past midnight, as printed", "LH 1 FRA 2330 0040 MUC CR9",
         "2008-03-03 | CR9 | LH | 1 | FRA | MUC | 23:30 | 00:40 | ABC"},
        {"slot order, not position: CR1 anchors", "LH CR9 FRA 0600 0705 MUC CR1",
         "2008-03-03 | CR1 | LH | CR9 | FRA | MUC | 06:00 | 07:05 | ABC"},
        {"the first occurrence anchors", "LH 1234 CR9 0600 0705 MUC CR9",
         "2008-03-03 | CR9 | LH | - | - | 234 | - | - | ABC"},
        {"a type the settings lack: the carrier alone", "LH 1234 FRA 0600 0705 MUC A320",
         "2008-03-03 | - | LH | - | - | - | - | - | ABC"},
        {"letter case of the carrier", "Lh 1234 FRA 0600 0705 MUC CR9", ""},
    });
}

TEST_F(ClhItems, TypeSlotsAreFoundIgnoringCaseAndEmptyOnesAreSkipped)
{
    // Only slot 2 is set, in lower case. Empty slots are passed over, and the match ignores case
    // while the row keeps the type as printed, so Cr9 gives "Cr9 SIM".
    settings.types = {QString(), QStringLiteral("cr9"), QString(), QString(), QString(), QString()};
    expectLines({
        {"an empty slot 1 does not take the line; cr9 finds CR9", "LH 1234 FRA 0600 0705 MUC CR9",
         "2008-03-03 | CR9 | LH | 1234 | FRA | MUC | 06:00 | 07:05 | ABC"},
        {"a simulator finds its type the same way", "GOC FRA 0800 1200 Cr9",
         "2008-03-03 | Cr9 SIM | - | - | FRA | \"\" | 08:00 | 12:00 | -"},
    });
}

TEST_F(ClhItems, PositioningLinesReadTheirRouteFromTheEndOrBeforeTheAnchorWord)
{
    // The carrier field takes LH1234 whole, after the slash, and no number is set.
    const char* leg = "2008-03-03 | DH | LH1234 | - | FRA | MUC | 06:00 | 07:05 | ABC";
    // Without blanks, the route "FRA06000705MUC" is exactly the last 14 characters. Form B looks
    // for the anchor words by rank, SDT before FDP before DT, whatever their position, and takes
    // the route before the chosen word. DT inside DTM is found first and leaves a route cut short.
    // A colon with none of these words gives no row, and CAR sets carrier and number to empty
    // text.
    expectLines({
        {"form A: the last 14 characters", "DH/LH1234 FRA 0600 0705 MUC", leg},
        {"form B at SDT", "DH/LH1234 FRA 0600 0705 MUC, SDT: 0700", leg},
        {"form B at FDP", "DH/LH1234 FRA 0600 0705 MUC, FDP: 0700", leg},
        {"form B at DT", "DH/LH1234 FRA 0600 0705 MUC, DT: 0700", leg},
        {"SDT wins over an earlier FDP", "DH/FDP1 FRA 0600 0705 MUC, SDT: 1",
         "2008-03-03 | DH | FDP1 | - | FRA | MUC | 06:00 | 07:05 | ABC"},
        {"FDP wins over an earlier DT", "DH/DT1 FRA 0600 0705 MUC, FDP: 1",
         "2008-03-03 | DH | DT1 | - | FRA | MUC | 06:00 | 07:05 | ABC"},
        {"DT inside a station anchors too early: only what lies after column 1",
         "DH/LH1 DTM 0600 0705 MUC, DT: 1", "2008-03-03 | DH | - | - | - | /LH | - | - | ABC"},
        {"a colon and no anchor word: no row", "DH/LH1234 FRA 0600 0705 MUC, X: 1", ""},
        {"a car", "CAR FRA 0600 0705 MUC", "2008-03-03 | CAR | \"\" | \"\" | FRA | MUC | 06:00 | 07:05 | ABC"},
    });
}

TEST_F(ClhItems, CodeLinesReadFixedColumns)
{
    // Codes are matched in their exact letter case and read by fixed columns: a station and a
    // start time follow, and the end time is - when absent, as for ACC. 90A and FT4 are simulators
    // of slot 1's type, CR1. For GO simulators the earlier slot wins, so CR9 in slot 3 beats E90
    // in slot 5, and a type that no slot holds gives no row. Code lines leave the crew column -.
    expectLines({
        {"a ground duty of the code list", "AID FRA 0800 1600", "2008-03-03 | AID | - | - | FRA | \"\" | 08:00 | 16:00 | -"},
        {"90A is a simulator of type 1", "90A MUC 0900 1300",
         "2008-03-03 | CR1 SIM | - | - | MUC | \"\" | 09:00 | 13:00 | -"},
        {"FT4 without a token", "FT4 FFS MUC 0900 1300", "2008-03-03 | CR1 SIM | - | - | MUC | \"\" | 09:00 | 13:00 | -"},
        {"FT4 with a token in any case", "FT4 ffsBERsfe 0900 1300",
         "2008-03-03 | CR1 SIM | BER | - | sfe | \"\" | 09:00 | 13:00 | -"},
        {"a code in other letter case", "aid FRA 0800 1600", ""},
        {"standby S1", "S1 FRA 0600 1800", "2008-03-03 | S1 | - | - | FRA | \"\" | 06:00 | 18:00 | -"},
        {"CRMI gives its own row only", "CRMI FRA 0800 1600", "2008-03-03 | CRMI | - | - | FRA | \"\" | 08:00 | 16:00 | -"},
        {"CRM is an office code", "CRM FRA 0800 1600", "2008-03-03 | CRM | - | - | FRA | \"\" | 08:00 | 16:00 | -"},
        {"a five-letter code", "ETOPS HAM 0900 1700", "2008-03-03 | ETOPS | - | - | HAM | \"\" | 09:00 | 17:00 | -"},
        {"a three-letter ground duty", "LTA FRA 0700 1500", "2008-03-03 | LTA | - | - | FRA | \"\" | 07:00 | 15:00 | -"},
        {"an office code without its end", "ACC FRA 0800", "2008-03-03 | ACC | - | - | FRA | \"\" | 08:00 | - | -"},
        {"no office code", "EC2 FRA 0800 1600", ""},
        {"GO simulator: slot order over position", "GOA FRA 0800 1200 E90 CR9",
         "2008-03-03 | CR9 SIM | - | - | FRA | \"\" | 08:00 | 12:00 | -"},
        {"GO simulator of none of the types", "GOB FRA 0800 1200 A320", ""},
    });
}

TEST_F(ClhItems, TransportCheckTimesAndStandbyWindows)
{
    // A check-in, check-out, start-up or pick-up has one time, copied to both start and end.
    // Check-out prints its time before the station, check-in after it. The standby lines name the
    // user ABC as crew even when another code, such as XYZ, follows.
    expectLines({
        {"EBL", "EBL MUC 0630 0745 NUE", "2008-03-03 | EBL | - | - | MUC | NUE | 06:30 | 07:45 | -"},
        {"TAXI", "TAXI FRA 0515 0600 HHN", "2008-03-03 | TAXI | - | - | FRA | HHN | 05:15 | 06:00 | -"},
        {"TAXI home to base: no day code", "TAXI HHN 0515 0600 FRA", "2008-03-03 | TAXI | - | - | HHN | FRA | 05:15 | 06:00 | -"},
        {"TRAIN", "TRAIN FRA 0700 0830 STR", "2008-03-03 | TRAIN | - | - | FRA | STR | 07:00 | 08:30 | -"},
        {"check-out: time, then station", "C/O 1755 MUC", "2008-03-03 | C/O | - | - | MUC | - | 17:55 | 17:55 | -"},
        {"check-in: station, then time", "C/I FRA 0545", "2008-03-03 | C/I | - | - | FRA | - | 05:45 | 05:45 | -"},
        {"start-up", "S/U MUC 0500", "2008-03-03 | S/U | - | - | MUC | - | 05:00 | 05:00 | -"},
        {"check-in without its time", "C/I FRA", "2008-03-03 | C/I | - | - | FRA | - | - | - | -"},
        {"pick-up", "Pick Up 0615", "2008-03-03 | Pick Up | - | - | \"\" | \"\" | 06:15 | 06:15 | -"},
        {"reserve standby", "STBY_RES ABC 0500 1300", "2008-03-03 | STBY_RES | - | - | \"\" | \"\" | 05:00 | 13:00 | ABC"},
        {"late standby past midnight", "STBY_LATE XYZ 2000 0200",
         "2008-03-03 | STBY_LATE | - | - | \"\" | \"\" | 20:00 | 02:00 | ABC"},
    });
}

// The check-out closes the duties its day lists before it: printed as a time
// of day earlier than their start, it lies after midnight and carries its
// day; printed past 24 hours it has its day already.
TEST_F(ClhItems, ACheckOutAfterMidnightLiesOnTheNextDay)
{
    // The day header's own row, which comes first in every case.
    const char* const head = "2008-03-03 | - | - | - | - | - | - | - | -\n";
    const struct {
        const char* what;
        QStringList lines;
        const char* checkOut;
    } cases[] = {
        {"after a leg landing after midnight", {"LH 1 FRA 2330 0040 MUC CR9", "C/I FRA 2230", "C/O 0110 MUC"},
         "2008-03-03 | C/O | - | - | MUC | - | 01:10+1d | 01:10+1d | -"},
        {"after a late leg, past midnight by its own time", {"LH 1 FRA 2200 2340 MUC CR9", "C/O 0010 MUC"},
         "2008-03-03 | C/O | - | - | MUC | - | 00:10+1d | 00:10+1d | -"},
        {"printed past 24 hours", {"LH 1 FRA 2330 0040 MUC CR9", "C/O 2510 MUC"},
         "2008-03-03 | C/O | - | - | MUC | - | 01:10+1d | 01:10+1d | -"},
        {"after a day's duty", {"LH 1 FRA 0600 0705 MUC CR9", "C/O 0735 MUC"},
         "2008-03-03 | C/O | - | - | MUC | - | 07:35 | 07:35 | -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const Rows rows = read(QStringList{"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03"} + c.lines);
        // Each listed line gives exactly one row besides the header's.
        ASSERT_EQ(rows.size(), size_t(c.lines.size() + 1));
        // Only the header row and the check-out row are compared. 2510 is 25 hours and 10 minutes,
        // so it becomes 01:10 on the next day. 0110 after a leg from 2330, and 0010 after one from
        // 2200, both lie before the duty's start and move a day on, while 0735 after 0600 stays on
        // its day.
        const Rows dayAndCheckOut{rows.front(), rows.back()};
        EXPECT_ROWS(dayAndCheckOut, table(QString::fromUtf8(head) + QString::fromUtf8(c.checkOut)));
    }

    SCOPED_TRACE("a check-out listed under the next day stays on that day");
    // Under its own Tue04 header, the check-out keeps 01:10 without a day added.
    const Rows rows = read({"Period: 01Mar08 - 31Mar08", "Roster CREW ABC", "Mon03", "LH 1 FRA 2330 0040 MUC CR9",
                            "Tue04", "C/O 0110 MUC"});
    // Keeps rows.back() from being taken on an empty result.
    ASSERT_FALSE(rows.empty());
    const Rows checkOut{rows.back()};
    EXPECT_ROWS(checkOut, table("2008-03-04 | C/O | - | - | MUC | - | 01:10 | 01:10 | -"));
}

TEST_F(ClhItems, DayCodesAndHotelNights)
{
    // O gives OFF only at the home base FRA, and EO gives OFF whatever follows. L ending with the
    // home base gives a row, but T ending elsewhere gives none. U keeps its code and drops what
    // follows. A hotel line needs a key such as H1 and takes the word after it as its destination,
    // so HOTEL MUC gives no row.
    expectLines({
        {"OFF", "OFF", "2008-03-03 | OFF | - | - | - | - | - | - | ABC"},
        {"OFF_ is no day off", "OFF_X", ""},
        {"MED with more after it", "MED ABC", "2008-03-03 | MED | - | - | - | - | - | - | ABC"},
        {"O at the home base", "O FRA", "2008-03-03 | OFF | - | - | - | - | - | - | ABC"},
        {"O elsewhere", "O MUC", ""},
        {"EO", "EO X", "2008-03-03 | OFF | - | - | - | - | - | - | ABC"},
        {"L ending with the home base", "L FRA", "2008-03-03 | L | - | - | - | - | - | - | ABC"},
        {"T ending elsewhere", "T MUC", ""},
        {"U and what follows", "U MUC", "2008-03-03 | U | - | - | - | - | - | - | ABC"},
        {"UVAC and no U", "UVAC", "2008-03-03 | UVAC | - | - | - | - | - | - | ABC"},
        {"PT", "PT", "2008-03-03 | PT | - | - | - | - | - | - | ABC"},
        {"CWO is a code line, no day code", "CWO FRA 0800 1600",
         "2008-03-03 | CWO | - | - | FRA | \"\" | 08:00 | 16:00 | -"},
        {"a hotel night: the word after the key", "H1   MUC Hotel Alpha", "2008-03-03 | Stay | - | - | - | MUC | - | - | ABC"},
        {"H and no key", "HOTEL MUC", ""},
    });
}

TEST_F(ClhItems, DayCodesBeforeTheCrewLineAndWithoutAHomeBase)
{
    // With no home base, three dated lines give two rows, both dated 1 March, the period's start,
    // rather than their printed days. O carries the setting's ABC, OFF carries -, and Wed05 L FRA
    // gives no row.
    settings.homeBase.clear();
    // The day-off codes "O" and the home-base codes carry the setting, the
    // others the CREW line's code, which is not read yet.
    EXPECT_ROWS(read({"Period: 01Mar08 - 31Mar08", "Mon03 O", "Tue04 OFF", "Wed05 L FRA"}),
                table("2008-03-01 | OFF | - | - | - | - | - | - | ABC\n"
                      "2008-03-01 | OFF | - | - | - | - | - | - | -\n"));
}

} // namespace
} // namespace quillfare::test
