// The shared cell rules on a made-up airline's values: what they write comes
// from the form and the code table, not from any airline's.
#include "platform/basic/Basic.h"
#include "readers/common/PortalCells.h"
#include "settings/SettingsStore.h"
#include "support/PortalPageBuilder.h"
#include "support/PortalReaderHarness.h"

#include <gtest/gtest.h>

using namespace quillfare;
using namespace quillfare::readers;

namespace {

// "ZZZ": its carriers QQ and LT, numbers beginning "ZZ" carry their carrier
// at the close, flights without a carrier are "ZZ"'s, an unknown type cell
// gives "X99", the hint (7M8 gives "B38M"; two codes of its own.
const LegForm& madeUpLegs()
{
    // Built once by the lambda and handed out by reference, so every default argument shares one
    // form; tests that change it take a copy first, as `own = madeUpLegs()` does.
    static const LegForm form = [] {
        LegForm f;
        f.carriers = {"QQ", "LT"};
        f.transports = {"BUS"};
        f.clearingTransports = {"CAB"};
        f.positioningCarriers = {"UA"};
        f.numberCarrier = "ZZ";
        f.defaultCarrier = "ZZ";
        f.fallbackType = "X99";
        // The hint's three texts are its prefix, its code and the type written; the "(7M8)" case
        // below reads B38M from it.
        f.hints = {{">(7M8", "7M8", "B38M"}};
        return f;
    }();
    return form;
}

// Each code's text, shape and match rule feed the cell walk: "HOLIDAY" matches HOLI as a prefix
// and gives an all-day row at 00:00, while "GYMX" matches no Equals rule and gives no row at all.
const std::vector<CodeRule>& madeUpCodes()
{
    static const std::vector<CodeRule> codes = [] {
        std::vector<CodeRule> c{{{"HOLI"}, CodeShape::AllDay, CodeText::Prefix, true},
                                {{"GYM"}, CodeShape::Timed, CodeText::Equals},
                                {{"SIMU"}, CodeShape::SimRow},
                                {{"DOC"}, CodeShape::Timed}};
        // The index ties these two lines to DOC's place in the list above; reordering the list
        // would change another rule. With two hours, "DOC 09:00" ends at 11:00 under the Typeac
        // MEDX.
        c[3].writes = "MEDX";
        c[3].durationHours = 2;
        return c;
    }();
    return codes;
}

// Training and line-check codes; "NO" unless "<<" follows it.
const std::vector<CodeRule>& trainingCodes()
{
    static const std::vector<CodeRule> codes = [] {
        // TRX begins with TR, so a "TRX" cell yields a TR row and a TRX row, as the training test
        // shows.
        std::vector<CodeRule> c{{{"TR"}, CodeShape::Training},
                                {{"TRX"}, CodeShape::Training},
                                {{"LCK"}, CodeShape::Lpc},
                                {{"NO"}, CodeShape::Untimed}};
        // Of "NO" followed by "NO<<", only the first cell gives a row.
        c[3].unlessFollowedBy = "<<";
        return c;
    }();
    return codes;
}

// The cell walk with those values (or a form and codes changed from them);
// its days are headed ">Day01" in March 2013.
class MadeUpCells final : public CellWalkRules {
public:
    // The defaults let most tests pass nothing, while the form and code tests hand in changed
    // copies.
    explicit MadeUpCells(const LegForm& legs = madeUpLegs(), const std::vector<CodeRule>& codes = madeUpCodes())
        : CellWalkRules(MonthsWithMrz(), legs, codes)
    {
    }
    QString AirlineCode() const override { return QStringLiteral("TYR"); }
    void HeaderLine(const QString&) override {}
    bool HasPeriod() const override { return true; }
    QStringList DayMarkers() const override { return {QStringLiteral(">Day")}; }
    // Reads the two characters just past the four-character marker, so ">Day05" dates to 5 March
    // 2013; two characters that are no whole number give no date.
    std::optional<basic::Date> HeaderDate(const QString& line, int position) override
    {
        const std::optional<int> day = portal::WholeNumber(portal::Cut(line, position + 4, 2));
        return day ? std::optional(basic::DateSerial(2013, 3, *day)) : std::nullopt;
    }
};

// The harness is templated on MadeUpCells, so its reads go through the made-up airline's rules.
class PortalCells : public test::PortalReaderHarness<MadeUpCells> {
protected:
    void SetUp() override
    {
        // Setup() is global: these values outlive the test unless TearDown puts `saved` back.
        PortalReaderHarness::SetUp();
        // Text19 is what the "(300)" case reads back as E195.
        settings::Setup().Text18 = "E190"; // no "A": the fallback type
        settings::Setup().Text19 = "E195";
    }
    // `saved` is filled by its member initializer when the fixture is constructed, before SetUp
    // runs, so it holds the settings from before any test changed them.
    void TearDown() override { settings::Setup() = saved; }

    // The rows of the days from 1 March whose columns read `columns`, day
    // rows left out.
    test::Rows days(const std::vector<QStringList>& columns, const LegForm& legs = madeUpLegs(),
                    const std::vector<CodeRule>& codes = madeUpCodes())
    {
        // The builder's page, its day headers in the made-up airline's form.
        const QString page = test::PortalPage::fromColumns(QDate(2013, 3, 1), columns).text();
        // Only headers ">Mar01" to ">Mar09" are renamed, which covers the one or two columns these
        // tests build.
        test::Rows rows;
        // QString(page) copies the const page, since replace changes the string it is called on.
        for (const QStringList& r :
             readWith(QString(page).replace(">Mar0", ">Day0").toUtf8(), std::make_unique<MadeUpCells>(legs, codes)))
            if (r.mid(1).count(QStringLiteral("-")) != r.size() - 1)
                rows.push_back(r);
        return rows;
    }
    // The rows of one day whose column reads `cells`.
    test::Rows column(const QStringList& cells, const LegForm& legs = madeUpLegs(),
                      const std::vector<CodeRule>& codes = madeUpCodes())
    {
        // One column is the day of 1 March.
        return days({cells}, legs, codes);
    }

    settings::Store saved = settings::Setup();
};

} // namespace

// "(700)" matches no hint and is no "(3.." cell, so the fallback X99 is written. "LT770" is split
// only for the number carrier "ZZ", so LT stays in the number and the default ZZ is the carrier.
TEST_F(PortalCells, TheLegMachineTakesTheFormsValues)
{
    const struct {
        const char* what;
        QStringList cells;
        const char* rows;
    } cases[] = {
        {"a carrier cell of the form", {"QQ", "501", "AAA", "06:00", "BBB", "07:00", "(700)"},
         "2013-03-01 | X99 | QQ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"no carrier cell: the form's default; a (3.. cell: type 2", {"501", "AAA", "06:00", "BBB", "07:00", "(300)"},
         "2013-03-01 | E195 | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"the form's number carrier", {"ZZ770", "AAA", "06:00", "BBB", "07:00", "(700)"},
         "2013-03-01 | X99 | ZZ | 770 | AAA | BBB | 06:00 | 07:00 | -"},
        {"an LT number is a plain number here", {"LT770", "AAA", "06:00", "BBB", "07:00", "(700)"},
         "2013-03-01 | X99 | ZZ | LT770 | AAA | BBB | 06:00 | 07:00 | -"},
        {"the form's hint", {"501", "AAA", "06:00", "BBB", "07:00", "(7M8)"},
         "2013-03-01 | B38M | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"the form's transports and positioning carriers",
         {"BUSX", "BBB", "06:00", "UA7", "PRC"},
         R"(2013-03-01 | - | - | -   | BBB | - | 06:00 | - | -
            2013-03-01 | - | - | UA7 | PRC | - | -     | - | -)"},
        {"the code table's shapes", {"HOLIDAY", "GYMX", "GYM", "08:00", "09:00"},
         R"(2013-03-01 | HOLI | - | - | "" | "" | 00:00 | 00:00 | -
            2013-03-01 | GYM  | - | - | -  | -  | 08:00 | 09:00 | -)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // SCOPED_TRACE names the case in any failure inside the loop.
        EXPECT_ROWS(column(c.cells), test::parseRows(QString::fromUtf8(c.rows)));
    }
}

TEST_F(PortalCells, TheClosingCellAloneCanNameTheType)
{
    // The closing cell's own rule; the carrier comes only at the close; no
    // numbers after a two-letter prefix; a hint of any code, read before a
    // hint of one code.
    LegForm own = madeUpLegs();
    own.closingTypeOf = [](const portal::Cell& c) -> std::optional<QString> {
        // chars(2, 4) is the three characters after the parenthesis in "(100)"; any other cell
        // leaves the type to the rules that follow.
        if (c.chars(2, 4) == QLatin1String("100"))
            return QStringLiteral("Q100");
        return std::nullopt;
    };
    // The carrier is written only when a cell closes the leg, so a leg that nothing closes keeps
    // "" as its carrier.
    own.defaultCarrierAtNumber = false;
    // With this off, "QQ770" is read as no flight number and the column gives no row.
    own.numbersAfterPrefix = false;
    // The code-less hint matches any code after ">(75"; for "(75D)" the specific hint then wins
    // with B735, while "(75X)" keeps B733.
    own.hints = {{">(75", "", "B733"}, {">(75", "75D", "B735"}};
    const struct {
        const char* what;
        QStringList cells;
        const char* rows;
    } cases[] = {
        {"the rule names the type", {"501", "AAA", "06:00", "BBB", "07:00", "(100)"},
         "2013-03-01 | Q100 | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"the rule names none: Typeac stays unwritten", {"501", "AAA", "06:00", "BBB", "07:00", "(999)"},
         "2013-03-01 | - | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"a leg no cell closes keeps the empty carrier its number left",
         {"501", "AAA", "06:00", "BBB", "07:00"},
         R"(2013-03-01 | - | "" | 501 | AAA | BBB | 06:00 | 07:00 | -)"},
        {"QQ770 is no flight number", {"QQ770", "AAA", "06:00"}, ""},
        {"a hint of any code, then one of its own code", {"501", "AAA", "06:00", "BBB", "07:00", "(75D)"},
         "2013-03-01 | B735 | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"the hint of any code alone", {"501", "AAA", "06:00", "BBB", "07:00", "(75X)"},
         "2013-03-01 | B733 | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(column(c.cells, own), test::parseRows(QString::fromUtf8(c.rows)));
    }
}

TEST_F(PortalCells, AnAirlineWithoutTheUsersTypesTypesItsLegsItself)
{
    LegForm typed = madeUpLegs();
    // The on-block time alone writes Q100, and a closing cell writes Q200 where "(300)" would
    // otherwise give the user's E195; a "*" station still gives DH.
    typed.arrivalType = "Q100";
    typed.closingType = "Q200";
    const struct {
        const char* what;
        QStringList cells;
        const char* rows;
    } cases[] = {
        {"the on-block time types the leg", {"501", "AAA", "06:00", "BBB", "07:00"},
         "2013-03-01 | Q100 | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"the closing cell types it in place of the user's types", {"501", "AAA", "06:00", "BBB", "07:00", "(300)"},
         "2013-03-01 | Q200 | ZZ | 501 | AAA | BBB | 06:00 | 07:00 | -"},
        {"a positioning leg is DH all the same", {"501", "*AAA", "06:00", "BBB", "07:00"},
         R"(2013-03-01 | DH | "" | 501 | AAA | BBB | 06:00 | 07:00 | -)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(column(c.cells, typed), test::parseRows(QString::fromUtf8(c.rows)));
    }
}

TEST_F(PortalCells, AnAirlineWhoseTypeCellClosesItsLegs)
{
    LegForm typeCells = madeUpLegs();
    // With no default carrier, the first leg takes QQ from its carrier cell and the leg after the
    // "(320)" cell takes the type cell's TC.
    typeCells.defaultCarrier.clear();
    typeCells.digitFirstNumbers = true;
    // The "UA123" positioning cell opens a DH row whose number stays unwritten.
    typeCells.positioningNumbers = false;
    // A type cell writes A or B plus its three characters: "(320)" gives A320, "(767)" gives B767.
    typeCells.typeCellCloses = true;
    typeCells.typeCellCarrier = "TC";
    // One skipped time means "SIMU 07:00 08:00" starts at 08:00.
    typeCells.simSkippedTimes = 1;
    const struct {
        const char* what;
        QStringList cells;
        const char* rows;
    } cases[] = {
        {"the type cell gives A or B and its three characters; a second end time is passed over",
         {"QQ", "501", "AAA", "06:00", "BBB", "07:00", "07:30", "(320)", "502", "BBB", "08:00", "AAA", "09:00", "(767)"},
         R"(2013-03-01 | A320 | QQ | 501 | AAA | BBB | 06:00 | 07:00 | -
            2013-03-01 | B767 | TC | 502 | BBB | AAA | 08:00 | 09:00 | -)"},
        {"a type cell before the destination: the next station and time complete the leg",
         {"501", "AAA", "06:00", "(320)", "BBB", "07:00"},
         R"(2013-03-01 | A320 | TC | 501 | AAA | BBB | 06:00 | 07:00 | -)"},
        {"a positioning cell opens one row and gives it no number; the transport after it takes no start",
         {"UA123", "*AAA", "06:00", "BBB", "07:00", "BUS", "08:00"},
         R"(2013-03-01 | DH | "" | - | AAA | BBB | 06:00 | 07:00 | -
            2013-03-01 | -  | -  | - | BUS | -   | -     | -     | -)"},
        {"a simulator row passes over its first time; one lacking its end leaves the next its own times",
         {"SIMU", "07:00", "08:00", "SIMU", "07:00", "09:00", "12:00"},
         R"(2013-03-01 | SIM | - | - | -  | -  | 08:00 | -     | -
            2013-03-01 | SIM | - | - | "" | "" | 09:00 | 12:00 | -)"},
        {"a code that writes another Typeac and lasts fixed hours", {"DOC", "09:00", "10:00"},
         "2013-03-01 | MEDX | - | - | - | - | 09:00 | 11:00 | -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(column(c.cells, typeCells), test::parseRows(QString::fromUtf8(c.rows)));
    }
}

TEST_F(PortalCells, TrainingRowsLineChecksAndTheWalksFirstStartAsCheckIn)
{
    // Text5 shows up as the station of both ends of the training rows; TearDown restores it.
    settings::Setup().Text5 = "SSS";
    LegForm walkCheckIn = madeUpLegs();
    // The first start of the walk, even a transport's or a line check's, adds a CheckIn row at
    // that time, 06:00 to 06:00.
    walkCheckIn.checkIn = LegForm::CheckIn::FirstOfWalk;
    const struct {
        const char* what;
        QStringList cells;
        const char* rows;
    } cases[] = {
        {"the walk's first start, a transport's too, is the check-in; the row goes on from that time",
         {"BUSX", "AAA", "06:00", "BBB", "07:00"},
         R"(2013-03-01 | CheckIn | - | "" | ""  | -   | 06:00 | 06:00 | -
            2013-03-01 | -       | - | "" | AAA | BBB | 06:00 | 07:00 | -)"},
        {"a code beginning with another gives both; the last takes the pair of times three hours apart, over midnight",
         {"TRX", "22:00", "02:00", "03:00"},
         R"(2013-03-01 | SIM | TR  | - | -   | -   | -     | -     | -
            2013-03-01 | SIM | TRX | - | SSS | SSS | 22:00 | 02:00 | -)"},
        {"no pair three hours apart: the second time is the start alone", {"TR", "08:00", "09:00", "10:00"},
         "2013-03-01 | SIM | TR | - | SSS | SSS | 09:00 | - | -"},
        {"a line check's times are starts, the last stays; as the walk's first it gives way to the check-in",
         {"LCK", "08:00", "12:00"},
         R"(2013-03-01 | CheckIn | - | "" | "" | - | 08:00 | 08:00 | -
            2013-03-01 | -       | - | "" | -  | - | 12:00 | -     | -)"},
        {"a code followed by what excludes it gives nothing", {"NO", "NO<<"}, "2013-03-01 | NO | - | - | - | - | - | - | -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(column(c.cells, walkCheckIn, trainingCodes()), test::parseRows(QString::fromUtf8(c.rows)));
    }
}

TEST_F(PortalCells, AnAircraftHintTypesOnlyALegsRow)
{
    // The "(7M8)" hint that types a leg as B38M in the first test leaves a DH row and a GYM row as
    // they are, but types a transport row that no cell closed.
    const struct {
        const char* what;
        QStringList cells;
        const char* rows;
    } cases[] = {
        {"a type cell under a positioning leg leaves it DH", {"501", "*AAA", "06:00", "BBB", "07:00", "(7M8)"},
         R"(2013-03-01 | DH | "" | 501 | AAA | BBB | 06:00 | 07:00 | -)"},
        {"one under a timed code leaves the code", {"GYM", "08:00", "09:00", "(7M8)"},
         "2013-03-01 | GYM | - | - | - | - | 08:00 | 09:00 | -"},
        {"a transport row that no cell closes takes it", {"BUSX", "AAA", "06:00", "BBB", "07:00", "(7M8)"},
         "2013-03-01 | B38M | - | - | AAA | BBB | 06:00 | 07:00 | -"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(column(c.cells), test::parseRows(QString::fromUtf8(c.rows)));
    }
}

// Within one column, a start earlier than the arrival before it, or any start after an arrival
// that passed midnight, moves to the next day, shown as "+1d".
TEST_F(PortalCells, ALegStartingAfterTheColumnsMidnightStartsOnTheNextDay)
{
    const struct {
        const char* what;
        std::vector<QStringList> columns;
        const char* rows;
    } cases[] = {
        {"a start earlier than the arrival before it",
         {{"501", "AAA", "22:00", "BBB", "23:30", "(700)", "502", "BBB", "00:30", "AAA", "02:00", "(700)"}},
         R"(2013-03-01 | X99 | ZZ | 501 | AAA | BBB | 22:00    | 23:30 | -
            2013-03-01 | X99 | ZZ | 502 | BBB | AAA | 00:30+1d | 02:00 | -)"},
        {"an arrival past midnight: every later start of the column",
         {{"501", "AAA", "22:00", "BBB", "00:30", "(700)", "502", "BBB", "01:30", "AAA", "03:00", "(700)"}},
         R"(2013-03-01 | X99 | ZZ | 501 | AAA | BBB | 22:00    | 00:30 | -
            2013-03-01 | X99 | ZZ | 502 | BBB | AAA | 01:30+1d | 03:00 | -)"},
        {"the next day's column starts afresh",
         {{"501", "AAA", "22:00", "BBB", "23:30", "(700)"}, {"502", "BBB", "06:00", "AAA", "07:00", "(700)"}},
         R"(2013-03-01 | X99 | ZZ | 501 | AAA | BBB | 22:00 | 23:30 | -
            2013-03-02 | X99 | ZZ | 502 | BBB | AAA | 06:00 | 07:00 | -)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_ROWS(days(c.columns), test::parseRows(QString::fromUtf8(c.rows)));
    }
}
