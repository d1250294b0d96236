// The day cells: how the tokens of one item become one row.
#include "HlfHarness.h"

using namespace quillfare;
using test::HlfPage;

namespace {

// Markers B and C differ only in align=center against align=middle; the reader treats both as the
// end of an item.
const QString kMarkerB = QStringLiteral("<TD colSpan=2 align=center>\u00B7\u00B7\u00B7</TD></TR>");
const QString kMarkerC = QStringLiteral("<TD colSpan=2 align=middle>\u00B7\u00B7\u00B7</TD></TR>");

// An empty row text parses to no rows, which is what an item that writes nothing must produce.
struct ItemCase {
    const char* what;
    QStringList tokens;
    const char* row; // "" when the item writes none
};

// Each case is one day cell on 20 December 2007 holding a single item. items() drops the day row,
// so only the item's own row is compared.
class HlfCells : public test::HlfReaderTest {
protected:
    test::Rows itemsOf(const QStringList& tokens)
    {
        HlfPage page;
        page.days = {{QDate(2007, 12, 20), {tokens}, {}}};
        return items(readBytes(page.bytes()));
    }
};

} // namespace

TEST_F(HlfCells, EachItemsTokensMakeItsRow)
{
    // Columns are date, type, carrier, number, departure, destination, off, on and crew. The
    // set-up types map 737 to B737 and 7X8 to B738 with carrier X3, whatever designator the page
    // gives. Four-digit times such as 0640 read as 06:40. The three-digit cases show the odd
    // readings the parser gives: 123 is 12:23, and 640 is 64:40, shown as 16:40 two days on. A
    // time that is no number keeps the value it had before, here 00:00.
    const ItemCase cases[] = {
        {"flight of a 737", {"X31234", "737", "AAA", "BBB", "0640", "0915"},
         "2007-12-20 | B737 | X3 | 1234 | AAA | BBB | 06:40 | 09:15 | -"},
        {"a 320 is an Airbus", {"X31234", "320", "AAA", "BBB", "0640", "0915"},
         "2007-12-20 | A320 | X3 | 1234 | AAA | BBB | 06:40 | 09:15 | -"},
        {"7X8: a 738 of X3", {"HF1234", "7X8", "AAA", "BBB", "0640", "0915"},
         "2007-12-20 | B738 | X3 | 1234 | AAA | BBB | 06:40 | 09:15 | -"},
        {"7A7: a 737 of AB whatever the designator", {"X31234", "7A7", "AAA", "BBB", "0640", "0915"},
         "2007-12-20 | B737 | AB | 1234 | AAA | BBB | 06:40 | 09:15 | -"},
        {"deadhead: the designator leaves the number", {"DH", "LT1234", "AAA", "BBB", "0640", "0915"},
         "2007-12-20 | DH | \"\" | 1234 | AAA | BBB | 06:40 | 09:15 | -"},
        {"taxi: its second token is the departure", {"TX", "AAA", "BBB", "0640", "0915"},
         "2007-12-20 | TX | \"\" | TX | AAA | BBB | 06:40 | 09:15 | -"},
        {"hotel", {"HT", "BBB"}, "2007-12-20 | Stay | \"\" | \"\" | \"\" | BBB | 00:00 | 00:00 | -"},
        {"simulator: aircraft type 1 and carrier HF, the second token unused", {"SIM", "FFS", "AAA", "AAA", "0800", "1200"},
         "2007-12-20 | B737 | HF | SIM | AAA | AAA | 08:00 | 12:00 | -"},
        {"standby: times after the code", {"SB", "0600", "1400"},
         "2007-12-20 | SB | \"\" | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"},
        {"an X third makes an X3 type", {"TAX", "0600", "1400"},
         "2007-12-20 | TA3X | X3 | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"},
        {"AMX stays as it is", {"AMX", "0600", "1400"},
         "2007-12-20 | AMX | \"\" | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"},
        {"a code ending in SIM keeps no destination", {"FSIM", "0600", "1400", "BBB"},
         "2007-12-20 | FSIM | \"\" | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"},
        {"T, I and numbers of one or two digits are skipped", {"SB", "T", "17", "I", "5", "0600", "1400"},
         "2007-12-20 | SB | \"\" | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"},
        {"a three-digit number is a token: 123 is 12:23", {"SB", "123", "0600", "1400"},
         "2007-12-20 | SB | \"\" | \"\" | \"\" | 1400 | 12:23 | 06:00 | -"},
        {"640 is 64:40, two days on", {"SB", "640", "1400"},
         "2007-12-20 | SB | \"\" | \"\" | \"\" | \"\" | 16:40+2d | 14:00 | -"},
        {"a time that is no number keeps the time before", {"X31234", "737", "AAA", "BBB", "0x40", "0915"},
         "2007-12-20 | B737 | X3 | 1234 | AAA | BBB | 00:00 | 09:15 | -"},
        {"designator and number split by the span joint", {"<TD>&nbsp;X3&nbsp;</SPAN><SPAN>&nbsp;1234&nbsp;</TD>", "737", "AAA", "BBB", "0640", "0915"},
         "2007-12-20 | B737 | X3 | 1234 | AAA | BBB | 06:40 | 09:15 | -"},
        {"a tag end without a following &nbsp; keeps the token before", {"SB", "0600", "<TD align=right>737</TD>", "1400"},
         "2007-12-20 | SB | \"\" | \"\" | \"\" | 1400 | 06:00 | 06:00 | -"},
        {"marker B after an item without a code writes nothing", {"X31234", kMarkerB}, ""},
        {"marker B after a code writes it", {"SB", "0600", "1400", kMarkerB},
         "2007-12-20 | SB | \"\" | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"},
        // A row of empty texts would be an appointment without a subject.
        {"marker A with no item before it writes nothing", {}, ""},
        {"marker C with no item before it writes nothing", {kMarkerC}, ""},
        {"a second marker after an item writes no second row", {"SB", "0600", "1400", kMarkerC, kMarkerC},
         "2007-12-20 | SB | \"\" | \"\" | \"\" | \"\" | 06:00 | 14:00 | -"},
        {"marker C after a code alone writes it", {"OFF", kMarkerC},
         "2007-12-20 | OFF | \"\" | \"\" | \"\" | \"\" | 00:00 | 00:00 | -"},
    };
    // Each token list is read on its own page, so nothing carries over from one case to the next.
    for (const ItemCase& c : cases) {
        SCOPED_TRACE(c.what);
        const test::Rows expected = test::parseRows(QString::fromUtf8(c.row));
        EXPECT_ROWS(itemsOf(c.tokens), expected);
    }
}

// The dots of the markers are one byte in a Windows page and two in a UTF-8
// one; both pages read alike.
TEST_F(HlfCells, TheMarkersReadInBothEncodings)
{
    // The page holds two items, a flight and a hotel, so two rows are expected. The first
    // assertion makes sure bytes() really writes the one-byte dots. utf8() gives the two-byte form
    // of the same page.
    HlfPage page;
    page.days = {{QDate(2007, 12, 20), {{"X31234", "737", "AAA", "BBB", "0640", "0915"}, {"HT", "BBB"}}, {}}};
    ASSERT_TRUE(page.bytes().contains("\xB7\xB7\xB7"));
    const test::Rows windows = items(readBytes(page.bytes()));
    EXPECT_EQ(windows.size(), 2u);
    // The rows from the UTF-8 page must match the Windows page row for row, not just in count.
    EXPECT_ROWS(items(readBytes(page.utf8())), windows);
}
