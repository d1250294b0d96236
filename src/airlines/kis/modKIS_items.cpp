// The items: a day line's simulator chain, its positioning leg, transport
// and office items, ground duties and flight; the item lines' code block,
// positioning legs, day codes, standby, hotel and flight lines.
#include "airlines/kis/modKIS.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

#include <cmath>

namespace quillfare::airlines::kis {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// How each kind of line prints its flight number: a day line's positioning
// leg keeps its digits as printed; "DH" lines pad numbers of one or two
// characters, flights of up to three on day lines and up to two on item lines.
constexpr NumberForm dayLinePositioning{4, 0, 1};
constexpr NumberForm positioningLine{4, 2, 0};
constexpr NumberForm dayLineFlight{5, 3, 1};
constexpr NumberForm itemLineFlight{5, 2, 0};

const QStringList& carriers()
{
    static const QStringList codes{QStringLiteral("LH"), QStringLiteral("3T"), QStringLiteral("LX")};
    return codes;
}

const QStringList& secondSimCodes()
{
    static const QStringList codes{QStringLiteral("TRE"), QStringLiteral("TRI"), QStringLiteral("SFE")};
    return codes;
}

// The ground duties of a day line, three letters and four.
const QStringList& threeLetterDuties()
{
    static const QStringList codes{"AIX", "CBT", "CRX", "DGX", "ERA", "FWX", "MEX",
                                   "MTR", "PVC", "RSX", "TKC", "BUR", "PER", "PRO"};
    return codes;
}
const QStringList& fourLetterDuties()
{
    static const QStringList codes{"DGIX", "LAND", "SBFX", "SBSX", "SBTX", "SECX", "BURL", "BURM", "SURL"};
    return codes;
}

// Whether the line opens the item-line code block: some codes stand in
// column 1, the others may follow blanks.
bool OpensCodeBlock(const QString& L)
{
    static const QStringList atStart{"MW", "AK", "BUS", "ZUG", "CBT", "LIMO", "MISS", "LHR-CF"};
    static const QStringList afterBlanks{"AIX", "CBT", "CRX", "DGX", "ERA",  "FWX",  "MEX",  "MTR",    "PVC",
                                         "RSX", "TKC", "PER", "UBU", "DGIX", "LAND", "SBFX", "SBSX",   "SBTX",
                                         "SECX", "BURL", "BURM", "SURL", "F.V.D.", "FVD-HOME"};
    const QString T = Trimmed(Col(L, 1, 30));
    return !CodeAt(L, 1, atStart).isEmpty() || (StartsWith(L, QStringLiteral("SIM")) && At(L, 7, QStringLiteral("CK"))) ||
           !CodeAt(T, 1, afterBlanks).isEmpty();
}

// A time read as the "HH:mm" text it prints: a whole day drops out.
std::optional<basic::Date> TextTime(const QString& text, int col)
{
    auto t = TimeAt(text, col);
    if (t)
        t = basic::Date(t->serial - std::floor(t->serial));
    return t;
}

// A time whose hours stand `fromEnd` characters before the end of `text`;
// nothing when that lies before its start.
std::optional<basic::Date> TimeFromEnd(const QString& text, int fromEnd)
{
    const int col = int(text.size()) - fromEnd + 1;
    return col >= 1 ? TimeAt(text, col) : std::nullopt;
}

} // namespace

void KisReader::SimulatorChain(GridImport& io)
{
    const QString line = io.RosterLine;
    const int P = s_.ItemStart;
    const QString W = Trimmed(Col(line, 9, 200));
    auto simulatorWithCode = [&](int codeWidth) {
        const QString route = RouteToken(line, P + 9, 80);
        NewOwnRow(io);
        io.Set(col::Dep, Variant(Col(route, 1, 3)));
        io.SetTime(col::Off, TimeAt(route, 4));
        io.SetTime(col::On, TimeAt(route, 8));
        io.Set(col::Typeac,
               Variant(basic::Right(Trimmed(line), 4) + QLatin1Char(' ') + Trimmed(Col(line, P, codeWidth))));
        io.SaveRow();
    };
    if (At(line, P, QStringLiteral("SIM")) && At(line, P + 6, QStringLiteral("CK"))) {
        simulatorWithCode(8);
    } else if (StartsWith(W, QStringLiteral("SIM")) && !CodeAt(line, P + 6, secondSimCodes()).isEmpty()) {
        simulatorWithCode(9);
    } else if (StartsWith(W, QStringLiteral("SIMCBT"))) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant("SIMCBT"));
        io.Set(col::Dep, Variant(basic::Right(W, 3)));
        io.Set(col::Off, Variant(basic::Date(0.0)));
        io.Set(col::On, Variant(basic::Date(0.0)));
        io.SaveRow();
    } else if (StartsWith(W, QStringLiteral("MISS"))) {
        io.RosterLine = Compacted(Trimmed(line));
        const QString& c = io.RosterLine;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(basic::Right(c, 4) + QStringLiteral(" SIM")));
        io.Set(col::Dep, Variant(Col(c, 12, 3)));
        io.SetTime(col::Off, TimeAt(c, 15));
        io.SetTime(col::On, TimeAt(c, 19));
        io.SaveRow();
    } else if (At(line, P, QStringLiteral("DH"))) {
        DayLinePositioning(io);
    }
}

void KisReader::DayLinePositioning(GridImport& io)
{
    const QString line = io.RosterLine;
    const int s = s_.ItemStart;
    NewOwnRow(io);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Al, Variant(CarrierField(line, s + 3)));
    if (const auto number = ReadFlightNumber(line, s + 6, dayLinePositioning)) {
        io.Set(col::No, Variant(number->number));
        // No mark on a day line: the route's first character is the station's.
        const Route route = ReadRoute(line, number->routeSearch, /*allowMarked=*/false);
        io.RosterLine = route.token;
        io.SetLeg(route.dep, route.dest, route.off, route.on);
    }
    io.SaveRow();
}

void KisReader::ParseDayLineTransportItems(GridImport& io)
{
    const QString item = Trimmed(Col(io.RosterLine, 6, 30));
    const QString W = Compacted(io.RosterLine);
    auto begin = [&](const char* code) {
        io.RosterLine = W;
        io.NewRow(s_.CurrentRosterDate);
        return basic::InStr(1, W, QLatin1String(code), basic::vbTextCompare);
    };
    auto finish = [&](const char* code) {
        io.Set(col::Typeac, Variant(code));
        io.SaveRow();
    };
    if (StartsWith(item, QStringLiteral("ACFTX"))) {
        const int p = begin("ACFTX");
        io.SetLeg(QString(), QString(), TimeAt(W, p + 5), TimeAt(W, p + 9));
        finish("ACFTX");
    } else if (StartsWith(item, QStringLiteral("F.V.D."))) {
        begin("F.V.D.");
        io.SetLeg(QStringLiteral("PLI"), QString(), TimeFromEnd(W, 8), TimeFromEnd(W, 4));
        finish("F.V.D.");
    } else if (StartsWith(item, QStringLiteral("MW"))) {
        begin("MW");
        io.SetLeg(Col(W, 8, 3), basic::Right(W, 3), TextTime(W, 11), TextTime(W, 15));
        finish("MW");
    } else if (StartsWith(item, QStringLiteral("ZUG"))) {
        begin("ZUG");
        io.SetLeg(Col(W, 9, 3), basic::Right(W, 3), TextTime(W, 12), TextTime(W, 16));
        finish("ZUG");
    } else if (StartsWith(item, QStringLiteral("LHR-CF"))) {
        begin("LHR-CF");
        io.SetLeg(Col(Trimmed(Col(W, 6, 30)), 13, 3), QString(), TimeFromEnd(W, 8), TimeFromEnd(W, 4));
        finish("LHR-CF");
    } else if (StartsWith(item, QStringLiteral("FVD-HOME"))) {
        const int p = begin("FVD-HOME");
        io.SetLeg(QString(), QString(), TimeAt(W, p + 8), TimeAt(W, p + 12));
        finish("FVD-HOME");
    }
}

void KisReader::GroundDutyLists(GridImport& io)
{
    const QString K = Trimmed(Col(io.RosterLine, 6, 30));
    // One printed item, one row: "BURL" and "BURM" are no "BUR" besides.
    QString code = CodeAt(K, 1, fourLetterDuties());
    if (code.isEmpty())
        code = CodeAt(K, 1, threeLetterDuties());
    if (code.isEmpty())
        return;
    io.RosterLine = Compacted(Trimmed(io.RosterLine));
    const QString& W = io.RosterLine;
    const int p = basic::InStr(1, W, code, basic::vbTextCompare);
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Dep, Variant(QString()));
    io.Set(col::Dest, Variant(QString()));
    // The times stand six and ten characters on from the code's start,
    // whatever its length.
    io.SetTime(col::Off, TimeAt(W, p + 6));
    io.SetTime(col::On, TimeAt(W, p + 10));
    io.Set(col::Typeac, Variant(code));
    io.SaveRow();
}

void KisReader::ParseDayLineFlight(GridImport& io)
{
    const QString line = io.RosterLine;
    const int P = s_.ItemStart;
    if (io.RosterLineRewritten() || CodeAt(line, P, carriers()).isEmpty())
        return;
    NewOwnRow(io);
    io.Set(col::Al, Variant(Col(line, P, 2)));
    if (const auto number = ReadFlightNumber(line, P + 3, dayLineFlight)) {
        io.Set(col::No, Variant(number->number));
        const int S = SkipBlanks(line, number->routeSearch);
        s_.ItemStart = S;
        const Route route = ReadRoute(line, number->routeSearch);
        const int length = number->routeSearch - (P + 4);
        if (route.marked && length >= 2) {
            // Forms 2 to 5 with a mark: the fields stand in place after it.
            const Leg leg = ReadLegText(line, S + 1);
            io.SetLeg(leg.dep, leg.dest, leg.off, leg.on);
        } else {
            io.RosterLine = route.token;
            io.SetLeg(route.dep, route.dest, route.off, route.on);
        }
        io.Set(col::Typeac, Variant(route.type));
    }
    io.SaveRow();
}

void KisReader::ItemLineCodeBlock(GridImport& io)
{
    const QString L0 = io.RosterLine;
    // A code at the start of a text an earlier handler made is no code line.
    if (io.RosterLineRewritten() || !OpensCodeBlock(L0))
        return;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant(Trimmed(Col(L0, 1, 9))));
    if (StartsWith(L0, QStringLiteral("SIM")) && At(L0, 7, QStringLiteral("CK"))) {
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(L0), 4) + QLatin1Char(' ') + Trimmed(Col(L0, 1, 8))));
        io.RosterLine = RouteToken(L0, SkipBlanks(L0, 9));
        const QString& R = io.RosterLine;
        io.SetLeg(Col(R, 1, 3), Col(R, 12, 3), TimeAt(R, 4), TimeAt(R, 8));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
        return;
    }
    const int s = SkipBlanks(L0, 10);
    io.Set(col::Dep, Variant(Col(L0, s, 3)));
    io.RosterLine = RouteToken(L0, s);
    const QString& T = io.RosterLine;
    if (Trimmed(Col(L0, 1, 4)) == QLatin1String("MISS")) {
        io.Set(col::Dest, Variant(QString()));
        if (!CodeAt(L0, 7, secondSimCodes()).isEmpty())
            io.Set(col::Typeac, Variant(basic::Right(Trimmed(From(L0, 8)), 4) + QLatin1Char(' ') + Col(L0, 1, 9)));
        else
            io.Set(col::Typeac, Variant(Col(T, 12, 4) + QStringLiteral(" SIM")));
    } else {
        io.Set(col::Dest, Variant(basic::Right(T, 3)));
    }

    // The tail: the times after the station; "F.V.D." and "LHR-CF" end with theirs.
    io.SetTime(col::Off, TimeAt(T, 4));
    io.SetTime(col::On, TimeAt(T, 8));
    const Variant typeac = io.Get(col::Typeac);
    const QString code = typeac.isText() ? typeac.text() : QString();
    if (code == QLatin1String("F.V.D.") || code == QLatin1String("LHR-CF")) {
        io.Set(col::Dep, Variant(code == QLatin1String("F.V.D.") ? QStringLiteral("PLI") : Col(T, 1, 3)));
        io.Set(col::Dest, Variant(QString()));
        io.SetTime(col::Off, TimeFromEnd(T, 8));
        io.SetTime(col::On, TimeFromEnd(T, 4));
    }
    io.Set(col::Crew, s_.OwnCrewCode);
    io.SaveRow();
}

void KisReader::ItemLinePositioning(GridImport& io)
{
    const QString line = io.RosterLine;
    if (io.RosterLineRewritten() || !StartsWith(line, QStringLiteral("DH")))
        return;
    NewOwnRow(io);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Al, Variant(CarrierField(line, 4)));
    if (const auto number = ReadFlightNumber(line, 7, positioningLine)) {
        io.Set(col::No, Variant(number->number));
        const Route route = ReadRoute(line, number->routeSearch);
        io.RosterLine = route.token;
        io.SetLeg(route.dep, route.dest, route.off, route.on);
    }
    io.SaveRow();
}

void KisReader::ParseDayCodes(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int I = SkipBlanks(L, 6);
    s_.ItemStart = I;
    // What stands at the day-code column of a text an earlier handler made,
    // or of a hotel line, is a station or a time, not a day code.
    if (io.RosterLineRewritten() || IsHotelLine(L))
        return;
    struct DayCode {
        const char* printed;
        int width; // the characters compared
        const char* stored;
        bool blankStations;
    };
    static const DayCode codes[] = {
        {"GDO", 3, "GDO", true},  {"OFF", 3, "Off", true},   {"X", 1, "X", true},     {"AK", 2, "AK", false},
        {"K", 2, "K", false},     {"SICK", 4, "K", false},   {"URX", 3, "URX", false}, {"SURL", 4, "SURL", false},
        {"KUR", 3, "KUR", false}, {"BURL", 4, "BURL", false}, {"OFM", 3, "OFM", false},
    };
    bool sick = false;
    for (const DayCode& d : codes) {
        // "K" is compared over two characters: the letter must end the line.
        if (Col(L, I, d.width) != QLatin1String(d.printed))
            continue;
        // "K" and "SICK" are one test.
        if (QLatin1String(d.stored) == QLatin1String("K")) {
            if (sick)
                continue;
            sick = true;
        }
        NewOwnRow(io);
        io.Set(col::Typeac, Variant(d.stored));
        if (d.blankStations) {
            io.Set(col::Dep, Variant(QString()));
            io.Set(col::Dest, Variant(QString()));
        }
        io.SaveRow();
    }
}

void KisReader::RefineStandbyRow(GridImport& io, const QString& code)
{
    if (io.RosterLineRewritten() || !At(io.RosterLine, s_.ItemStart, code))
        return;
    s_.ItemStart = SkipBlanks(io.RosterLine, s_.ItemStart + 3);
    io.RosterLine = RouteToken(io.RosterLine, s_.ItemStart);
    const QString window = io.RosterLine;
    io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
            {Variant(s_.CurrentRosterDate.value_or(basic::Date()))}, 1, [&](db::Recordset& row) {
                row.SetField(col::Typeac, Variant(code));
                row.SetField(col::Crew, s_.OwnCrewCode);
                if (const auto off = TimeAt(window, 4))
                    row.SetField(col::Off, Variant(*off));
                if (const auto on = TimeAt(window, 8))
                    row.SetField(col::On, Variant(*on));
            });
}

bool KisReader::IsHotelLine(const QString& line)
{
    return StartsWith(line, QStringLiteral("H")) && line.size() > 1 && line.at(1).isDigit();
}

void KisReader::ParseHotelItem(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (io.RosterLineRewritten() || !IsHotelLine(L))
        return;
    NewOwnRow(io);
    io.Set(col::Dep, Variant(Col(Trimmed(L), 1, 2)));
    io.Set(col::Dest, Variant(Col(L, s_.ItemStart, 3)));
    io.Set(col::Typeac, Variant("Stay"));
    io.SaveRow();
}

void KisReader::ParseItemLineFlight(GridImport& io)
{
    const QString line = io.RosterLine;
    // An "LHR-CF" line is an office item, not a flight of carrier LH.
    if (io.RosterLineRewritten() || CodeAt(line, 1, carriers()).isEmpty() ||
        StartsWith(line, QStringLiteral("LHR-CF")))
        return;
    NewOwnRow(io);
    io.Set(col::Al, Variant(Col(line, 1, 2)));
    if (const auto number = ReadFlightNumber(line, 4, itemLineFlight)) {
        io.Set(col::No, Variant(number->number));
        const Route route = ReadRoute(line, number->routeSearch);
        io.RosterLine = route.token;
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(route.type));
    }
    io.SaveRow();
}

} // namespace quillfare::airlines::kis
