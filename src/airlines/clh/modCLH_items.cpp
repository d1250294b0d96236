// The item lines of the duty part, read from their blank-free text: legs
// anchored at the aircraft type or an anchor word, code lines at fixed
// columns, whole-day codes and hotel nights.
#include "airlines/clh/modCLH.h"

#include "readers/common/DutyPeriodPass.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::clh {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// A field that begins before column 1 or has a negative length is not
// written: the line is too short for its form.
void SetField(GridImport& io, const QString& field, const QString& line, int start, int length)
{
    if (start >= 1 && length >= 0)
        io.Set(field, Variant(Col(line, start, length)));
}

// A route of station, hhmm, hhmm and station whose departure station stands
// at `dep`.
void SetRouteAt(GridImport& io, const QString& line, int dep)
{
    SetField(io, col::Dep, line, dep, 3);
    SetField(io, col::Dest, line, dep + 11, 3);
    io.SetTime(col::Off, TimeAt(line, dep + 3));
    io.SetTime(col::On, TimeAt(line, dep + 7));
}

// The first anchor word of a "DH/" line with a colon, in the order of their
// weight: its column, or 0 when none is there.
int DhAnchorColumn(const QString& line)
{
    for (const char* word : {"SDT", "FDP", "DT"})
        if (const qsizetype at = line.indexOf(QLatin1String(word)); at >= 0)
            return int(at) + 1;
    return 0;
}

bool ContainsAnyCaseBlind(const QString& line, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        if (line.contains(QLatin1String(text), Qt::CaseInsensitive))
            return true;
    return false;
}

} // namespace

std::optional<TypeSlot> FindTypeSlot(const QString& line, const std::array<QString, 6>& types)
{
    for (const QString& type : types) {
        // An empty setting would be found in every line.
        if (type.isEmpty())
            continue;
        if (const qsizetype at = line.indexOf(type, 0, Qt::CaseInsensitive); at >= 0)
            return TypeSlot{int(at) + 1, line.mid(at, type.size())};
    }
    return std::nullopt;
}

void ClhReader::NewItemRow(GridImport& io)
{
    io.NewRow(s_.CurrentRosterDate);
    s_.RowAdded = true;
}

void ClhReader::DhLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    // Form A ends with its route; form B prints values with a colon after
    // it, and the route ends two columns before the anchor word.
    int routeEnd = int(L.size());
    if (L.contains(QLatin1Char(':'))) {
        const int anchor = DhAnchorColumn(L);
        if (anchor == 0)
            return;
        routeEnd = anchor - 2;
    }
    NewItemRow(io);
    io.Set(col::Typeac, Variant(QStringLiteral("DH")));
    io.Set(col::Crew, s_.OwnCrewCode);
    SetField(io, col::Al, L, 4, routeEnd - 17);
    SetRouteAt(io, L, routeEnd - 13);
    io.SaveRow();
}

void ClhReader::CarLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    NewItemRow(io);
    io.Set(col::Typeac, Variant(Col(L, 1, 3)));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(QString()));
    io.Set(col::No, Variant(QString()));
    SetRouteAt(io, L, 4);
    io.SaveRow();
}

void ClhReader::FlightLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    NewItemRow(io);
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Al, Variant(Col(L, 1, 2)));
    // Everything is cut back from the aircraft type, which ends the route.
    if (const std::optional<TypeSlot> slot = FindTypeSlot(L, settings_.types)) {
        const int T = slot->column;
        SetField(io, col::No, L, 3, T - 17);
        SetRouteAt(io, L, T - 14);
        io.Set(col::Typeac, Variant(slot->printed));
    }
    io.SaveRow();
}

void ClhReader::CodeListLine(GridImport& io)
{
    static const QStringList codes{"AID", "OFC", "CWO", "CBT", "CRA", "DGR", "FT4", "90A",
                                   "90B", "90C", "90D", "90E", "90F", "NAO", "PER", "RNP"};
    const QString& L = io.RosterLine;
    const QString code = Col(L, 1, 3);
    if (!codes.contains(code))
        return;
    const QString simulator = settings_.types[0] + QStringLiteral(" SIM");
    if (code == QLatin1String("FT4")) {
        // The simulator centre's tokens move the fields three columns on and
        // put the centre's code before the station.
        const bool token = ContainsAnyCaseBlind(L, {"FFSBERSFE", "FFSBERTRI", "FFSBERTRE"});
        const int n = token ? 9 : 6;
        FixedLineRow(io, {code, simulator, n + 1, 0, n + 4, n + 8, false});
        if (token) {
            io.Set(col::Al, Variant(Col(L, 7, 3)));
            io.SaveRow();
        }
        return;
    }
    FixedLineRow(io, {code, code.startsWith(QLatin1String("90")) ? simulator : QString(), 4, 0, 7, 11, false});
}

void ClhReader::GoSimLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    // A simulator line that names none of the user's types is no duty of theirs.
    if (const std::optional<TypeSlot> slot = FindTypeSlot(L, settings_.types))
        FixedLineRow(io, {Col(L, 1, 3), slot->printed + QStringLiteral(" SIM"), 4, 0, 7, 11, false});
}

void ClhReader::FixedLineRow(GridImport& io, const FixedLine& form)
{
    const QString& L = io.RosterLine;
    // A check-out is placed by the day's duties, looked up before its own row is begun.
    std::optional<basic::Date> off = TimeAt(L, form.off);
    if (off && form.checkOut && s_.CurrentRosterDate)
        off = CheckOutOfDay(io.ReaderConnection, *s_.CurrentRosterDate, *off);
    NewItemRow(io);
    io.Set(col::Typeac, Variant(form.typeac.isEmpty() ? form.code : form.typeac));
    if (form.crew)
        io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Dep, Variant(form.dep > 0 ? Col(L, form.dep, 3) : QString()));
    if (form.dest >= 0)
        io.Set(col::Dest, Variant(form.dest > 0 ? Col(L, form.dest, 3) : QString()));
    io.SetTime(col::Off, off);
    io.SetTime(col::On, form.on > 0 ? TimeAt(L, form.on) : off);
    io.SaveRow();
}

void ClhReader::DayCodeLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    const QString& base = settings_.homeBase;
    const Variant setting(settings_.ownCode);
    auto dayRow = [&](const QString& typeac, const Variant& crew) {
        NewItemRow(io);
        io.Set(col::Typeac, Variant(typeac));
        io.Set(col::Crew, crew);
        io.SaveRow();
    };
    const QString one = Col(L, 1, 1), two = Col(L, 1, 2), three = Col(L, 1, 3), four = Col(L, 1, 4);
    static const QStringList wholeDays{"GDO", "MED", "VAC", "SIC", "KUR"};
    // Each test looks at the same line; every one that holds adds its row.
    if ((two == QLatin1String("PT") || two == QLatin1String("CW")) && three != QLatin1String("CWO"))
        dayRow(two, s_.OwnCrewCode);
    if ((three == QLatin1String("OFF") && Col(L, 4, 1) != QLatin1String("_")) || wholeDays.contains(three))
        dayRow(three, s_.OwnCrewCode);
    // A day off at the home base, and the home-base codes "L" and "T", carry
    // the user's code even before the CREW line.
    if ((one == QLatin1String("O") && Col(L, 2, 3) == base) || two == QLatin1String("EO") ||
        two == QLatin1String("RO"))
        dayRow(QStringLiteral("OFF"), setting);
    if ((one == QLatin1String("L") || one == QLatin1String("T")) && L.right(3) == base &&
        !StartsWith(L, QStringLiteral("TAXI")) && !StartsWith(L, QStringLiteral("TRAIN")))
        dayRow(one, setting);
    if (one == QLatin1String("U") && four != QLatin1String("UVAC"))
        dayRow(QStringLiteral("U"), s_.OwnCrewCode);
    if (four == QLatin1String("UVAC"))
        dayRow(four, s_.OwnCrewCode);
}

void ClhReader::HotelLine(GridImport& io)
{
    // The printed line tells a hotel night: its key "H1" to "H9" and a blank,
    // then the station.
    const QString& printed = io.LineAsRead;
    if (printed.size() < 3 || !printed.at(1).isDigit() || printed.at(2) != QLatin1Char(' ') ||
        !printed.startsWith(QLatin1Char('H')))
        return;
    NewItemRow(io);
    io.Set(col::Dest, Variant(Col(printed, SkipBlanks(printed, 3), 3)));
    io.Set(col::Crew, s_.OwnCrewCode);
    io.Set(col::Typeac, Variant(QStringLiteral("Stay")));
    io.SaveRow();
}

} // namespace quillfare::airlines::clh
