// Lines that carry a duty of their own (ground duty, transport, simulator,
// "DH"), day codes and standby at the item column, hotel lines and follow-on
// flight lines.
#include "airlines/gwi/modGWI.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::gwi {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// A follow-on flight's number: up to five characters from column 4.
constexpr NumberForm followOnNumber{5, 0, 0};

const QStringList& dutyCodePrefixes()
{
    static const QStringList prefixes{
        QStringLiteral("EM"),     QStringLiteral("PV"),     QStringLiteral("TK"),   QStringLiteral("BUS"),
        QStringLiteral("CRM"),    QStringLiteral("DGR"),    QStringLiteral("CBT"),  QStringLiteral("OFC"),
        QStringLiteral("ASI"),    QStringLiteral("SBS"),    QStringLiteral("SBL"),  QStringLiteral("SEC"),
        QStringLiteral("MED"),    QStringLiteral("PER"),    QStringLiteral("E33"),  QStringLiteral("OFU"),
        QStringLiteral("PVA"),    QStringLiteral("E32"),    QStringLiteral("E57"),  QStringLiteral("E67"),
        QStringLiteral("AID"),    QStringLiteral("LIMO"),   QStringLiteral("SIMU"), QStringLiteral("TAXI"),
        QStringLiteral("CFIT"),   QStringLiteral("FT43"),   QStringLiteral("R+S AB"), QStringLiteral("DRCTVL"),
        QStringLiteral("SECURITY"),
    };
    return prefixes;
}

} // namespace

void GwiReader::ReadDutyCodeLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (CodeAt(L, 1, dutyCodePrefixes()).isEmpty())
        return;
    io.LineTakenAsItem = true;
    io.NewRow(s_.CurrentRosterDate);
    // The duty stands at the first column from 9 on that is no blank.
    const int c = SkipBlanks(L, 9);
    s_.ItemColumn = c;
    const Leg leg = ReadLegText(L, c);
    const QString head = Trimmed(Col(L, 1, 4));

    if (StartsWith(L, QStringLiteral("SIM")) && At(L, 7, QStringLiteral("CK"))) {
        // The aircraft type at the end of the line, then the code as printed.
        io.SetLeg(leg.dep, leg.dest, leg.off, leg.on);
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(L), 4) + QLatin1Char(' ') + Trimmed(Col(L, 1, 8))));
    } else if (head == QLatin1String("SIMU")) {
        // Without "CK" the times stand where the check's do.
        io.Set(col::Dep, Variant(leg.dep));
        io.Set(col::Dest, Variant(QString()));
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(Col(L, 8, 200)), 4) + QStringLiteral(" SIM")));
        io.SetTime(col::Off, leg.off);
        io.SetTime(col::On, leg.on);
    } else if (head == QLatin1String("FT43")) {
        // Stored under the code its crew-on-event window looks for.
        const QString s = Compacted(L);
        io.Set(col::Dep, Variant(leg.dep));
        io.Set(col::Dest, Variant(QString()));
        io.Set(col::Typeac, Variant("AB SIM"));
        io.SetTime(col::Off, TimeAt(s, 10));
        io.SetTime(col::On, TimeAt(s, 14));
    } else {
        io.SetLeg(leg.dep, leg.dest, leg.off, leg.on);
        io.Set(col::Typeac, Variant(Trimmed(Col(L, 1, 3))));
        // Codes longer than three characters that are kept whole.
        for (const QString& whole : {QStringLiteral("DRCTVL"), QStringLiteral("CFIT"), QStringLiteral("SECURITY")})
            if (StartsWith(L, whole))
                io.Set(col::Typeac, Variant(whole));
        if (StartsWith(L, QStringLiteral("TAXI"))) {
            // Destination and times from the line without blanks; the
            // departure stays as read at the duty column.
            const QString s = Compacted(L);
            io.Set(col::Dest, Variant(basic::Right(s, 3)));
            io.Set(col::Typeac, Variant(Col(s, 1, 4)));
            io.SetTime(col::Off, TimeAt(s, 8));
            io.SetTime(col::On, TimeAt(s, 12));
        }
    }
    io.Set(col::Crew, s_.OwnCrewCode);
    io.SaveRow();
}

void GwiReader::ReadPositioningLine(GridImport& io)
{
    if (const auto routeColumn = PositioningLine(io, s_.CurrentRosterDate, s_.OwnCrewCode))
        s_.ItemColumn = *routeColumn;
}

void GwiReader::DayCodes(GridImport& io)
{
    const QString& L = io.RosterLine;
    const int I = SkipBlanks(L, 6);
    s_.ItemColumn = I;
    // What stands at the item column of a line taken as a leg or a duty (or
    // about to be, as a follow-on flight) is a station, not a day code.
    if (io.LineTakenAsItem || IsFollowOnFlightLine(L))
        return;

    static const DayCode codes[] = {
        {"GDO", "GDO"}, {"OFF", "Off", "OFFICE"}, {"MED", "MED"}, {"KR", "KR"},   {"SICK", "KR"}, {"U", "U"},
        {"SU", "SU"},   {"KUR", "KUR"},           {"UUR", "UUR"}, {"URB", "URB"}, {"OFM", "OFM"},
    };
    DayCodeRows(io, I, codes, s_.CurrentRosterDate, s_.OwnCrewCode);
}

void GwiReader::StandbyRefinement(GridImport& io)
{
    const QString& L = io.RosterLine;
    for (const QString& code : {QStringLiteral("SBS"), QStringLiteral("SBL")}) {
        if (!At(L, s_.ItemColumn, code))
            continue;
        s_.ItemColumn = SkipBlanks(L, s_.ItemColumn + 3);
        // Station, start, end and station, each after one blank.
        const Leg leg = ReadLegText(L, s_.ItemColumn);
        // Rewrites the day's standby row or fills a new one alike.
        auto refine = [&](auto setField) {
            setField(col::Typeac, Variant(code));
            setField(col::Crew, s_.OwnCrewCode);
            setField(col::Dep, Variant(leg.dep));
            setField(col::Dest, Variant(leg.dest));
            if (leg.off)
                setField(col::Off, Variant(*leg.off));
            if (leg.on)
                setField(col::On, Variant(*leg.on));
        };
        const int refined = io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
                                    {Variant(s_.CurrentRosterDate.value_or(basic::Date()))}, 1,
                                    [&](db::Recordset& row) {
                                        refine([&](const QString& f, const Variant& v) { row.SetField(f, v); });
                                    });
        if (refined == 0) {
            // No standby row of the day to refine: the standby is a row of its own.
            io.NewRow(s_.CurrentRosterDate);
            refine([&](const QString& f, const Variant& v) { io.Set(f, v); });
            io.SaveRow();
        }
    }
}

void GwiReader::ReadFollowOnFlightLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    io.LineTakenAsItem = true;
    io.NewRow(s_.CurrentRosterDate);
    io.Set(col::Al, Variant(Col(L, 1, 2)));
    if (const auto number = ReadFlightNumber(L, 4, followOnNumber)) {
        io.Set(col::No, Variant(number->number));
        s_.ItemColumn = SkipBlanks(L, number->routeSearch);
        // A mark before the route is dropped; the fields stand as in a plain route.
        const Route route = ReadRoute(L, number->routeSearch);
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(route.type.left(2)));
    }
    io.Set(col::Crew, s_.OwnCrewCode);
    io.SaveRow();
}

} // namespace quillfare::airlines::gwi
