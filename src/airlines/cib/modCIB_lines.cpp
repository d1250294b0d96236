// Lines that carry a duty of their own (ground duty, transport, simulator),
// day codes and standby at the item column, and carrier lines.
#include "airlines/cib/modCIB.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::cib {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

// A carrier line's number: up to five characters from column 4.
constexpr NumberForm carrierLineNumber{5, 0, 0};

const QStringList& groundDutyPrefixes()
{
    static const QStringList prefixes{
        QStringLiteral("BUS"), QStringLiteral("LIMO"), QStringLiteral("SIMU"), QStringLiteral("CRM"),
        QStringLiteral("R+S AB"), QStringLiteral("TAXI"), QStringLiteral("CFIT"), QStringLiteral("SECURITY"),
        QStringLiteral("DGR"), QStringLiteral("EM"), QStringLiteral("CBT"), QStringLiteral("OFC"),
        QStringLiteral("PV"), QStringLiteral("TK"), QStringLiteral("ASI"), QStringLiteral("SBS"),
        QStringLiteral("SBL"), QStringLiteral("SEC"), QStringLiteral("MED"), QStringLiteral("PER"),
        QStringLiteral("E33"), QStringLiteral("OFU"), QStringLiteral("PVA"), QStringLiteral("E32"),
        QStringLiteral("E57"), QStringLiteral("E67"), QStringLiteral("AID"), QStringLiteral("DRCTVL"),
    };
    return prefixes;
}

} // namespace

void CibReader::GroundDutyLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (CodeAt(L, 1, groundDutyPrefixes()).isEmpty())
        return;
    io.NewRow(s_.CurrentDay);
    // The duty's route stands at the first column from 9 on that is no blank.
    const int c = SkipBlanks(L, 9);
    if (StartsWith(L, QStringLiteral("SIM")) && At(L, 7, QStringLiteral("CK"))) {
        // A check: its route in place, the aircraft type at the end of the
        // line leading the code as printed.
        const Leg leg = ReadLegText(L, c);
        io.SetLeg(leg.dep, leg.dest, leg.off, leg.on);
        io.Set(col::Typeac, Variant(basic::Right(Trimmed(L), 4) + QLatin1Char(' ') + Trimmed(Col(L, 1, 8))));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
        return;
    }
    QString typeac = Trimmed(Col(L, 1, 3));
    if (typeac == QLatin1String("SIM")) {
        typeac = basic::Right(Trimmed(Col(L, 8, 200)), 3) + QStringLiteral(" SIM");
    } else {
        // Codes longer than three characters that are kept whole.
        for (const QString& whole :
             {QStringLiteral("DRCTVL"), QStringLiteral("TAXI"), QStringLiteral("CFIT"), QStringLiteral("SECURITY")})
            if (StartsWith(L, whole))
                typeac = whole;
    }
    io.Set(col::Typeac, Variant(typeac));
    const Route route = ReadRoute(L, c, false);
    io.SetLeg(route.dep, route.dest, route.off, route.on);
    io.SaveRow();
}

void CibReader::DayCodes(GridImport& io)
{
    s_.ItemColumn = SkipBlanks(io.RosterLine, 6);
    static const DayCode codes[] = {
        {"GDO", "GDO"}, {"OFF", "Off"}, {"MED", "MED"}, {"KR", "KR"},   {"SICK", "KR"}, {"U", "U"},
        {"U1", "U"},    {"SU", "SU"},   {"KUR", "KUR"}, {"UUR", "UUR"}, {"URB", "URB"}, {"OFM", "OFM"},
    };
    DayCodeRows(io, s_.ItemColumn, codes, s_.CurrentDay, s_.OwnCrewCode);
}

void CibReader::StandbyRefinement(GridImport& io)
{
    const QString& L = io.RosterLine;
    // "SBL" is looked for where "SBS" left the item column.
    for (const QString& code : {QStringLiteral("SBS"), QStringLiteral("SBL")}) {
        if (!At(L, s_.ItemColumn, code))
            continue;
        s_.ItemColumn = SkipBlanks(L, s_.ItemColumn + 3);
        // Station, start, end and station, each after one column.
        const Leg leg = ReadLegText(L, s_.ItemColumn);
        // Only the day's standby row of the duty list is refined; without
        // one the item leaves no row. An unreadable time keeps the row's own.
        io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
                {Variant(s_.CurrentDay.value_or(basic::Date()))}, 1, [&](db::Recordset& row) {
                    row.SetField(col::Typeac, Variant(code));
                    row.SetField(col::Crew, s_.OwnCrewCode);
                    row.SetField(col::Dep, Variant(leg.dep));
                    row.SetField(col::Dest, Variant(leg.dest));
                    if (leg.off)
                        row.SetField(col::Off, Variant(*leg.off));
                    if (leg.on)
                        row.SetField(col::On, Variant(*leg.on));
                });
    }
}

void CibReader::CarrierLine(GridImport& io)
{
    const QString& L = io.RosterLine;
    NewOwnRow(io);
    io.Set(col::Al, Variant(Col(L, 1, 2)));
    if (const auto number = ReadFlightNumber(L, 4, carrierLineNumber)) {
        io.Set(col::No, Variant(number->number));
        s_.ItemColumn = SkipBlanks(L, number->routeSearch);
        // A mark of one character before the route is passed over.
        const Route route = ReadRoute(L, number->routeSearch);
        io.SetLeg(route.dep, route.dest, route.off, route.on);
        io.Set(col::Typeac, Variant(route.type));
    }
    io.SaveRow();
}

} // namespace quillfare::airlines::cib
