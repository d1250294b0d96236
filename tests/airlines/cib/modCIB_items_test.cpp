// The items of a Condor Berlin day line: flights by the length of their
// number and the field before their route, deadhead, route, simulator items.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew.
#include "airlines/cib/CibHarness.h"

using namespace quillfare;
using namespace quillfare::test;

TEST_F(CibReaderTest, AFlightsRouteStandsWhereItsNumberAndTheFieldBeforeItPlaceIt)
{
    // The route search begins at column 16 + the number's length; the field
    // found there (the flight again) is followed by the route one column on.
    expectLines({
        {"one character", placed({{1, "Mon03"}, {7, "LH 7"}, {17, "LH7"}, {21, "FRA 0600 0700 MUC 32A"}}),
         "2008-03-03 | 32A | LH | 7 | FRA | MUC | 06:00 | 07:00 | ABC"},
        {"two", placed({{1, "Mon03"}, {7, "EW 12"}, {18, "EW12"}, {23, "DUS 0600 0700 HAM 319"}}),
         "2008-03-03 | 319 | EW | 12 | DUS | HAM | 06:00 | 07:00 | ABC"},
        {"three, printed with its leading zero", placed({{1, "Mon03"}, {7, "LH 012"}, {19, "LH012"}, {25, "FRA 0600 0700 MUC 320"}}),
         "2008-03-03 | 320 | LH | 012 | FRA | MUC | 06:00 | 07:00 | ABC"},
        {"four: the field at 22, the route at 29",
         placed({{1, "Mon03"}, {7, "DE 4402"}, {22, "DE4402"}, {29, "TXL 0610 0745 PMI 320"}}),
         "2008-03-03 | 320 | DE | 4402 | TXL | PMI | 06:10 | 07:45 | ABC"},
        {"five, the route packed", placed({{1, "Mon03"}, {7, "EW 12345"}, {21, "EW12345"}, {29, "DUS0600 0700HAM 319"}}),
         "2008-03-03 | 319 | EW | 12345 | DUS | HAM | 06:00 | 07:00 | ABC"},
        // A field of one column shifts the route start past the blanks after
        // it, and the route's fields one position on.
        {"a one-column field first",
         placed({{1, "Mon03"}, {7, "DE 4402"}, {20, "*"}, {22, "DE4402"}, {28, "*TXL 0610 0745 PMI 320"}}),
         "2008-03-03 | 320 | DE | 4402 | TXL | PMI | 06:10 | 07:45 | ABC"},
        // The column after the carrier is not read: the number is three long.
        {"no separator", placed({{1, "Mon03"}, {7, "DE4402"}, {19, "DE4402"}, {25, "TXL 0610 0745 PMI 320"}}),
         "2008-03-03 | 320 | DE | 402 | TXL | PMI | 06:10 | 07:45 | ABC"},
        {"six characters: no number, no route", placed({{1, "Mon03"}, {7, "LH 123456 FRA 0600 0700 MUC"}}),
         "2008-03-03 | - | LH | - | - | - | - | - | ABC"},
        {"the line ends before the route", "Mon03 LH 12 ",
         R"(2008-03-03 | "" | LH | 12 | "" | "" | - | - | ABC)"},
        // The route is read from a copy: a station that begins like a hotel
        // line or a carrier adds no row of its own.
        {"a route from HER to LHR", placed({{1, "Mon03"}, {7, "DE 4402"}, {22, "DE4402"}, {29, "HER 0610 0745 LHR 320"}}),
         "2008-03-03 | 320 | DE | 4402 | HER | LHR | 06:10 | 07:45 | ABC"},
        {"another carrier, or in lower case", "Mon03 AB 1234 TXL 0600 0700 PMI 320", ""},
        {"lh", "Mon03 lh 1234 TXL 0600 0700 PMI 320", ""},
    });
}

TEST_F(CibReaderTest, DeadheadRouteAndSimulatorItems)
{
    expectLines({
        {"a deadhead's route is read without its blanks", "Mon03 DH LH 123 FRA0600 0700 MUC",
         "2008-03-03 | DH | LH | 123 | FRA | MUC | 06:00 | 07:00 | ABC"},
        {"a deadhead number of five characters: no route", "Mon03 DH LH 12345 FRA 0600 0700 MUC",
         "2008-03-03 | DH | LH | - | - | - | - | - | ABC"},
        // A one-character number is that character, not the blank after it;
        // it stands in the last column of the seven-column code field.
        {"a route item, its number's first blank at +7",
         placed({{1, "Mon03"}, {7, "TAXI"}, {13, "1"}, {15, "CGN 0800 0830 BNJ"}}),
         R"(2008-03-03 | TAXI  1 | "" | 1 | CGN | BNJ | 08:00 | 08:30 | ABC)"},
        {"a route item whose number begins with a blank",
         placed({{1, "Mon03"}, {7, "DRCTVL"}, {14, "123"}, {18, "MUC 1200 1300 FRA"}}),
         R"(2008-03-03 | DRCTVL | "" | " 123" | MUC | FRA | 12:00 | 13:00 | ABC)"},
        {"a route item read in place", placed({{1, "Mon03"}, {7, "CRM"}, {14, "12"}, {17, "FRA 0900 1700 FRA"}}),
         R"(2008-03-03 | CRM | "" | " 12" | FRA | FRA | 09:00 | 17:00 | ABC)"},
        {"a simulator check: the type at the line's end leads the code", "Fri29 SIM 1 CK FRA 0800 1200 A320",
         "2008-03-03 | A320 SIM 1 CK | - | - | FRA | - | 08:00 | 12:00 | ABC"},
        {"a simulator day from column 9", "Wed02   SIMCBT CGN",
         "2008-03-03 | SIMCBT | - | - | CGN | - | 00:00 | 00:00 | -"},
        {"SIMCBT left of column 9", "Wed02 SIMCBT CGN", ""},
    });
}
