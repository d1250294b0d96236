/*
 * Reads the item lines of grid printouts into Dienstplan rows: timed ground duties, simulator and
 * positioning items, code lines, flight items and hotel stays. Each function checks whether the
 * current line has its form, opens a row for the day, fills it from fixed or computed columns and
 * saves it. Several of them replace io.RosterLine with the compacted line or the route token they
 * read, so later steps on the same line see that text. Functions that return bool tell the caller
 * whether the line gave a row.
 */
#include "readers/common/GridItems.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::readers::grid {

namespace col = roster::col;

using basic::Variant;

// Built once on the first call and shared by reference; each entry sets only its code and keeps
// TimedCode's other defaults.
const std::vector<TimedCode>& TyroleanGroundDuties()
{
    static const std::vector<TimedCode> codes{
        {QStringLiteral("PV")},  {QStringLiteral("TK")},   {QStringLiteral("OFC")}, {QStringLiteral("ASI")},
        {QStringLiteral("SEC")}, {QStringLiteral("Büro")}, {QStringLiteral("CRM")}, {QStringLiteral("CBT")},
        {QStringLiteral("EM")},  {QStringLiteral("CWO")}};
    return codes;
}

const QStringList& TyroleanDutyCodes()
{
    static const QStringList codes{
        QStringLiteral("BUS"),  QStringLiteral("LIMO"), QStringLiteral("SIM"),  QStringLiteral("DGR"),
        QStringLiteral("EM"),   QStringLiteral("CBT"),  QStringLiteral("OFC"),  QStringLiteral("PV"),
        QStringLiteral("TK"),   QStringLiteral("ASI"),  QStringLiteral("SBS"),  QStringLiteral("SBL"),
        QStringLiteral("SEC"),  QStringLiteral("CRM"),  QStringLiteral("MED"),  QStringLiteral("PER"),
        QStringLiteral("E33"),  QStringLiteral("OFU"),  QStringLiteral("PVA"),  QStringLiteral("E32"),
        QStringLiteral("E57"),  QStringLiteral("E67"),  QStringLiteral("AID"),  QStringLiteral("BEFU"),
        QStringLiteral("TAXI"), QStringLiteral("CARLSWARD")};
    return codes;
}

void TimedGroundDuties(GridImport& io, const std::optional<basic::Date>& day, const std::vector<TimedCode>& codes)
{
    for (const TimedCode& timed : codes) {
        const QString& code = timed.code;
        // A code counts when the trimmed text from column 6, timed.window columns wide, begins
        // with it.
        if (!StartsWith(Trimmed(Col(io.RosterLine, 6, timed.window)), code))
            continue;
        io.LineTakenAsItem = true;
        // The compacted line becomes the roster line, and every offset below counts in that text.
        io.RosterLine = Compacted(Trimmed(io.RosterLine));
        const QString& c = io.RosterLine;
        // p is the 1-based position of the code, found without regard to case.
        const int p = basic::InStr(1, c, code, basic::vbTextCompare);
        // n is the offset from the code to its fields: the code's length, one more when the long
        // form's "R" stands at column 8, plus the gap, less 3. A three-letter code with a gap of 3
        // and no "R" gives n = 3.
        int n = int(code.size()) + (timed.longFormAtColumn8 && Col(c, 8, 1) == QLatin1String("R") ? 1 : 0) +
                timed.gap - 3;
        // A line whose length differs from stationLineLength moves the fields one column further.
        if (timed.stationLineLength && c.size() != timed.stationLineLength)
            ++n;
        io.NewRow(day);
        // Dep is three columns at p+n only for forms with a stationLineLength; Off is read at
        // p+n+3 and On at p+n+7, each as hhmm.
        io.Set(col::Dep, Variant(timed.stationLineLength ? Col(c, p + n, 3) : QString()));
        io.Set(col::Dest, Variant(QString()));
        io.SetTime(col::Off, TimeOf(Col(c, p + n + 3, 2), Col(c, p + n + 5, 2)));
        io.SetTime(col::On, TimeOf(Col(c, p + n + 7, 2), Col(c, p + n + 9, 2)));
        io.Set(col::Typeac, Variant(code));
        io.SaveRow();
    }
}

namespace {

constexpr NumberForm dayLinePositioning{4, 0, 1};

const QStringList& secondSimCodes()
{
    static const QStringList codes{QStringLiteral("TRE"), QStringLiteral("TRI"), QStringLiteral("SFE")};
    return codes;
}

void NewOwnRow(GridImport& io, const std::optional<basic::Date>& day, const Variant& crew)
{
    io.NewRow(day);
    io.Set(col::Crew, crew);
}

} // namespace

bool SimulatorOrPositioningItem(GridImport& io, int I, const std::optional<basic::Date>& day, const Variant& crew)
{
    // The line is copied because the plain-SIM and DH branches replace io.RosterLine while it is
    // still being read.
    const QString line = io.RosterLine;
    const QString itemText = Trimmed(Col(line, 9, 200));
    // The last four characters of the trimmed line lead the Typeac of simulator rows.
    const QString type = basic::Right(Trimmed(line), 4);

    // A simulator duty whose check or instructor code follows "SIM".
    auto simulatorWithCode = [&](int codeWidth) {
        // The route token starts nine columns after the item; Dep is its first three characters,
        // with times at 4 and 8.
        const QString token = RouteToken(line, I + 9, 80);
        NewOwnRow(io, day, crew);
        io.Set(col::Dep, Variant(Col(token, 1, 3)));
        io.SetTime(col::Off, TimeAt(token, 4));
        io.SetTime(col::On, TimeAt(token, 8));
        io.Set(col::Typeac, Variant(type + QLatin1Char(' ') + Trimmed(Col(line, I, codeWidth))));
        io.SaveRow();
    };

    // The order of the branches matters: "SIM" with "CK" six columns on takes eight code columns,
    // a TRE/TRI/SFE code takes nine, and "SIMCBT" must be tested before plain "SIM", which would
    // take it otherwise.
    if (At(line, I, QStringLiteral("SIM")) && At(line, I + 6, QStringLiteral("CK"))) {
        simulatorWithCode(8);
    } else if (StartsWith(itemText, QStringLiteral("SIM")) && !CodeAt(line, I + 6, secondSimCodes()).isEmpty()) {
        simulatorWithCode(9);
    } else if (StartsWith(itemText, QStringLiteral("SIMCBT"))) {
        // A simulator day has no crew and lasts 00:00 to 00:00, at the three characters that end
        // the item.
        io.NewRow(day);
        io.Set(col::Typeac, Variant("SIMCBT"));
        io.Set(col::Dep, Variant(basic::Right(itemText, 3)));
        io.Set(col::Off, Variant(basic::Date(0.0)));
        io.Set(col::On, Variant(basic::Date(0.0)));
        io.SaveRow();
    } else if (StartsWith(itemText, QStringLiteral("SIM"))) {
        // Plain SIM items are read from the compacted line: Dep at 12, Off at 15 and On at 19,
        // with no crew.
        io.RosterLine = Compacted(Trimmed(line));
        const QString& c = io.RosterLine;
        io.NewRow(day);
        io.Set(col::Typeac, Variant(basic::Right(c, 4) + QStringLiteral(" SIM")));
        io.Set(col::Dep, Variant(Col(c, 12, 3)));
        io.SetTime(col::Off, TimeAt(c, 15));
        io.SetTime(col::On, TimeAt(c, 19));
        io.SaveRow();
    } else if (At(line, I, QStringLiteral("DH"))) {
        io.LineTakenAsItem = true;
        NewOwnRow(io, day, crew);
        io.Set(col::Typeac, Variant("DH"));
        io.Set(col::Al, Variant(CarrierField(line, I + 3)));
        if (const auto number = ReadFlightNumber(line, I + 6, dayLinePositioning)) {
            // Here a marked route is not allowed, unlike in PositioningLine.
            const Route route = ReadRoute(line, number->routeSearch, /*allowMarked=*/false);
            io.Set(col::No, Variant(number->number));
            io.RosterLine = route.token;
            io.SetLeg(route.dep, route.dest, route.off, route.on);
        }
        io.SaveRow();
    } else {
        // No row was written, so the caller may try other forms on this line.
        return false;
    }
    return true;
}

bool IsCodeLine(const QString& lineAsRead, const QStringList& codes)
{
    return !CodeAt(lineAsRead, 1, codes).isEmpty();
}

void CodeLineRow(GridImport& io, const std::optional<basic::Date>& day, const Variant& crew, bool routeMarker)
{
    // The first nine columns, trimmed, are the Typeac unless a SIM branch below overwrites it.
    io.LineTakenAsItem = true;
    const QString L = io.RosterLine;
    io.NewRow(day);
    io.Set(col::Typeac, Variant(Trimmed(Col(L, 1, 9))));

    // A "SIM" line with "CK" at column 7 reads station, times and destination from the token after
    // column 9, and returns early.
    if (StartsWith(L, QStringLiteral("SIM")) && At(L, 7, QStringLiteral("CK"))) {
        const QString token = RouteToken(L, SkipBlanks(L, 9));
        io.RosterLine = token;
        io.Set(col::Dep, Variant(Col(token, 1, 3)));
        io.Set(col::Dest, Variant(Col(token, 12, 3)));
        io.SetTime(col::Off, TimeAt(token, 4));
        io.SetTime(col::On, TimeAt(token, 8));
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(L), 4) + QLatin1Char(' ') + Trimmed(Col(L, 1, 8))));
        io.Set(col::Crew, crew);
        io.SaveRow();
        return;
    }

    const int s = SkipBlanks(L, 10);
    // The marker passes over one character only: a station beginning with
    // "R" is read as a marker too.
    const bool marked = routeMarker && At(L, s, QStringLiteral("R"));
    // Dep is read at s+2 and the token from s+1 when marked, and both are read at s otherwise.
    io.Set(col::Dep, Variant(Col(L, marked ? s + 2 : s, 3)));
    const QString token = RouteToken(L, marked ? s + 1 : s);
    io.RosterLine = token;
    // SIM code lines get an empty Dest. Their Typeac is the last four characters after column 8
    // followed by the code for TRE/TRI/SFE, or else token columns 12-15 followed by " SIM".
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
    io.Set(col::Crew, crew);
    io.SaveRow();
}

bool IsFlightCarrier(const QString& text, int column, const FlightForm& form)
{
    return !CodeAt(text, column, form.carriers).isEmpty();
}

void DayLineFlightItem(GridImport& io, int& p, const FlightForm& form, const std::optional<basic::Date>& day,
                       const Variant& crew)
{
    const QString line = io.RosterLine;
    // When no carrier is at p, nothing is written and p is left as it was.
    if (!IsFlightCarrier(line, p, form))
        return;
    NewOwnRow(io, day, crew);
    io.Set(col::Al, Variant(Col(line, p, 2)));
    if (const auto number = ReadFlightNumber(line, p + 3, form.dayLine)) {
        io.Set(col::No, Variant(number->number));
        const int routeStart = SkipBlanks(line, number->routeSearch);
        // length counts the columns the number took: with p = 10 the number starts at 13, so a
        // routeSearch of 18 gives 18 - 1 - 13 = 4.
        const int length = number->routeSearch - 1 - (p + 3);
        // p moves to the route's first non-blank column, which the caller sees through the
        // reference.
        p = routeStart;
        Route route;
        // A spaced route is read when a blank follows the route's first character and the number
        // took at least two columns; only the other branch replaces the roster line.
        if (BlankAt(line, routeStart + 1) && length >= 2) {
            route = ReadSpacedRoute(line, routeStart + 1, form.typeLength);
        } else {
            route = ReadRoute(line, number->routeSearch, RouteForm{true, true, 100, form.typeLength});
            io.RosterLine = route.token;
        }
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(route.type));
    }
    io.SaveRow();
}

void FlightLineRow(GridImport& io, const FlightForm& form, const std::optional<basic::Date>& day, const Variant& crew)
{
    // Reads the line as read rather than io.RosterLine, so changes that earlier steps made to the
    // roster line do not affect it.
    const QString line = io.LineAsRead;
    io.NewRow(day);
    io.Set(col::Al, Variant(Col(line, 1, 2)));
    if (const auto number = ReadFlightNumber(line, 4, form.line)) {
        io.Set(col::No, Variant(number->number));
        const Route route = ReadRoute(line, number->routeSearch, RouteForm{true, true, 100, form.typeLength});
        io.RosterLine = route.token;
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(route.type));
    }
    io.Set(col::Crew, crew);
    io.SaveRow();
}

bool HotelStayLine(GridImport& io, int itemColumn, const std::optional<basic::Date>& day, const Variant& crew)
{
    const QString& read = io.LineAsRead;
    // A stay line is "H" followed by an ASCII digit in column 2; any other line returns false with
    // nothing written.
    const QString second = Col(read, 2, 1);
    if (!StartsWith(read, QStringLiteral("H")) || second.size() != 1 || !second[0].isDigit() ||
        second[0].unicode() >= 128)
        return false;
    NewOwnRow(io, day, crew);
    // Dep holds the first two characters of the trimmed line, the "H" and its digit, and Dest
    // holds the station at itemColumn.
    io.Set(col::Dep, Variant(Col(Trimmed(read), 1, 2)));
    io.Set(col::Dest, Variant(Col(read, itemColumn, 3)));
    io.Set(col::Typeac, Variant("Stay"));
    io.SaveRow();
    return true;
}

} // namespace quillfare::readers::grid
