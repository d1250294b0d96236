// The items of day lines (first item, ground duty, flight) and the item lines:
// the code list with its forms, pick-up, train, "DH", the day codes, standby,
// hotel and flight lines.
#include "airlines/ewg/modEWG.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::ewg {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// The route of a transport leg without blanks: departure 1-3, off 4-7, on
// 8-11, arrival 12-14.
void SetRouteFields(GridImport& io, const QString& route)
{
    io.SetLeg(Col(route, 1, 3), Col(route, 12, 3), TimeAt(route, 4), TimeAt(route, 8));
}

// Positioning and flight numbers: the number begins at a column and ends at
// the first blank among the next four (five for a flight); the route is
// searched from that blank.
constexpr NumberForm positioningNumber{4, 0, 0};
constexpr NumberForm flightNumber{5, 0, 0};

// The aircraft type of a flight route: "146" is the one type of three
// characters, every other has four.
QString FlightType(const Route& route)
{
    const int at = route.marked ? 16 : 15;
    return Col(route.token, at, 3) == QLatin1String("146") ? QStringLiteral("146") : Col(route.token, at, 4);
}

// A field set only where its column exists (a column below 1 fails the
// statement and leaves the field unset).
void SetTextAt(GridImport& io, const QString& field, const QString& text, int column, int length)
{
    if (column >= 1)
        io.Set(field, Variant(Col(text, column, length)));
}

void SetTimeAt(GridImport& io, const QString& field, const QString& text, int hours, int minutes)
{
    if (hours >= 1 && minutes >= 1)
        io.SetTime(field, TimeOf(Col(text, hours, 2), Col(text, minutes, 2)));
}

// The fields of a code-list line that stand before column `b` (a "[", or the
// last character, which belongs to no field).
void FieldsBefore(GridImport& io, const QString& text, int b)
{
    if (b - 12 >= 0)
        io.Set(col::Typeac, Variant(text.left(b - 12)));
    SetTextAt(io, col::Dep, text, b - 11, 3);
    SetTimeAt(io, col::Off, text, b - 8, b - 6);
    SetTimeAt(io, col::On, text, b - 4, b - 2);
}

// A ground duty read from a text without blanks at fixed columns: its code,
// the marker character that moves the fields one column on, the length of
// Typeac and the columns of Dep and the two times.
struct GroundDuty {
    QStringList codes;   // any of them, at the start
    int marker = 0;      // column of a marker "R"; 0: none
    int typeacLength = 0;
    int dep = 0;
    int dest = 0;        // 0: not read
};

// Item lines, once the code list has stored their row.
const std::vector<GroundDuty>& itemLineDuties()
{
    static const std::vector<GroundDuty> duties{
        {{"DRCTVL"}, 0, 6, 7, 18},
        {{"DG_BLOCK"}, 0, 8, 9, 0},
        {{"ASTP_TR"}, 0, 7, 9, 0},
        {{"R+S", "CRM", "GRTP"}, 0, 7, 8, 0},
        {{"MEETING"}, 0, 7, 8, 0},
        {{"OFFICE"}, 7, 6, 7, 0},
        {{"SCHULUNG"}, 9, 8, 9, 0},
        {{"AVSEC"}, 0, 5, 6, 0},
    };
    return duties;
}

// The columns of `duty` in `text`: one on when the marker stands there.
int DepColumn(const GroundDuty& duty, const QString& text)
{
    return duty.dep + (duty.marker && At(text, duty.marker, QStringLiteral("R")) ? 1 : 0);
}

const GroundDuty* MatchDuty(const std::vector<GroundDuty>& duties, const QString& text, int column)
{
    for (const GroundDuty& duty : duties)
        for (const QString& code : duty.codes)
            if (At(text, column, code))
                return &duty;
    return nullptr;
}

// A day line's ground duty: the code at the item column, Typeac taken there;
// the fields from the line without blanks from a column of its own.
struct DayGroundDuty {
    GroundDuty duty;
    int compactFrom = 6;
};

const std::vector<DayGroundDuty>& dayLineDuties()
{
    static const std::vector<DayGroundDuty> duties{
        {{{"CRM", "R+S", "GRTP"}, 0, 7, 8, 0}, 6},
        {{{"MEETING"}, 0, 7, 8, 0}, 6},
        {{{"OFFICE"}, 7, 6, 7, 0}, 6},
        {{{"SCHULUNG"}, 9, 8, 9, 0}, 8},
        {{{"AVSEC"}, 0, 5, 6, 0}, 6},
        {{{"ASTP_TR"}, 0, 8, 8, 0}, 7},
        {{{"DB_BLOCK"}, 0, 8, 9, 0}, 6},
    };
    return duties;
}

const QStringList& codeList()
{
    static const QStringList codes{
        "BUS",    "LIMO",   "SIMU",     "SIMM",    "DG",      "EM",     "CBT",     "OFC",    "PV",    "TK",
        "ASI",    "SBS",    "SBL",      "SEC",     "CRM",     "MED",    "PER",     "R+S",    "OFU",   "PVA",
        "AVSEC",  "E57",    "AID",      "DRCTVL",  "OFFICE",  "SCHULUNG", "GRTP_CP", "MEETING", "ASTP_TR",
    };
    return codes;
}

} // namespace

void AddEwgGroundDuty(GridImport& io, int itemColumn, basic::Date day, const Variant& crew)
{
    const QString& L = io.RosterLine;
    for (const DayGroundDuty& d : dayLineDuties()) {
        if (!MatchDuty({d.duty}, L, itemColumn))
            continue;
        const QString typeac = Col(L, itemColumn, d.duty.typeacLength);
        const QString text = RouteToken(L, d.compactFrom);
        io.LineTakenAsItem = true;
        io.NewRow(day);
        io.Set(col::Typeac, Variant(typeac));
        io.Set(col::Crew, crew);
        io.Set(col::Al, Variant(QString()));
        io.RosterLine = text;
        const int dep = DepColumn(d.duty, text);
        io.Set(col::Dep, Variant(Col(text, dep, 3)));
        io.SetTime(col::Off, TimeAt(text, dep + 3));
        io.SetTime(col::On, TimeAt(text, dep + 7));
        io.SaveRow();
        return;
    }
}

void EwgReader::FirstItem(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int I = s_.ItemColumn;
    if (At(L, I, QStringLiteral("SIM")) && At(L, I + 6, QStringLiteral("CK"))) {
        const QString check = Trimmed(Col(L, I + 8, 40));
        NewOwnRow(io);
        io.Set(col::Dep, Variant(Col(check, 1, 3)));
        io.SetTime(col::Off, TimeOf(Col(check, 5, 2), Col(check, 7, 2)));
        io.SetTime(col::On, TimeOf(Col(check, 10, 2), Col(check, 12, 2)));
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(L), 4) + QLatin1Char(' ') + Trimmed(Col(L, I, 8))));
        io.SaveRow();
    } else if (const QString cbt = Trimmed(Col(L, 9, 200)); StartsWith(cbt, QStringLiteral("SIMCBT"))) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant("SIMCBT"));
        io.Set(col::Dep, Variant(basic::Right(cbt, 3)));
        io.SetTime(col::Off, TimeOf(QStringLiteral("00"), QStringLiteral("00")));
        io.SetTime(col::On, TimeOf(QStringLiteral("00"), QStringLiteral("00")));
        io.SaveRow();
    } else if (StartsWith(L, QStringLiteral("SIM")) && Col(L, 4, 1).size() == 1 && L.at(3).isDigit()) {
        io.NewRow(s_.CurrentRosterDate);
        io.RosterLine = Compacted(L);
        const QString& c = io.RosterLine;
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(c), 4) + QLatin1Char(' ') + Col(c, 1, 3)));
        io.Set(col::Dep, Variant(Col(c, 8, 3)));
        io.Set(col::Dest, Variant(Col(c, 8, 3)));
        io.SetTime(col::Off, TimeAt(c, 11));
        io.SetTime(col::On, TimeAt(c, 15));
        io.SaveRow();
    } else {
        for (const QString& code : {QStringLiteral("DH"), QStringLiteral("DRCTVL"), QStringLiteral("TRAIN")})
            if (At(L, I, code)) {
                TransportItem(io, code);
                return;
            }
    }
}

// "DH", "DRCTVL" and "TRAIN" as a day's first item: the number after the
// code (a train has one character), then the route without blanks.
void EwgReader::TransportItem(GridImport& io, const QString& code)
{
    const QString& L = io.RosterLine;
    const int I = s_.ItemColumn;
    NewOwnRow(io);
    io.Set(col::Typeac, Variant(code));
    io.Set(col::Al, Variant(code == QLatin1String("DH") ? CarrierField(L, I + 3) : QString()));
    const bool train = code == QLatin1String("TRAIN");
    const NumberForm form{train ? 1 : 4, 0, 1};
    if (const auto number = ReadFlightNumber(L, train ? I + 5 : I + 6, form)) {
        io.Set(col::No, Variant(number->number));
        io.RosterLine = RouteToken(L, SkipBlanks(L, number->routeSearch));
        SetRouteFields(io, io.RosterLine);
    }
    io.SaveRow();
}

void EwgReader::DayLineFlight(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int c = s_.ItemColumn;
    io.LineTakenAsItem = true;
    NewOwnRow(io);
    io.Set(col::Al, Variant(Col(L, c, 2)));
    if (const auto number = ReadFlightNumber(L, c + 3, flightNumber)) {
        io.Set(col::No, Variant(number->number));
        // The route is sought from an absolute column, wherever the item began.
        const int routeColumn = 21 + int(number->number.size());
        s_.ItemColumn = SkipBlanks(L, routeColumn);
        const Route route = ReadRoute(L, routeColumn);
        io.RosterLine = route.token;
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(FlightType(route)));
    }
    io.SaveRow();
}

void EwgReader::CodeListLine(GridImport& io)
{
    if (CodeAt(io.RosterLine, 1, codeList()).isEmpty())
        return;
    io.LineTakenAsItem = true;
    NewOwnRow(io);
    QString& L = io.RosterLine;
    if (StartsWith(L, QStringLiteral("SIM")) && At(L, 7, QStringLiteral("CK"))) {
        s_.ItemColumn = SkipBlanks(L, 9);
        const QString code = Trimmed(Col(L, 1, 8));
        L = RouteToken(L, s_.ItemColumn);
        io.Set(col::Dep, Variant(Col(L, 1, 3)));
        io.Set(col::Dest, Variant(Col(L, 12, 3)));
        io.SetTime(col::Off, TimeAt(L, 4));
        io.SetTime(col::On, TimeAt(L, 8));
        io.Set(col::Typeac, Variant(basic::Right(L, 4) + QLatin1Char(' ') + code));
        io.SaveRow();
        return;
    }
    L = Compacted(Trimmed(L));
    if (StartsWith(L, QStringLiteral("SIMU")) || StartsWith(L, QStringLiteral("SIMM"))) {
        // Read from the end: the type as long as aircraft type 1, then the
        // times and the station before it.
        L = L.left(23);
        io.Set(col::Dest, Variant(QString()));
        const int t = int(Trimmed(aircraftType1_).size());
        const int n = int(L.size());
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(From(L, 8)), t) + QStringLiteral(" SIM")));
        SetTextAt(io, col::Dep, L, n - t - 10, 3);
        SetTimeAt(io, col::Off, L, n - t - 7, n - t - 5);
        SetTimeAt(io, col::On, L, n - t - 3, n - t - 1);
    } else {
        const int bracket = int(L.indexOf(QLatin1Char('['))) + 1;
        FieldsBefore(io, L, bracket > 0 ? bracket : int(L.size()));
    }
    io.SaveRow();

    // Ten codes print station and times at fixed columns after the code.
    if (const GroundDuty* duty = MatchDuty(itemLineDuties(), L, 1)) {
        const int dep = DepColumn(*duty, L);
        io.Set(col::Typeac, Variant(Col(L, 1, duty->typeacLength)));
        io.Set(col::Dep, Variant(Col(L, dep, 3)));
        if (duty->dest)
            io.Set(col::Dest, Variant(Col(L, duty->dest, 3)));
        io.SetTime(col::Off, TimeAt(L, dep + 3));
        io.SetTime(col::On, TimeAt(L, dep + 7));
        io.SaveRow();
    }
}

void EwgReader::PickUpLine(GridImport& io)
{
    io.LineTakenAsItem = true;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant("Pick Up"));
    // The pick-up text begins right after "Pick Up".
    io.RosterLine = RouteToken(io.RosterLine, 8);
    io.Set(col::Dep, Variant(Col(io.RosterLine, 1, 3)));
    io.SetTime(col::Off, TimeAt(io.RosterLine, 4));
    io.SetTime(col::On, TimeOf(QStringLiteral("00"), QStringLiteral("00")));
    io.SaveRow();
}

void EwgReader::TrainLine(GridImport& io)
{
    io.LineTakenAsItem = true;
    NewOwnRow(io);
    io.Set(col::Typeac, Variant(Col(io.RosterLine, 1, 5)));
    io.RosterLine = RouteToken(io.RosterLine, 1);
    const QString& c = io.RosterLine;
    io.SetLeg(Col(c, 6, 3), Col(c, 17, 3), TimeAt(c, 9), TimeAt(c, 13));
    io.SaveRow();
}

void EwgReader::PositioningLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    io.LineTakenAsItem = true;
    NewOwnRow(io);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Al, Variant(CarrierField(L, 4)));
    if (const auto number = ReadFlightNumber(L, 7, positioningNumber)) {
        io.Set(col::No, Variant(number->number));
        s_.ItemColumn = SkipBlanks(L, number->routeSearch);
        const Route route = ReadRoute(L, number->routeSearch);
        io.RosterLine = route.token;
        io.SetLeg(route.dep, route.dest, route.off, route.on);
    }
    io.SaveRow();
}

// Returns whether the line ends here (a pick-up time).
bool EwgReader::DayCodes(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int I = SkipBlanks(L, 6);
    s_.ItemColumn = I;
    // What stands at the item column of a text an earlier step made is a
    // station or a time, not a day code.
    if (io.RosterLineRewritten())
        return false;

    if (At(L, I, QStringLiteral("Pick Up"))) {
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant("Pick up"));
        io.RosterLine = RouteToken(L, I);
        io.SetTime(col::Off, TimeAt(io.RosterLine, 7));
        io.SetTime(col::On, TimeOf(QStringLiteral("00"), QStringLiteral("00")));
        io.SaveRow();
        return true;
    }

    auto at = [&](const char* code) { return At(L, I, QLatin1String(code)); };
    const char* stored = nullptr;
    bool allDay = false;
    if (at("GDO"))
        stored = "GDO";
    else if (at("OFF") && BlankAt(L, I + 5))
        stored = "Off";
    else if (at("O_M"))
        stored = "O_M";
    else if (at("O_TZ"))
        stored = "O_TZ";
    else if (at("O_L"))
        stored = "Off";
    else if (at("MED"))
        stored = "MED";
    else if ((at("K") && !at("KUR")) || at("SICK"))
        stored = "K";
    else if (at("URL")) {
        stored = "URL";
        allDay = true;
    } else if (at("U") && !at("UUR") && !at("URB"))
        stored = "URL";
    else
        for (const char* code : {"SU", "KUR", "UUR", "URB", "OFM"})
            if (at(code))
                stored = code;
    if (!stored)
        return false;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Typeac, Variant(stored));
    if (allDay) {
        io.SetTime(col::Off, TimeOf(QStringLiteral("00"), QStringLiteral("00")));
        io.SetTime(col::On, TimeOf(QStringLiteral("00"), QStringLiteral("00")));
    }
    io.Set(col::Crew, s_.OwnCrewCode);
    io.SaveRow();
    return false;
}

void EwgReader::StandbyRefinement(GridImport& io, const QString& code)
{
    s_.ItemColumn = SkipBlanks(io.RosterLine, s_.ItemColumn + 3);
    io.RosterLine = RouteToken(io.RosterLine, s_.ItemColumn);
    const QString window = io.RosterLine;
    io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
            {Variant(s_.CurrentRosterDate)}, 1, [&](db::Recordset& row) {
                row.SetField(col::Typeac, Variant(code));
                row.SetField(col::Crew, s_.OwnCrewCode);
                row.SetField(col::Dep, Variant(Col(window, 1, 3)));
                row.SetField(col::Dest, Variant(Col(window, 12, 3)));
                if (const auto off = TimeAt(window, 4))
                    row.SetField(col::Off, Variant(*off));
                if (const auto on = TimeAt(window, 8))
                    row.SetField(col::On, Variant(*on));
            });
}

void EwgReader::HotelLine(GridImport& io)
{
    NewOwnRow(io);
    io.Set(col::Dest, Variant(Col(io.RosterLine, s_.ItemColumn, 3)));
    io.Set(col::Typeac, Variant("Stay"));
    io.SaveRow();
}

void EwgReader::ItemLineFlight(GridImport& io)
{
    const QString& L = io.RosterLine;
    io.LineTakenAsItem = true;
    NewOwnRow(io);
    io.Set(col::Al, Variant(Col(L, 1, 2)));
    if (const auto number = ReadFlightNumber(L, 4, flightNumber)) {
        io.Set(col::No, Variant(number->number));
        s_.ItemColumn = SkipBlanks(L, number->routeSearch);
        const Route route = ReadRoute(L, number->routeSearch);
        io.RosterLine = route.token;
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(FlightType(route)));
    }
    io.SaveRow();
}

} // namespace quillfare::airlines::ewg
