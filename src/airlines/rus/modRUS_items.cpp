// The items of a day-header line (simulator, positioning, timed ground duty,
// flight), code lines, "DH"/"RC" lines, and the item group every grid line
// runs through: day codes, standby times, hotel stays and carrier lines.
#include "airlines/rus/modRUS.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridItems.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::rus {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// How each kind of line prints its flight number: positioning items behind a
// day header keep theirs as printed, the others pad the short ones with "00#".
constexpr NumberForm dayLinePositioning{4, 0, 0};
constexpr NumberForm positioningLine{4, 2, 0};
constexpr NumberForm dayLineFlight{5, 3, 0};
constexpr NumberForm carrierLine{5, 2, 0};

const QStringList& carriers()
{
    static const QStringList codes{QStringLiteral("C9"), QStringLiteral("A6"), QStringLiteral("LX"),
                                   QStringLiteral("LH")};
    return codes;
}

bool isDigit(const QString& c)
{
    return c.size() == 1 && c[0] >= QLatin1Char('0') && c[0] <= QLatin1Char('9');
}

} // namespace

void RusReader::SetLeg(GridImport& io, const QString& number, const Route& route, bool takeType)
{
    io.Set(col::No, Variant(number));
    io.RosterLine = route.token;
    io.SetLeg(route.dep, route.dest, route.off, route.on);
    if (takeType)
        io.Set(col::Typeac, Variant(route.type));
}

void RusReader::DayLineItems(GridImport& io)
{
    const QString& line = io.RosterLine;
    s_.ItemColumn = SkipBlanks(line, 6);
    const int I = s_.ItemColumn;
    // One of these at most takes the item.
    if (At(line, I, QStringLiteral("SIM")) && At(line, I + 6, QStringLiteral("CK"))) {
        SimulatorItem(io, false);
    } else if (At(line, I, QStringLiteral("SLOT"))) {
        SimulatorItem(io, true);
    } else if (StartsWith(Trimmed(Col(line, 9, 200)), QStringLiteral("SIMCBT"))) {
        // Looked for from column 9, wherever the item begins.
        const QString item = Trimmed(Col(line, 9, 200));
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant("SIMCBT"));
        io.Set(col::Dep, Variant(basic::Right(item, 3)));
        io.Set(col::Off, Variant(basic::Date(0.0)));
        io.Set(col::On, Variant(basic::Date(0.0)));
        io.SaveRow();
    } else if (At(line, I, QStringLiteral("DH")) || At(line, I, QStringLiteral("RC"))) {
        PositioningItem(io);
    }
    static const std::vector<TimedCode> timedCodes{
        {QStringLiteral("PV")},  {QStringLiteral("TK")},  {QStringLiteral("OFC")},
        {QStringLiteral("OD"), 300, true},                 {QStringLiteral("ASI")},
        {QStringLiteral("SEC")}, {QStringLiteral("Büro")}, {QStringLiteral("CRM")},
        {QStringLiteral("CBT")}, {QStringLiteral("EM")},  {QStringLiteral("CWO")}};
    TimedGroundDuties(io, s_.CurrentRosterDate, timedCodes);
    DayLineFlight(io);
}

// "SIM ... CK" keeps the blanks of its station and times; "SLOT" reads them
// blank-free. Both take the aircraft type from the end of the line.
void RusReader::SimulatorItem(GridImport& io, bool slot)
{
    const QString line = io.RosterLine;
    const int I = s_.ItemColumn;
    const QString rest = slot ? Compacted(Trimmed(Col(line, I + 8, 80))) : Trimmed(Col(line, I + 8, 80));
    const int o = slot ? 0 : 1; // "SIM ... CK" has a blank between station and times
    QString typeac = basic::Right(Trimmed(line), 4) + QLatin1Char(' ') + Trimmed(Col(line, I, 8));
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Dep, Variant(Col(rest, 1, 3)));
    io.SetTime(col::Off, TimeOf(Col(rest, 4 + o, 2), Col(rest, 6 + o, 2)));
    io.SetTime(col::On, TimeOf(Col(rest, 8 + 2 * o, 2), Col(rest, 10 + 2 * o, 2)));
    io.Set(col::Typeac, Variant(slot ? Trimmed(typeac) : typeac));
    io.SaveRow();
}

void RusReader::PositioningItem(GridImport& io)
{
    const QString line = io.RosterLine;
    const int c = s_.ItemColumn;
    io.NewRow(s_.CurrentRosterDate);
    // An "RC" leg is a deadhead like any other.
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(CarrierField(line, c + 3)));
    if (const auto number = ReadFlightNumber(line, c + 6, dayLinePositioning))
        SetLeg(io, number->number, ReadRoute(line, number->routeSearch, RouteForm{false, true, 80, 0}), false);
    io.SaveRow();
}

// A flight behind a day header; not on a line an item before rewrote.
void RusReader::DayLineFlight(GridImport& io)
{
    const QString line = io.RosterLine;
    const int c = s_.ItemColumn;
    if (io.RosterLineRewritten() || CodeAt(line, c, carriers()).isEmpty())
        return;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(Col(line, c, 2)));
    if (const auto number = ReadFlightNumber(line, c + 3, dayLineFlight))
        SetLeg(io, number->number, ReadRoute(line, number->routeSearch, RouteForm{true, false, 80, typeLength_}),
               true);
    io.SaveRow();
}

bool RusReader::IsCodeLine(const GridImport& io) const
{
    static const QStringList codes{
        QStringLiteral("EM"),   QStringLiteral("PV"),   QStringLiteral("FS"),   QStringLiteral("OD"),
        QStringLiteral("FA"),   QStringLiteral("BUS"),  QStringLiteral("F&S"),  QStringLiteral("SIM"),
        QStringLiteral("DGR"),  QStringLiteral("CBT"),  QStringLiteral("OFC"),  QStringLiteral("SB1"),
        QStringLiteral("SB2"),  QStringLiteral("SBL"),  QStringLiteral("SEC"),  QStringLiteral("CRM"),
        QStringLiteral("MED"),  QStringLiteral("PER"),  QStringLiteral("E33"),  QStringLiteral("OFU"),
        QStringLiteral("PVA"),  QStringLiteral("E32"),  QStringLiteral("E57"),  QStringLiteral("CRMI"),
        QStringLiteral("CRMR"), QStringLiteral("TAXI"), QStringLiteral("SLOT")};
    return !io.RosterLineRewritten() && !s_.DayUnread && !CodeAt(io.RosterLine, 1, codes).isEmpty();
}

void RusReader::CodeLine(GridImport& io)
{
    const QString L = io.RosterLine;
    io.NewRow(s_.CurrentRosterDate);
    if (StartsWith(L, QStringLiteral("SIM")) && At(L, 7, QStringLiteral("CK"))) {
        const QString token = RouteToken(L, SkipBlanks(L, 9), 80);
        io.RosterLine = token;
        io.SetLeg(Col(token, 1, 3), Col(token, 12, 3), TimeAt(token, 4), TimeAt(token, 8));
        io.Set(col::Typeac, Variant(Col(token, 15, typeLength_)));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
        return;
    }
    const int p = SkipBlanks(L, 10);
    io.Set(col::Dep, Variant(Col(L, p, 3)));
    const QString aircraft = basic::Right(Trimmed(Col(L, 8, 200)), 4);
    if (Trimmed(Col(L, 1, 3)) == QLatin1String("SIM")) {
        io.Set(col::Dest, Variant(QString()));
        io.Set(col::Typeac, Variant(aircraft + QStringLiteral(" SIM")));
    } else if (Trimmed(Col(L, 1, 4)) == QLatin1String("SLOT")) {
        io.Set(col::Dest, Variant(QString()));
        io.Set(col::Typeac, Variant(Trimmed(aircraft + QLatin1Char(' ') + Trimmed(Col(L, 1, 7)))));
    } else {
        io.Set(col::Dest, Variant(Col(L, p + 14, 3)));
        io.Set(col::Typeac, Variant(Trimmed(Col(L, 1, 9))));
    }
    io.RosterLine = RouteToken(L, p, 80);
    io.SetTime(col::Off, TimeAt(io.RosterLine, 4));
    io.SetTime(col::On, TimeAt(io.RosterLine, 8));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.SaveRow();
}

bool RusReader::IsPositioningLine(const GridImport& io) const
{
    const QString& L = io.RosterLine;
    return !io.RosterLineRewritten() && !s_.DayUnread &&
           (StartsWith(L, QStringLiteral("DH")) || StartsWith(L, QStringLiteral("RC")));
}

void RusReader::PositioningLine(GridImport& io)
{
    const QString L = io.RosterLine;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(CarrierField(L, 4)));
    if (const auto number = ReadFlightNumber(L, 7, positioningLine))
        SetLeg(io, number->number, ReadRoute(L, number->routeSearch, RouteForm{true, false, 80, 0}), false);
    io.SaveRow();
}

void RusReader::ItemGroup(GridImport& io)
{
    s_.ItemColumn = SkipBlanks(io.RosterLine, 6);
    DayCodes(io);
    StandbyRefinement(io);

    const QString& L = io.RosterLine;
    if (StartsWith(L, QStringLiteral("H")) && isDigit(Col(L, 2, 1))) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Dep, Variant(Trimmed(Col(L, 1, 2))));
        io.Set(col::Dest, Variant(Col(L, s_.ItemColumn, 3)));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.Set(col::Typeac, Variant("Stay"));
        io.SaveRow();
    }
    CarrierLine(io);
}

// Whole-day codes at the item column; a longer word that begins with one
// counts as that code, but a lone "U" needs the blank after it.
void RusReader::DayCodes(GridImport& io)
{
    struct DayCode {
        const char* printed;
        const char* typeac;
    };
    static const DayCode codes[] = {{"OR", "OR"},   {"OFF", "Off"}, {"MED", "MED"}, {"URL", "URL"}, {"UU", "UU"},
                                    {"URB", "URB"}, {"OFM", "OFM"}, {"TZ", "TZ"},   {"U ", "U"},    {"UW", "UW"}};
    for (const DayCode& d : codes) {
        if (!At(io.RosterLine, s_.ItemColumn, QLatin1String(d.printed)))
            continue;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(d.typeac));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
    }
}

// A standby item refines the day's standby row from the duty list with its
// station and window; the line is blank-free from the station on afterwards.
void RusReader::StandbyRefinement(GridImport& io)
{
    for (const QString& code : {QStringLiteral("SB1"), QStringLiteral("SB2"), QStringLiteral("SBL")}) {
        if (!At(io.RosterLine, s_.ItemColumn, code))
            continue;
        s_.ItemColumn = SkipBlanks(io.RosterLine, s_.ItemColumn + 3);
        io.RosterLine = RouteToken(io.RosterLine, s_.ItemColumn, 80);
        const QString& t = io.RosterLine;
        const auto off = TimeAt(t, 4);
        const auto on = TimeAt(t, 8);
        io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
                {Variant(s_.CurrentRosterDate.value_or(basic::Date()))}, 1, [&](db::Recordset& row) {
                    row.SetField(col::Typeac, Variant(code));
                    row.SetField(col::Crew, s_.OwnCrewCode);
                    row.SetField(col::Dep, Variant(Col(t, 1, 3)));
                    if (code == QLatin1String("SBL"))
                        row.SetField(col::Dest, Variant(Col(t, 12, 3)));
                    if (off)
                        row.SetField(col::Off, Variant(*off));
                    if (on)
                        row.SetField(col::On, Variant(*on));
                });
    }
}

// A flight on a line of its own, beginning with the carrier; not on a line an
// item before rewrote ("LHR" of a route is no carrier).
void RusReader::CarrierLine(GridImport& io)
{
    const QString L = io.RosterLine;
    if (io.RosterLineRewritten() || CodeAt(L, 1, carriers()).isEmpty())
        return;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Al, Variant(Col(L, 1, 2)));
    if (const auto number = ReadFlightNumber(L, 4, carrierLine))
        SetLeg(io, number->number, ReadRoute(L, number->routeSearch, RouteForm{true, false, 80, typeLength_}), true);
    io.Set(col::Crew, s_.OwnCrewCode);
    io.SaveRow();
}

} // namespace quillfare::airlines::rus
