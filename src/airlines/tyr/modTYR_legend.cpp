// The "CREW" line, the duty list with its time lines, the hotel legend and the
// crew lines of the legend part.
#include "airlines/tyr/modTYR.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

namespace quillfare::airlines::tyr {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Date;
using basic::Variant;

namespace {

// A look-up walk changes at most this many rows.
constexpr int walkLimit = 20;

QString textOf(const Variant& v)
{
    return v.isText() ? v.text() : QString();
}

} // namespace

void TyrReader::CrewCodeLine(GridImport& io)
{
    // Only the user's own code; the rows of every crew member are read alike.
    const QString code = Col(io.RosterLine, 13, 3);
    if (code == ownCode_)
        s_.OwnCrewCode = Variant(code);
}

bool TyrReader::IsDutyListLine(const QString& L) const
{
    static const QStringList codes{QStringLiteral("FlD"), QStringLiteral("Sim"), QStringLiteral("Tsp"),
                                   QStringLiteral("Abs"), QStringLiteral("Sby"), QStringLiteral("MED"),
                                   QStringLiteral("Off"), QStringLiteral("X")};
    return !CodeAt(L, 1, codes).isEmpty() && !s_.SecondPeriodSeen;
}

void TyrReader::DutyListLine(GridImport& io)
{
    // Completes the day row that the day header above opened.
    io.Set(col::Typeac, Variant(basic::UCase(Trimmed(Col(io.RosterLine, 1, 3)))));
}

void TyrReader::TimeLines(GridImport& io)
{
    const QString& L = io.RosterLine;
    if (Numeric(Col(L, 1, 4)) && s_.ListTime == ListTimeState::Dirty && !s_.SecondPeriodSeen) {
        // The end time completes and saves the row; an "X" duty ends on the next day.
        const Variant typeac = io.Get(col::Typeac);
        if (typeac.isText() && typeac.text() == QLatin1String("X"))
            io.Set(col::Datum,
                   Variant(basic::DateAdd(QStringLiteral("d"), 1, s_.CurrentRosterDate.value_or(Date()))));
        io.SetTime(col::On, TimeOf(Col(L, 1, 2), Col(L, 3, 2)));
        io.Set(col::Crew, s_.OwnCrewCode);
        io.SaveRow();
        s_.ListTime = ListTimeState::Clean;
        return;
    }
    const QString t = Trimmed(L);
    if (Numeric(Col(t, 1, 2)) && Numeric(Col(t, 3, 2)) && s_.ListTime == ListTimeState::Clean && !s_.SecondPeriodSeen) {
        io.SetTime(col::Off, TimeOf(Col(t, 1, 2), Col(t, 3, 2)));
        s_.ListTime = ListTimeState::Dirty;
    }
}

void TyrReader::HotelLegend(GridImport& io)
{
    const QString& L = io.RosterLine;
    const bool hotelLine = StartsWith(L, QStringLiteral("H")) && s_.LegendDays == LegendDayMode::Legend;
    if (hotelLine && s_.HotelLegendPending) {
        io.SaveRow();
        s_.HotelLegendPending = false;
        CopyHotelText(io);
    }
    if (s_.HotelLegendPending) {
        // The line after a hotel legend line continues its text.
        io.Set(col::Crew,
               Variant(textOf(io.Get(col::Crew)) + QLatin1Char(' ') + Compacted(Trimmed(L))));
        io.SaveRow();
        s_.HotelLegendPending = false;
        CopyHotelText(io);
    }
    if (hotelLine && !s_.HotelLegendPending) {
        s_.HotelLegendPending = true;
        io.NewRow(s_.CurrentRosterDate);
        io.Set(col::Typeac, Variant(Col(Trimmed(L), 1, 2)));
        io.Set(col::Crew, Variant(Compacted(Trimmed(L))));
    }
}

// The stays of the legend row's hotel key get its text.
void TyrReader::CopyHotelText(GridImport& io)
{
    const Variant key = io.Get(col::Typeac);
    const Variant text = io.Get(col::Crew);
    io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Dep = ?"), {key}, walkLimit,
            [&](db::Recordset& row) { row.SetField(col::Crew, text); });
}

void TyrReader::CrewLines(GridImport& io)
{
    const QString& L = io.RosterLine;
    const QString sql = QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac <> 'Stay'");
    const Variant day(s_.CurrentRosterDate.value_or(Date()));
    auto walk = [&](const QString& crew, bool isCockpit) {
        io.Walk(sql, {day}, walkLimit, [&](db::Recordset& row) {
            row.SetField(col::Crew, Variant(crew));
            if (isCockpit)
                s_.LastCrewText = crew;
        });
    };
    const QString comma = QStringLiteral(", ");
    if (Col(L, 1, 8) == QLatin1String("cockpit:") && Col(L, 9, 1) == QLatin1String(" "))
        walk(Col(L, 10, 3) + comma + Col(L, 15, 3) + comma + Col(L, 20, 3), true);
    if (Col(L, 1, 6) == QLatin1String("cabin:") && Col(L, 7, 1) == QLatin1String(" ")) {
        walk(s_.LastCrewText + comma + Trimmed(Col(L, 7, 500)), false);
        s_.LastCrewText.clear();
    }
    if (Col(L, 1, 13) == QLatin1String("cockpit crew:"))
        walk(Col(L, 15, 3) + comma + Col(L, 20, 3), true);
    if (Col(L, 1, 11) == QLatin1String("cabin crew:")) {
        walk(s_.LastCrewText + comma + Trimmed(Col(L, 20, 500)), false);
        s_.LastCrewText.clear();
    }
}

} // namespace quillfare::airlines::tyr
