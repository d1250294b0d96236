// The cells of one day's column, as Etihad's rules turn them into rows, read
// by the real frame into a real database.
// Rows: Datum | Typeac | Al | No | Dep | Dest | Off | On | Crew ("-" Null, "" empty text).
#include "airlines/etd/EtdHarness.h"

using namespace quillfare;
using namespace quillfare::test;

namespace {

// One case per test: `what` labels a failure, `columns` holds one list of cells per day starting
// on 1 March 2013, and `rows` is the expected table that check() parses.
struct ColumnCase {
    const char* what;
    // A column may give no rows; the following columns still keep their own dates, so the expected
    // dates skip that day.
    std::vector<QStringList> columns; // the cells of the 1st, the 2nd, ... March 2013
    const char* rows;
};

// The fixture inherits the reader setup from EtdReaderTest; check() is the only step each case
// needs.
class EtdCells : public EtdReaderTest {
protected:
    // SCOPED_TRACE tags any failure with the case's description, because cases run in a loop and
    // would otherwise be indistinguishable. EXPECT_ROWS rather than an assert lets the remaining
    // cases still run.
    void check(const ColumnCase& c)
    {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(items(c.columns), parseRows(QString::fromUtf8(c.rows)));
    }
};

// A first leg of the day: its check-in time, then the flight.
const QStringList kFirstLeg{"451", "01:10", "AUH", "02:40", "BKK", "11:55", "(346)"};
// kFirstLeg yields these two rows. Its first time, 01:10, becomes a CheckIn row with equal Off and
// On. "(346)" becomes type A346 with carrier EY for flight 451, AUH to BKK, 02:40 to 11:55.
const char* const kFirstLegRows = R"(2013-03-01 | CheckIn | -  | ""  | ""  | -   | 01:10 | 01:10 | -
                                     2013-03-01 | A346    | EY | 451 | AUH | BKK | 02:40 | 11:55 | -)";

// Prepending kFirstLeg means the cells under test no longer hold the day's first time, so none of
// their times is taken as the check-in.
QStringList afterFirstLeg(const QStringList& cells)
{
    return kFirstLeg + cells;
}

// Builds the expected text for a case built with afterFirstLeg. The newline keeps the first leg's
// rows and the extra row as separate lines for parseRows.
QString rows(const char* more)
{
    return QString::fromUtf8(kFirstLegRows) + QLatin1Char('\n') + QString::fromUtf8(more);
}

} // namespace

TEST_F(EtdCells, Legs)
{
    // These are named QByteArrays because ColumnCase stores a const char*. A temporary's
    // constData() would dangle before check() reads it.
    const QByteArray deadhead = rows("2013-03-01 | DH | \"\" | 460 | BKK | - | 13:00 | 19:00 | -").toUtf8();
    const QByteArray typeFirst = rows("2013-03-01 | A320 | EY | 452 | AUH | BKK | 13:00 | 15:10 | -").toUtf8();
    const QByteArray secondLeg = rows("2013-03-01 | A346 | EY | 452 | BKK | AUH | 13:00 | 19:00 | -").toUtf8();
    // In the fourth case the five columns are 1 to 5 March. TRAIN gives no rows, so there is no
    // 3rd. Under KLM the carrier stays EY, while under KL it becomes KL. In each of these columns
    // the first time after the number becomes the CheckIn time, e.g. 02:40 on the 4th and 5th.
    const ColumnCase cases[] = {
        {"the first time of the day is the check-in; the second leg has none",
         {afterFirstLeg({"452", "BKK", "13:00", "AUH", "19:00", "(346)"})}, secondLeg.constData()},
        {"a starred departure: a deadhead closed by its arrival time, the type cell after it changes nothing",
         {afterFirstLeg({"460", "*BKK", "13:00", "19:00", "(777)"})}, deadhead.constData()},
        {"the type cell before the destination: the station and time after it complete the stored leg",
         {afterFirstLeg({"452", "AUH", "13:00", "(320)", "BKK", "15:10"})}, typeFirst.constData()},
        {"+451 is 451; TAXI is a number, TRAIN is not; KL is a carrier, KLM is not; (777) a Boeing",
         {{"+451", "01:10", "AUH", "02:40", "BKK", "11:55", "(346)"},
          {"TAXI", "AUH", "06:00", "DXB", "07:00", "(320)"},
          {"TRAIN", "AUH", "06:00"},
          {"KL", "451", "AUH", "02:40", "BKK", "11:55", "(777)"},
          {"KLM", "451", "AUH", "02:40", "BKK", "11:55", "(777)"}},
         R"(2013-03-01 | CheckIn | -  | ""   | ""  | -   | 01:10 | 01:10 | -
            2013-03-01 | A346    | EY | 451  | AUH | BKK | 02:40 | 11:55 | -
            2013-03-02 | CheckIn | -  | ""   | ""  | -   | 06:00 | 06:00 | -
            2013-03-02 | A320    | EY | TAXI | AUH | DXB | 06:00 | 07:00 | -
            2013-03-04 | CheckIn | -  | ""   | ""  | -   | 02:40 | 02:40 | -
            2013-03-04 | B777    | KL | 451  | AUH | BKK | 02:40 | 11:55 | -
            2013-03-05 | CheckIn | -  | ""   | ""  | -   | 02:40 | 02:40 | -
            2013-03-05 | B777    | EY | 451  | AUH | BKK | 02:40 | 11:55 | -)"},
        {"a transport whose time is the day's first: the check-in, then the transport from that time",
         {{"PRC", "AUH", "09:00", "DXB", "11:00"}},
         R"(2013-03-01 | CheckIn | - | "" | ""  | -   | 09:00 | 09:00 | -
            2013-03-01 | -       | - | "" | AUH | DXB | 09:00 | 11:00 | -)"},
        {"a transport after the check-in keeps its times; the next flight number takes its own again",
         {{"451", "01:10", "AUH", "02:40", "BKK", "11:55", "(346)", "PRC", "BKK", "13:00", "HTL", "13:40", "453", "BKK",
           "15:00", "AUH", "21:00", "(346)"}},
         R"(2013-03-01 | CheckIn | -  | ""  | ""  | -   | 01:10 | 01:10 | -
            2013-03-01 | A346    | EY | 451 | AUH | BKK | 02:40 | 11:55 | -
            2013-03-01 | -       | -  | -   | BKK | HTL | 13:00 | 13:40 | -
            2013-03-01 | A346    | EY | 453 | BKK | AUH | 15:00 | 21:00 | -)"},
    };
    // Every case goes through the same check.
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(EtdCells, TimedCodesTrainingAndTheMedical)
{
    // F1 08:00 09:00 13:00: the leading 08:00 is dropped, and 09:00 to 13:00 is four hours, so
    // both are kept. F2 runs 22:00 to 02:00, four hours across midnight. F3's 09:00 to 10:00 is
    // one hour, so On stays Null. The medical ignores its second time: 10:00 gives 11:00, and
    // 23:30 gives 00:30.
    const ColumnCase cases[] = {
        {"three training times: the pair at least three hours apart, across midnight too, else the second alone",
         {{"F1", "08:00", "09:00", "13:00"}, {"F2", "22:00", "02:00", "03:00"}, {"F3", "08:00", "09:00", "10:00"}},
         R"(2013-03-01 | SIM | F1 | - | AUH | AUH | 09:00 | 13:00 | -
            2013-03-02 | SIM | F2 | - | AUH | AUH | 22:00 | 02:00 | -
            2013-03-03 | SIM | F3 | - | AUH | AUH | 09:00 | -     | -)"},
        {"a medical lasts an hour, past midnight too",
         {{"MED", "10:00", "10:20"}, {"MED", "23:30", "23:50"}},
         R"(2013-03-01 | MED | - | - | - | - | 10:00 | 11:00 | -
            2013-03-02 | MED | - | - | - | - | 23:30 | 00:30 | -)"},
        {"a standby and its two times; a training row the walk leaves without times takes none of the next day's",
         {{"SBY", "08:00", "20:00", "F4", "08:00"}, {"SB1", "06:00", "14:00"}},
         R"(2013-03-01 | SBY | -  | - | -   | -   | 08:00 | 20:00 | -
            2013-03-01 | SIM | F4 | - | -   | -   | -     | -     | -
            2013-03-02 | SB1 | -  | - | -   | -   | 06:00 | 14:00 | -)"},
    };
    // Each case is checked in turn; a failure is tagged with its description.
    for (const ColumnCase& c : cases)
        check(c);
}

TEST_F(EtdCells, CodesThatBeginWithOthersGiveEveryRow)
{
    // The second case's seven columns are 1 to 7 March. "SIM ", OPC and Q26 give nothing, so the
    // 3rd, 5th and 7th are missing. Likewise SBX leaves out the 5th in the fourth case. In the
    // fifth case the lower-case codes use up the 1st to 3rd.
    const ColumnCase cases[] = {
        {"F10I is F1, F10 and F10I; FB6I is FB6 and FB6I; only the last takes the times",
         {{"F10I", "08:00", "09:00", "13:00"}, {"FB6I", "08:00", "09:00", "13:00"}},
         R"(2013-03-01 | SIM | F1   | - | -   | -   | -     | -     | -
            2013-03-01 | SIM | F10  | - | -   | -   | -     | -     | -
            2013-03-01 | SIM | F10I | - | AUH | AUH | 09:00 | 13:00 | -
            2013-03-02 | SIM | FB6  | - | -   | -   | -     | -     | -
            2013-03-02 | SIM | FB6I | - | AUH | AUH | 09:00 | 13:00 | -)"},
        {"SIM closed by its tag and SIMS are training, \"SIM \" is not; OPC2 is, OPC not; Q26I is, Q26 not",
         {{"SIM"}, {"SIMS"}, {"SIM "}, {"OPC2"}, {"OPC"}, {"Q26I"}, {"Q26"}},
         R"(2013-03-01 | SIM | SIM  | - | - | - | - | - | -
            2013-03-02 | SIM | SIMS | - | - | - | - | - | -
            2013-03-04 | SIM | OPC2 | - | - | - | - | - | -
            2013-03-06 | SIM | Q26I | - | - | - | - | - | -)"},
        {"OFF alone; OFF< and a letter gives OFF and OFF<; OFF<< only OFF<; LVE without stations",
         {{"OFF"}, {"OFF<X"}, {"OFF<<"}, {"LVE"}},
         R"(2013-03-01 | OFF  | - | - | -  | -  | - | - | -
            2013-03-02 | OFF  | - | - | -  | -  | - | - | -
            2013-03-02 | OFF< | - | - | -  | -  | - | - | -
            2013-03-03 | OFF< | - | - | -  | -  | - | - | -
            2013-03-04 | LVE  | - | - | "" | "" | - | - | -)"},
        {"U only as the whole text, USBY a timed standby; SB, SB1, SB2, SBY one row each, SBX none; SEP5 is no SEP",
         {{"U"}, {"USBY", "06:00", "14:00"}, {"SB", "06:00", "14:00"}, {"SB2"}, {"SBX"}, {"SEP5", "09:00", "10:00"},
          {"SEP", "09:00", "10:00"}},
         R"(2013-03-01 | U    | - | - | "" | "" | -     | -     | -
            2013-03-02 | USBY | - | - | -  | -  | 06:00 | 14:00 | -
            2013-03-03 | SB   | - | - | -  | -  | 06:00 | 14:00 | -
            2013-03-04 | SB2  | - | - | -  | -  | -     | -     | -
            2013-03-06 | SEP5 | - | - | -  | -  | 09:00 | 10:00 | -
            2013-03-07 | SEP  | - | - | -  | -  | 09:00 | 10:00 | -)"},
        {"codes in lower case are none; AVLB and REST are whole days with empty stations",
         {{"sby", "08:00", "20:00"}, {"off"}, {"f1"}, {"AVLB", "08:00"}, {"REST"}},
         R"(2013-03-04 | AVLB | - | - | "" | "" | 00:00 | 00:00 | -
            2013-03-05 | REST | - | - | "" | "" | 00:00 | 00:00 | -)"},
        {"LPC: its times are start times, the last one stays; as the day's first time it gives way to the check-in",
         {afterFirstLeg({"LPC", "13:00", "17:00"}), {"LPC", "08:00", "12:00"}},
         R"(2013-03-01 | CheckIn | -  | ""  | ""  | -   | 01:10 | 01:10 | -
            2013-03-01 | A346    | EY | 451 | AUH | BKK | 02:40 | 11:55 | -
            2013-03-01 | SIM     | -  | -   | -   | -   | 17:00 | -     | -
            2013-03-02 | CheckIn | -  | ""  | ""  | -   | 08:00 | 08:00 | -
            2013-03-02 | -       | -  | ""  | -   | -   | 12:00 | -     | -)"},
    };
    // Each case is checked in turn; a failure is tagged with its description.
    for (const ColumnCase& c : cases)
        check(c);
}
