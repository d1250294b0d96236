// The items of the grid part: day-line items, code lines, positioning and
// flight lines, day codes, standby details and hotel stays.
#include "airlines/lux/modLUX.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::lux {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

namespace {

// What must follow a code for it to count.
enum class Follow {
    None,       // not a code in this place
    Any,        // anything, the end of the line too
    Blank,      // a blank (the end of the line is none)
    BlankOrEnd, // a blank, or the end of the line
    TwoBlanksOrEnd,
};

// What a code line writes.
enum class Form { CodeRow, SimulatorDuty, SimulatorCheck };

struct CodeRule {
    const char* code;
    Follow onDayLine; // at the day's item column
    Follow onItemLine; // at column 1
    Form form;        // on an item line
};

// The codes of day lines and item lines. "S1"/"S2" are codes on a day line
// but simulator duties on an item line, where "S" or "G" and a digit are.
const CodeRule kCodes[] = {
    {"EBL", Follow::Any, Follow::Blank, Form::CodeRow},  {"BKA", Follow::Any, Follow::Blank, Form::CodeRow},
    {"DRE", Follow::Any, Follow::Blank, Form::CodeRow},  {"NOA", Follow::Any, Follow::Blank, Form::CodeRow},
    {"BUS", Follow::Any, Follow::Blank, Form::CodeRow},  {"BFC", Follow::Any, Follow::Blank, Form::CodeRow},
    {"BFD", Follow::Any, Follow::Blank, Form::CodeRow},  {"MED", Follow::Any, Follow::Blank, Form::CodeRow},
    {"YCC", Follow::Any, Follow::Any, Form::CodeRow},    {"YCA", Follow::Any, Follow::None, Form::CodeRow},
    {"CM1", Follow::Any, Follow::None, Form::CodeRow},   {"SFC", Follow::Any, Follow::Blank, Form::SimulatorDuty},
    {"YAC", Follow::None, Follow::Any, Form::CodeRow},   {"CRM", Follow::None, Follow::Any, Form::CodeRow},
    {"SEC", Follow::None, Follow::Any, Form::SimulatorDuty},
    {"DGR", Follow::None, Follow::Blank, Form::CodeRow}, {"OFC", Follow::None, Follow::Blank, Form::CodeRow},
    {"PER", Follow::None, Follow::Blank, Form::CodeRow}, {"OFU", Follow::None, Follow::Blank, Form::CodeRow},
    {"PVA", Follow::None, Follow::Blank, Form::CodeRow}, {"AID", Follow::None, Follow::Blank, Form::CodeRow},
    {"CBT", Follow::None, Follow::Blank, Form::CodeRow}, {"IC", Follow::Any, Follow::Blank, Form::CodeRow},
    {"EM", Follow::None, Follow::Blank, Form::CodeRow},  {"TK", Follow::None, Follow::Blank, Form::CodeRow},
    {"PV", Follow::None, Follow::Blank, Form::CodeRow},  {"LIMO", Follow::None, Follow::Blank, Form::CodeRow},
    {"S", Follow::TwoBlanksOrEnd, Follow::None, Form::CodeRow},
    {"B", Follow::TwoBlanksOrEnd, Follow::None, Form::CodeRow},
    {"B1", Follow::BlankOrEnd, Follow::None, Form::CodeRow},
    {"B2", Follow::BlankOrEnd, Follow::None, Form::CodeRow},
    {"S1", Follow::BlankOrEnd, Follow::None, Form::CodeRow},
    {"S2", Follow::BlankOrEnd, Follow::None, Form::CodeRow},
    {"SIM", Follow::None, Follow::Blank, Form::SimulatorCheck},
};

bool blankOrEnd(const QString& line, int col)
{
    return col > line.size() || BlankAt(line, col);
}

bool follows(const QString& line, int col, const CodeRule& rule, Follow follow)
{
    const QString code = QString::fromLatin1(rule.code);
    if (follow == Follow::None || !At(line, col, code))
        return false;
    const int after = col + int(code.size());
    switch (follow) {
    case Follow::None:
        return false;
    case Follow::Any:
        return true;
    case Follow::Blank:
        return BlankAt(line, after);
    case Follow::BlankOrEnd:
        return blankOrEnd(line, after);
    case Follow::TwoBlanksOrEnd:
        return blankOrEnd(line, after) && blankOrEnd(line, after + 1);
    }
    return false;
}

const CodeRule* dayLineCode(const QString& line, int col)
{
    for (const CodeRule& rule : kCodes)
        if (follows(line, col, rule, rule.onDayLine))
            return &rule;
    return nullptr;
}

const CodeRule* itemLineCode(const QString& line)
{
    for (const CodeRule& rule : kCodes)
        if (follows(line, 1, rule, rule.onItemLine))
            return &rule;
    return nullptr;
}

// "G" or "S" and a digit at `col`: a simulator duty.
bool simulatorAt(const QString& line, int col)
{
    return (At(line, col, QStringLiteral("G")) || At(line, col, QStringLiteral("S"))) && DigitAt(line, col + 1);
}

QString lastFour(const QString& text)
{
    return text.right(4);
}

// The whole-day codes, each tested on its own: one line may give several.
struct DayCode {
    const char* code;
    int length;         // characters compared
    bool blankAfter;    // a one-letter code needs a blank after it
    const char* typeac; // what the row stores; nullptr: the code as printed
};

const DayCode kDayCodes[] = {
    {"GDO", 3, false, "GDO"},   {"OFF", 3, false, "OFF"}, {"F", 1, true, "OFF"},    {"SB1", 3, false, nullptr},
    {"SB2", 3, false, nullptr}, {"SB3", 3, false, nullptr}, {"O", 1, true, "OFF"},  {"KR", 2, false, "KR"},
    {"SICK", 4, false, "KR"},   {"URL", 3, false, "URL"}, {"UU", 2, false, "UU"},   {"U", 1, true, "U"},
    {"T", 1, true, "T"},        {"SU", 2, false, "SU"},   {"KUR", 3, false, "KUR"}, {"UUR", 3, false, "UUR"},
    {"URB", 3, false, "URB"},   {"OFM", 3, false, "OFM"},
};

} // namespace

void LuxReader::DayLineItem(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int c = SkipBlanks(L, 8);
    s_.ItemColumn = c;
    const QString own = ownCode_;

    // The details after the eight columns of the code field.
    auto setDetails = [&](int width, bool withDest) {
        const QString d = Trimmed(Col(L, c + 8, width));
        io.Set(col::Dep, Variant(Col(d, 1, 3)));
        if (withDest)
            io.Set(col::Dest, Variant(Trimmed(Col(d, 14, 12))));
        io.SetTime(col::Off, TimeAt(d, 5));
        io.SetTime(col::On, TimeAt(d, 10));
        return d;
    };

    if (At(L, c, QStringLiteral("SIM")) && At(L, c + 6, QStringLiteral("CK"))) {
        NewDayRow(io);
        io.Set(col::Typeac, Variant(Trimmed(Col(L, c, 8))));
        io.Set(col::Crew, Variant(own));
        setDetails(40, false);
        io.SaveRow();
    } else if (dayLineCode(L, c)) {
        NewDayRow(io);
        io.Set(col::Typeac, Variant(Trimmed(Col(L, c, 8))));
        io.Set(col::Crew, Variant(own));
        setDetails(60, true);
        io.SaveRow();
    } else if (simulatorAt(L, c)) {
        NewDayRow(io);
        io.Set(col::Crew, Variant(Trimmed(Col(L, c, 3)) + QLatin1Char(' ') + own));
        const QString d = setDetails(80, true);
        io.Set(col::Typeac, Variant(Trimmed(lastFour(d)) + QStringLiteral(" SIM")));
        io.SaveRow();
    } else if (const QString t = Trimmed(Col(L, 9, 200)); StartsWith(t, QStringLiteral("SIMCBT"))) {
        // Counted from column 9 whatever the item column: an item at column 8 is none.
        NewDayRow(io);
        io.Set(col::Typeac, Variant(QStringLiteral("SIMCBT")));
        io.Set(col::Dep, Variant(t.right(3)));
        io.SetTime(col::Off, basic::FromSeconds(0));
        io.SetTime(col::On, basic::FromSeconds(0));
        io.SaveRow();
    } else if (At(L, c, QStringLiteral("DH"))) {
        Positioning(io, c, false);
    }
}

void LuxReader::DayLineFlight(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (At(L, s_.ItemColumn, QStringLiteral("C/")))
        s_.ItemColumn += 2;
    if (At(L, s_.ItemColumn, QStringLiteral("LG")) && !s_.LegendDayMode)
        Flight(io, s_.ItemColumn);
}

void LuxReader::Flight(GridImport& io, int c)
{
    const QString& L = io.RosterLine;
    NewDayRow(io);
    io.Set(col::Al, Variant(QStringLiteral("LG")));
    io.Set(col::Crew, Variant(ownCode_));
    // The number begins after the carrier and its separator column.
    if (const auto number = ReadFlightNumber(L, c + 3, NumberForm{5, 0, 0})) {
        io.Set(col::No, Variant(Trimmed(number->number)));
        const int t = SkipBlanks(L, number->routeSearch);
        // A lone character before the route is a mark, passed over.
        const int d = BlankAt(L, t + 1) ? SkipBlanks(L, t + 1) : t;
        io.Set(col::Dep, Variant(Col(L, d, 3)));
        io.SetTime(col::Off, TimeAt(L, d + 4));
        io.SetTime(col::On, TimeAt(L, d + 9));
        // Destination and type stand after gaps of any width.
        const int u = SkipBlanks(L, d + 13);
        io.Set(col::Dest, Variant(Col(L, u, 3)));
        const int v = SkipBlanks(L, u + 5);
        io.Set(col::Typeac, Variant(Trimmed(Col(L, v, 4))));
        s_.ItemColumn = v;
    }
    io.SaveRow();
}

void LuxReader::Positioning(GridImport& io, int c, bool itemLine)
{
    const QString& L = io.RosterLine;
    NewDayRow(io);
    io.Set(col::Typeac, Variant(QStringLiteral("DH")));
    io.Set(col::Crew, Variant(ownCode_));
    io.Set(col::Al, Variant(CarrierField(L, c + 3)));
    if (const auto number = ReadFlightNumber(L, c + 6, NumberForm{4, 0, 0})) {
        io.Set(col::No, Variant(number->number));
        int p = SkipBlanks(L, number->routeSearch);
        // The short layout: a lone token, then the route with its
        // destination right after the times.
        const bool shortLayout = itemLine && BlankAt(L, p + 1);
        if (shortLayout)
            p = SkipBlanks(L, p + 1);
        io.Set(col::Dep, Variant(Col(L, p, 3)));
        io.Set(col::Dest, Variant(shortLayout ? Col(L, p + 14, 3) : Trimmed(Col(L, p + 18, 8))));
        io.SetTime(col::Off, TimeAt(L, p + 4));
        io.SetTime(col::On, TimeAt(L, p + 9));
    }
    io.SaveRow();
}

void LuxReader::PositioningLine(GridImport& io)
{
    Positioning(io, 1, true);
}

void LuxReader::CodeLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    const CodeRule* rule = itemLineCode(L);
    const bool simulator = !rule && simulatorAt(L, 1);
    if (!rule && !simulator)
        return;
    NewDayRow(io);
    if (rule && rule->form == Form::SimulatorCheck && At(L, 7, QStringLiteral("CK"))) {
        io.Set(col::Typeac, Variant(Trimmed(Columns(L, 1, 8))));
        const int p = SkipBlanks(L, 9);
        s_.ItemColumn = p;
        io.Set(col::Dep, Variant(Col(L, p, 3)));
        io.Set(col::Dest, Variant(BlankAt(L, p + 21) ? Trimmed(Col(L, p + 20, 6)) : Col(L, p + 21, 3)));
        io.SetTime(col::Off, TimeAt(L, p + 4));
        io.SetTime(col::On, TimeAt(L, p + 9));
        io.Set(col::Crew, Variant(ownCode_));
        io.SaveRow();
        return;
    }
    const int p = SkipBlanks(L, 7);
    s_.ItemColumn = p;
    io.Set(col::Dep, Variant(Col(L, p, 3)));
    if (simulator || rule->form != Form::CodeRow) {
        io.Set(col::Dest, Variant(QString()));
        io.Set(col::Typeac, Variant(Trimmed(lastFour(Trimmed(Columns(L, 8, 77))) + QStringLiteral(" SIM"))));
    } else {
        io.Set(col::Dest, Variant(BlankAt(L, p + 21) ? Trimmed(Col(L, p + 20, 6)) : Trimmed(Col(L, p + 18, 8))));
        // Three characters: "LIMO" is stored "LIM".
        io.Set(col::Typeac, Variant(Trimmed(Col(L, 1, 3))));
    }
    io.SetTime(col::Off, TimeAt(L, p + 4));
    io.SetTime(col::On, TimeAt(L, p + 9));
    io.Set(col::Crew, Variant(Trimmed(Col(L, 1, 3)) + QLatin1Char(' ') + ownCode_));
    io.SaveRow();
}

// Day codes stand on a day line or alone under it: on a line that begins
// with a code, a carrier or a hotel key the column holds a station (a route
// to KRK is no sickness).
static bool mayHoldDayCode(const QString& line)
{
    return IsDayLine(line) || Trimmed(Col(line, 1, 7)).isEmpty();
}

void LuxReader::DayCodes(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int c = SkipBlanks(L, 8);
    s_.ItemColumn = c;
    if (!mayHoldDayCode(L))
        return;
    auto write = [&](const QString& typeac) {
        NewDayRow(io);
        io.Set(col::Typeac, Variant(typeac));
        io.Set(col::Crew, Variant(ownCode_));
        io.SaveRow();
    };
    for (const DayCode& dc : kDayCodes) {
        const QString code = QString::fromLatin1(dc.code);
        if (!At(L, c, code) || (dc.blankAfter && !BlankAt(L, c + dc.length)))
            continue;
        // "UUR" is leave of its own, not "UU" as well.
        if (code == QLatin1String("UU") && At(L, c, QStringLiteral("UUR")))
            continue;
        write(dc.typeac ? QString::fromLatin1(dc.typeac) : code);
    }
    // An "X" is a day off only as a day line's item.
    if (At(L, c, QStringLiteral("X")) && IsDayLine(L))
        write(QStringLiteral("OFF-R"));
}

void LuxReader::StandbyDetails(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (!mayHoldDayCode(L))
        return;
    for (const QString& code : {QStringLiteral("SBS"), QStringLiteral("SBL")}) {
        if (!At(L, s_.ItemColumn, code))
            continue;
        const int d = SkipBlanks(L, s_.ItemColumn + 3);
        s_.ItemColumn = d;
        const Variant dep(Col(L, d, 3));
        const Variant dest(Col(L, d + 22, 3));
        const auto off = TimeAt(L, d + 4);
        const auto on = TimeAt(L, d + 9);
        const Variant day(s_.CurrentRosterDate.value_or(Date()));
        const int changed = io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
                                    {day}, 1, [&](db::Recordset& row) {
                                        row.SetField(col::Typeac, Variant(code));
                                        row.SetField(col::Crew, Variant(ownCode_));
                                        row.SetField(col::Dep, dep);
                                        row.SetField(col::Dest, dest);
                                        if (off)
                                            row.SetField(col::Off, Variant(*off));
                                        if (on)
                                            row.SetField(col::On, Variant(*on));
                                    });
        if (changed > 0)
            continue;
        // No standby row of the day to complete: the standby is a row of its own.
        NewDayRow(io);
        io.Set(col::Typeac, Variant(code));
        io.Set(col::Crew, Variant(ownCode_));
        io.Set(col::Dep, dep);
        io.Set(col::Dest, dest);
        io.SetTime(col::Off, off);
        io.SetTime(col::On, on);
        io.SaveRow();
    }
}

void LuxReader::StayLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    NewDayRow(io);
    io.Set(col::Dep, Variant(Col(L, 1, 2)));
    io.Set(col::Dest, Variant(Col(L, s_.ItemColumn, 3)));
    io.SetTime(col::Off, basic::FromSeconds(0));
    io.SetTime(col::On, basic::FromSeconds(0));
    io.Set(col::Crew, Variant(ownCode_));
    io.Set(col::Typeac, Variant(QStringLiteral("Stay")));
    io.SaveRow();
}

} // namespace quillfare::airlines::lux
