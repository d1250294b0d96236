/*
 * Writes Dienstplan rows for the items of weekday-grid printouts through GridImport. Most
 * functions open a row for the given day with NewRow, fill its columns from fixed columns of the
 * current roster line and store it with SaveRow. DutyTimeLines keeps one flag across calls to pair
 * a start line with an end line. StandbyCodes and WriteEventCrew instead walk rows of the day that
 * are already stored and change them, and WriteDayCrew sets the crew of all the day's rows in one
 * statement.
 */
#include "readers/common/GridDuties.h"

#include "platform/basic/Basic.h"
#include "platform/log/Log.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"

#include <limits>

namespace quillfare::readers::grid {

namespace col = roster::col;

using basic::Variant;

namespace {

// A leg item's number: up to four characters from the last column of its
// code field, ended by a blank; the leg follows after the blank.
constexpr NumberForm legItemNumber{4, 0, 1};

// Opens the day's row and stamps it with the user's crew code; rows written without it carry no
// crew.
void NewOwnRow(GridImport& io, const std::optional<basic::Date>& day, const Variant& crew)
{
    io.NewRow(day);
    io.Set(col::Crew, crew);
}

} // namespace

void DutyTimeLines::Line(GridImport& io, const Variant& crew)
{
    const QString& L = io.RosterLine;
    // Columns 1-2 are the hours and columns 3-4 the minutes of the hhmm time.
    const auto time = TimeOf(Col(L, 1, 2), Col(L, 3, 2));
    // The second line of a pair sets On, adds the crew and saves the row; clearing the flag makes
    // the next line start a new pair.
    if (awaitingEnd_) {
        io.SetTime(col::On, time);
        io.Set(col::Crew, crew);
        io.SaveRow();
        awaitingEnd_ = false;
        return;
    }
    // The first line of a pair only sets Off on the row that is open, and nothing is saved until
    // its end arrives.
    io.SetTime(col::Off, time);
    awaitingEnd_ = true;
}

void SimulatorCheckItem(GridImport& io, int itemColumn, const std::optional<basic::Date>& day, const Variant& crew)
{
    const QString& L = io.RosterLine;
    // The station and both times follow eight columns after the item, and up to 40 columns of them
    // are read.
    const QString rest = Trimmed(Col(L, itemColumn + 8, 40));
    NewOwnRow(io, day, crew);
    io.Set(col::Dep, Variant(Col(rest, 1, 3)));
    io.SetTime(col::Off, TimeAt(rest, 5));
    io.SetTime(col::On, TimeAt(rest, 10));
    // Typeac is the line's last four characters, a blank, and the item's eight printed columns.
    io.Set(col::Typeac, Variant(basic::Right(Trimmed(L), 4) + QLatin1Char(' ') + Trimmed(Col(L, itemColumn, 8))));
    io.SaveRow();
}

void SimulatorDayItem(GridImport& io, const std::optional<basic::Date>& day)
{
    const QString item = Trimmed(Col(io.RosterLine, 9, 200));
    io.NewRow(day);
    io.Set(col::Typeac, Variant("SIMCBT"));
    io.Set(col::Dep, Variant(basic::Right(item, 3)));
    // Off and On both hold Date(0.0), the 00:00 to 00:00 of a whole day.
    io.Set(col::Off, Variant(basic::Date(0.0)));
    io.Set(col::On, Variant(basic::Date(0.0)));
    io.SaveRow();
}

void LegItemInPlace(GridImport& io, int itemColumn, const std::optional<basic::Date>& day, const Variant& crew,
                    const QString& typeac, const QString& carrier)
{
    const QString& L = io.RosterLine;
    io.LineTakenAsItem = true;
    NewOwnRow(io, day, crew);
    io.Set(col::Typeac, Variant(typeac));
    io.Set(col::Al, Variant(carrier));
    // The number is read six columns after the item; without one, the row is saved with only its
    // code, carrier and crew.
    if (const auto number = ReadFlightNumber(L, itemColumn + 6, legItemNumber)) {
        io.Set(col::No, Variant(number->number));
        const Leg leg = ReadLegText(L, number->routeSearch);
        io.SetLeg(leg.dep, leg.dest, leg.off, leg.on);
    }
    io.SaveRow();
}

std::optional<int> PositioningLine(GridImport& io, const std::optional<basic::Date>& day, const Variant& crew,
                                   const NumberForm& numberForm)
{
    const QString& L = io.RosterLine;
    io.LineTakenAsItem = true;
    NewOwnRow(io, day, crew);
    io.Set(col::Typeac, Variant("DH"));
    io.Set(col::Al, Variant(CarrierField(L, 4)));
    std::optional<int> routeColumn;
    if (const auto number = ReadFlightNumber(L, 7, numberForm)) {
        io.Set(col::No, Variant(number->number));
        // The column given back is the first non-blank one after the number; the route is read
        // from the same search start.
        routeColumn = SkipBlanks(L, number->routeSearch);
        const Route route = ReadRoute(L, number->routeSearch);
        io.SetLeg(route.dep, route.dest, route.off, route.on);
    }
    io.SaveRow();
    return routeColumn;
}

void DayCodeRows(GridImport& io, int column, std::span<const DayCode> codes, const std::optional<basic::Date>& day,
                 const Variant& crew)
{
    DayCodeRows(io, QString(io.RosterLine), column, codes, day, crew);
}

void DayCodeRows(GridImport& io, const QString& L, int column, std::span<const DayCode> codes,
                 const std::optional<basic::Date>& day, const Variant& crew)
{
    for (const DayCode& d : codes) {
        const QLatin1StringView printed(d.printed);
        // A matching code is skipped when its longer `unless` word stands at that column, so "OFF"
        // is not taken from "OFFICE".
        if (!At(L, column, printed) || (d.unless && At(L, column, QLatin1StringView(d.unless))))
            continue;
        // Trimmed of the following column is empty for a blank or for the line's end, and only
        // then is "U" taken.
        if (printed == QLatin1StringView("U") && !Trimmed(Col(L, column + 1, 1)).isEmpty())
            continue;
        NewOwnRow(io, day, crew);
        io.Set(col::Typeac, Variant(d.stored));
        // Only codes flagged emptyStations write empty texts; other rows leave Dep and Dest unset.
        if (d.emptyStations) {
            io.Set(col::Dep, Variant(QString()));
            io.Set(col::Dest, Variant(QString()));
        }
        io.SaveRow();
    }
}

void StandbyCodes(GridImport& io, QString text, int column, const QStringList& codes,
                  const std::optional<basic::Date>& day, const Variant& crew)
{
    for (const QString& code : codes) {
        if (Col(text, column, 3) != code)
            continue;
        // After a match, column moves past the blanks, text becomes the window's token, and the
        // roster line is replaced by it; the next code is compared at `column` of that new text.
        column = SkipBlanks(text, column + 3);
        text = RouteToken(text, column, 100);
        io.RosterLine = text;
        // Start at column 4 and end at column 8 of the token; a time that does not read leaves the
        // stored field unchanged.
        const auto off = TimeAt(text, 4);
        const auto on = TimeAt(text, 8);
        // Only the first 'Sby' row of the day is refined (limit 1), so a day without one gets no
        // row from the code. Without a day, an empty Date is bound.
        io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND Typeac = 'Sby'"),
                {Variant(day.value_or(basic::Date()))}, 1, [&](db::Recordset& row) {
                    row.SetField(col::Typeac, Variant(code));
                    row.SetField(col::Crew, crew);
                    if (off)
                        row.SetField(col::Off, Variant(*off));
                    if (on)
                        row.SetField(col::On, Variant(*on));
                });
    }
}

void StayRow(GridImport& io, const std::optional<basic::Date>& day, const Variant& crew, const QString& station)
{
    NewOwnRow(io, day, crew);
    io.Set(col::Dest, Variant(station));
    io.Set(col::Typeac, Variant("Stay"));
    io.SaveRow();
}

void WriteDayCrew(GridImport& io, const std::optional<basic::Date>& day, const QString& crew)
{
    // One UPDATE sets Crew on every row of the day; a failure is only logged.
    const db::Status s = io.ReaderConnection.Execute(QStringLiteral("UPDATE Dienstplan SET Crew = ? WHERE Datum = ?"),
                                                     {Variant(crew), Variant(day.value_or(basic::Date()))});
    if (!s)
        qCWarning(lcReaders, "Reader: the crew of the day was not written: %s", qPrintable(s.error()));
}

void WriteEventCrew(GridImport& io, const std::optional<basic::Date>& day, const QString& eventCode,
                    const QString& crew)
{
    // Every row of the day with that Typeac gets the crew, without limit, and the event code is
    // trimmed before it is bound.
    io.Walk(QStringLiteral("SELECT * FROM Dienstplan WHERE Datum = ? AND TYPEAC = ?"),
            {Variant(day.value_or(basic::Date())), Variant(Trimmed(eventCode))}, std::numeric_limits<int>::max(),
            [&](db::Recordset& row) { row.SetField(col::Crew, Variant(crew)); });
}

} // namespace quillfare::readers::grid
