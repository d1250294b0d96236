// The duty part's items: simulator, positioning, ground-duty and flight items
// of a day line; code lines and "DH" lines; day codes, standby times, hotel
// lines and carrier lines at the item column.
#include "airlines/tyr/modTYR.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridItems.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::tyr {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// How each kind of line prints its flight number: a positioning item of a day
// line keeps its digits as printed; flights and "DH" lines pad short numbers.
constexpr NumberForm dayLinePositioning{4, 0, 1};
constexpr NumberForm dayLineFlight{5, 3, 1};
constexpr NumberForm positioningLine{4, 2, 0};
constexpr NumberForm carrierLine{5, 2, 0};

const QStringList& secondSimCodes()
{
    static const QStringList codes{QStringLiteral("TRE"), QStringLiteral("TRI"), QStringLiteral("SFE")};
    return codes;
}

} // namespace

void TyrReader::DayLineItems(GridImport& io)
{
    const QString line = io.RosterLine;
    const int I = SkipBlanks(line, 6);
    s_.ItemColumn = I;
    const QString itemText = Trimmed(Col(line, 9, 200));
    const QString type = basic::Right(Trimmed(line), 4);

    // A simulator duty whose check or instructor code follows "SIM".
    auto simulatorWithCode = [&](int codeWidth) {
        const QString token = RouteToken(line, I + 9, 80);
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Crew, s_.OwnCrewCode);
        io.Set(col::Dep, Variant(Col(token, 1, 3)));
        io.SetTime(col::Off, TimeAt(token, 4));
        io.SetTime(col::On, TimeAt(token, 8));
        io.Set(col::Typeac, Variant(type + QLatin1Char(' ') + Trimmed(Col(line, I, codeWidth))));
        io.SaveRow();
    };

    if (At(line, I, QStringLiteral("SIM")) && At(line, I + 6, QStringLiteral("CK"))) {
        simulatorWithCode(8);
    } else if (StartsWith(itemText, QStringLiteral("SIM")) && !CodeAt(line, I + 6, secondSimCodes()).isEmpty()) {
        simulatorWithCode(9);
    } else if (StartsWith(itemText, QStringLiteral("SIMCBT"))) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant("SIMCBT"));
        io.Set(col::Dep, Variant(basic::Right(itemText, 3)));
        io.Set(col::Off, Variant(basic::Date(0.0)));
        io.Set(col::On, Variant(basic::Date(0.0)));
        io.SaveRow();
    } else if (StartsWith(itemText, QStringLiteral("SIM"))) {
        io.RosterLine = Compacted(Trimmed(line));
        const QString& c = io.RosterLine;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(basic::Right(c, 4) + QStringLiteral(" SIM")));
        io.Set(col::Dep, Variant(Col(c, 12, 3)));
        io.SetTime(col::Off, TimeAt(c, 15));
        io.SetTime(col::On, TimeAt(c, 19));
        io.SaveRow();
    } else if (At(line, I, QStringLiteral("DH"))) {
        io.LineTakenAsItem = true;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant("DH"));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.Set(col::Al, Variant(CarrierField(line, I + 3)));
        if (const auto number = ReadFlightNumber(line, I + 6, dayLinePositioning)) {
            SetLeg(io, number->number, ReadRoute(line, number->routeSearch, /*allowMarked=*/false), false);
        }
        io.SaveRow();
    }
    GroundDuties(io);
    DayLineFlight(io);
}

// Ground duties: the code, three characters not read, start and end as hhmm.
void TyrReader::GroundDuties(GridImport& io)
{
    static const std::vector<TimedCode> codes{{QStringLiteral("PV")},  {QStringLiteral("TK")},
                                              {QStringLiteral("OFC")}, {QStringLiteral("ASI")},
                                              {QStringLiteral("SEC")}, {QStringLiteral("Büro")},
                                              {QStringLiteral("CRM")}, {QStringLiteral("CBT")},
                                              {QStringLiteral("EM")},  {QStringLiteral("CWO")}};
    TimedGroundDuties(io, s_.CurrentRosterDate, codes);
}

void TyrReader::DayLineFlight(GridImport& io)
{
    const QString line = io.RosterLine;
    const int c = s_.ItemColumn;
    if (!At(line, c, QStringLiteral("OS")))
        return;
    io.LineTakenAsItem = true;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(Col(line, c, 2)));
    if (const auto number = ReadFlightNumber(line, c + 3, dayLineFlight)) {
        SetLeg(io, number->number, ReadRoute(line, number->routeSearch), true);
    }
    io.SaveRow();
}

bool TyrReader::IsCodeLine(const GridImport& io) const
{
    const QString& line = io.RosterLine;
    static const QStringList codes{
        QStringLiteral("EM"),   QStringLiteral("PV"),   QStringLiteral("TK"),   QStringLiteral("BUS"),
        QStringLiteral("SIM"),  QStringLiteral("DGR"),  QStringLiteral("CBT"),  QStringLiteral("OFC"),
        QStringLiteral("ASI"),  QStringLiteral("SBS"),  QStringLiteral("SBL"),  QStringLiteral("SEC"),
        QStringLiteral("CRM"),  QStringLiteral("MED"),  QStringLiteral("PER"),  QStringLiteral("E33"),
        QStringLiteral("OFU"),  QStringLiteral("PVA"),  QStringLiteral("E32"),  QStringLiteral("E57"),
        QStringLiteral("E67"),  QStringLiteral("AID"),  QStringLiteral("LIMO"), QStringLiteral("BEFU"),
        QStringLiteral("TAXI"), QStringLiteral("CARLSWARD")};
    return !io.RosterLineRewritten() && !CodeAt(line, 1, codes).isEmpty();
}

void TyrReader::CodeLine(GridImport& io)
{
    io.LineTakenAsItem = true;
    const QString L = io.RosterLine;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant(Trimmed(Col(L, 1, 9))));

    if (StartsWith(L, QStringLiteral("SIM")) && At(L, 7, QStringLiteral("CK"))) {
        const QString token = RouteToken(L, SkipBlanks(L, 9));
        SetRouteToken(io, token);
        io.Set(col::Dep, Variant(Col(token, 1, 3)));
        io.Set(col::Dest, Variant(Col(token, 12, 3)));
        io.SetTime(col::Off, TimeAt(token, 4));
        io.SetTime(col::On, TimeAt(token, 8));
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(L), 4) + QLatin1Char(' ') + Trimmed(Col(L, 1, 8))));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
        return;
    }

    const int s = SkipBlanks(L, 10);
    io.Set(col::Dep, Variant(Col(L, s, 3)));
    const QString token = RouteToken(L, s);
    SetRouteToken(io, token);
    if (StartsWith(L, QStringLiteral("SIM"))) {
        io.Set(col::Dest, Variant(QString()));
        if (!CodeAt(L, 7, secondSimCodes()).isEmpty())
            io.Set(col::Typeac, Variant(basic::Right(Trimmed(From(L, 8)), 4) + QLatin1Char(' ') + Col(L, 1, 9)));
        else
            io.Set(col::Typeac, Variant(Col(token, 12, 4) + QStringLiteral(" SIM")));
    } else {
        io.Set(col::Dest, Variant(Col(token, 12, 3)));
    }
    io.SetTime(col::Off, TimeAt(token, 4));
    io.SetTime(col::On, TimeAt(token, 8));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.SaveRow();
}

bool TyrReader::IsPositioningLine(const GridImport& io) const
{
    const QString& line = io.RosterLine;
    return !io.RosterLineRewritten() && StartsWith(line, QStringLiteral("DH"));
}

void TyrReader::PositioningLine(GridImport& io)
{
    io.LineTakenAsItem = true;
    const QString L = io.RosterLine;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(CarrierField(L, 4)));
    if (const auto number = ReadFlightNumber(L, 7, positioningLine)) {
        SetLeg(io, number->number, ReadRoute(L, number->routeSearch), false);
    }
    io.SaveRow();
}

void TyrReader::ItemColumnTests(GridImport& io)
{
    int I = SkipBlanks(io.RosterLine, 6);
    // A carrier line carries a leg like the lines the steps before took as
    // items: what stands at its item column is a station ("OS 12 KRK ..." is
    // no sickness).
    const bool legOnLine = io.LineTakenAsItem || StartsWith(io.RosterLine, QStringLiteral("OS"));

    // Day codes at the item column of a line without a leg; a longer word
    // that begins with a code counts as that code, but the dash must end the
    // line.
    struct DayCode {
        const char* code;
        int compared;
        const char* typeac;
        bool emptyStations;
    };
    static const DayCode dayCodes[] = {
        {"GDO", 3, "GDO", true},    {"-", 3, "Off", true},       {"NOFF", 4, "Off", true},
        {"MED", 3, "MED", false},   {"KR", 2, "KR", false},      {"SICK", 4, "KR", false},
        {"VAC", 3, "VAC", false},   {"SU", 2, "SU", false},      {"KUR", 3, "KUR", false},
        {"UUR", 3, "UUR", false},   {"URB", 3, "URB", false},    {"OFM", 3, "OFM", false},
    };
    for (const DayCode& d : dayCodes) {
        if (legOnLine || Col(io.RosterLine, I, d.compared) != QLatin1String(d.code))
            continue;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(d.typeac));
        io.Set(col::Crew, s_.OwnCrewCode);
        if (d.emptyStations) {
            io.Set(col::Dep, Variant(QString()));
            io.Set(col::Dest, Variant(QString()));
        }
        io.SaveRow();
        break;
    }

    // Standby: the code, blanks, three characters not read, start and end as
    // hhmm. It refines the day's standby row from the duty list.
    for (const QString& code : {QStringLiteral("SBS"), QStringLiteral("SBL")}) {
        if (Col(io.RosterLine, I, 3) != code)
            continue;
        I = SkipBlanks(io.RosterLine, I + 3);
        io.RosterLine = Compacted(Col(io.RosterLine, I, 100));
        const auto off = TimeAt(io.RosterLine, 4);
        const auto on = TimeAt(io.RosterLine, 8);
        io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
                {Variant(s_.CurrentRosterDate.value_or(basic::Date()))}, 1, [&](db::Recordset& row) {
                    row.SetField(col::Typeac, Variant(code));
                    row.SetField(col::Crew, s_.OwnCrewCode);
                    if (off)
                        row.SetField(col::Off, Variant(*off));
                    if (on)
                        row.SetField(col::On, Variant(*on));
                });
    }

    const QString& L = io.RosterLine;
    const QString second = Col(L, 2, 1);
    if (StartsWith(L, QStringLiteral("H")) && second.size() == 1 && second[0] >= QLatin1Char('0') &&
        second[0] <= QLatin1Char('9')) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Dep, Variant(Trimmed(Col(L, 1, 2))));
        io.Set(col::Dest, Variant(Col(L, I, 3)));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.Set(col::Typeac, Variant("Stay"));
        io.SaveRow();
    }

    if (StartsWith(L, QStringLiteral("OS"))) {
        const QString line = L;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Al, Variant(Col(line, 1, 2)));
        if (const auto number = ReadFlightNumber(line, 4, carrierLine)) {
            I = SkipBlanks(line, number->routeSearch);
            SetLeg(io, number->number, ReadRoute(line, number->routeSearch), true);
        }
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
    }
    s_.ItemColumn = I;
}

} // namespace quillfare::airlines::tyr
