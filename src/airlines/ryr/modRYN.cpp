#include "airlines/ryr/modRYN.h"

#include "airlines/ryr/kalenderRYN.h"
#include "platform/basic/DateTime.h"
#include "platform/log/Log.h"
#include "readers/common/DutyPeriodPass.h"
#include "readers/common/GridText.h"
#include "readers/common/RosterRow.h"
#include "settings/SettingsStore.h"

namespace quillfare::airlines::ryr {

namespace col = roster::col;

using namespace readers;
using namespace readers::grid;
using basic::Variant;

namespace {

const QStringList& MonthNames()
{
    static const QStringList names{"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    return names;
}

std::optional<int> Digits(const QString& text, int count)
{
    if (text.size() != count)
        return std::nullopt;
    for (const QChar c : text)
        if (!c.isDigit())
            return std::nullopt;
    return text.toInt();
}

// The first `what` (one of the characters) at or after position `from`; 0 when none.
int FirstFrom(const QString& line, const QString& what, int from)
{
    for (int i = from - 1; i < line.size(); ++i)
        if (what.contains(line[i]))
            return i + 1;
    return 0;
}

// hh at `hours`, mm at `minutes`, each two characters.
std::optional<basic::Date> TimeAt(const QString& line, int hours, int minutes)
{
    return TimeOf(Col(line, hours, 2), Col(line, minutes, 2));
}

} // namespace

int ParseMonthName(const QString& line, int month)
{
    for (const int at : {3, 2}) {
        const qsizetype i = MonthNames().indexOf(Trimmed(Col(line, at, 3)));
        if (i >= 0)
            month = int(i) + 1;
    }
    return month;
}

std::vector<LineStep> RyrReader::Steps(GridImport& io)
{
    const QString& line = io.RosterLine;
    // Every date line is read without its blanks; the long form (a two-digit
    // day) is tested first.
    return {
        {"8.1", {}, [&io] {
             io.RosterLine = Compacted(io.RosterLine);
             return Flow::next();
         }},
        {"8.2 long", [&] { return MonthNames().contains(Col(line, 3, 3)); },
         [this, &io] {
             DateLine(io, io.RosterLine, true);
             return Flow::endLine();
         }},
        {"8.2 short", [&] { return MonthNames().contains(Col(line, 2, 3)); },
         [this, &io] {
             DateLine(io, io.RosterLine, false);
             return Flow::endLine();
         }},
    };
}

void RyrReader::DateLine(GridImport& io, const QString& L, bool longForm)
{
    s_.RosterMonth = ParseMonthName(L, s_.RosterMonth);
    const auto day = Digits(Col(L, 1, longForm ? 2 : 1), longForm ? 2 : 1);
    const auto yy = Digits(Col(L, longForm ? 6 : 5, 2), 2);
    std::optional<basic::Date> datum;
    if (day && (yy || s_.LastYear)) {
        const int year = yy ? 2000 + *yy : *s_.LastYear;
        // A day beyond the month's end runs into the next month.
        datum = basic::DateSerial(year, s_.RosterMonth, *day);
        s_.LastYear = year;
    } else {
        // A day that cannot be read is the previous date line's.
        datum = s_.LastRosterDay;
    }
    if (!datum) {
        qCWarning(lcAirlines, "ReadRyrRoster: a date line without a readable date is skipped: %s", qPrintable(L));
        return;
    }
    s_.LastRosterDay = datum;

    const int c0 = longForm ? 12 : 11;
    const int z = FirstFrom(L, QStringLiteral("Zz"), 20);
    const QString item = z > 0 ? Col(L, c0, z - 8 - c0) : QString();
    auto zFields = [&] {
        io.Set(col::Dep, Variant(Col(L, z - 8, 3)));
        io.Set(col::Dest, Variant(Col(L, z + 7, 3)));
        io.SetTime(col::Off, TimeAt(L, z - 5, z - 2));
        io.SetTime(col::On, TimeAt(L, z + 1, z + 4));
    };

    io.NewRow(*datum);
    if (Col(L, c0, 1).size() == 1 && Col(L, c0, 1)[0].isDigit()) {
        io.Set(col::Typeac, Variant(settings::Setup().Text18));
        io.Set(col::Al, Variant(QStringLiteral("FR")));
        if (z > 0) {
            io.Set(col::No, Variant(item));
            zFields();
        }
        io.SaveRow();
        return;
    }

    // A code line: its code stands between the date and the departure.
    io.Set(col::Al, Variant(QString()));
    io.Set(col::No, Variant(QString()));
    const bool shortStandby = !longForm && L.contains(QLatin1String("SBY"), Qt::CaseInsensitive);
    if (z == 0) {
        // No UTC mark: no station or time can be placed; the code is the rest
        // of the line.
        io.Set(col::Typeac, Variant(shortStandby ? QStringLiteral("SBY") : From(L, c0)));
        io.SaveRow();
        return;
    }
    io.Set(col::Typeac, Variant(item));
    zFields();
    if (item == QLatin1String("SIM")) {
        io.Set(col::Typeac, Variant(QStringLiteral("B737 SIM")));
        io.Set(col::Dest, Variant(QString()));
    }
    if (longForm && Col(L, z - 8, 3) == QLatin1String("SBY")) {
        io.Set(col::Typeac, Variant(QStringLiteral("SBY")));
        // The standby's own times follow the first ":" from position 20 on.
        if (const int p = FirstFrom(L, QStringLiteral(":"), 20); p > 0) {
            io.SetTime(col::Off, TimeAt(L, p - 2, p + 1));
            io.SetTime(col::On, TimeAt(L, p + 4, p + 7));
        }
    } else if (shortStandby) {
        io.Set(col::Typeac, Variant(QStringLiteral("SBY")));
    }
    io.SaveRow();
}

void RyrReader::PostPasses(GridImport& io)
{
    DutyPeriodForm form = TaxiTrainDutyPeriodForm(QStringLiteral("FDT"));
    // A day whose duty rows carry no times has no duty period to show.
    form.timedRowsOnly = true;
    AddDutyPeriodRows(io, form);
}

void ReadRyrRoster()
{
    RyrReader reader;
    if (RunGridImport(reader) == ImportOutcome::Imported)
        kalenderRYN();
}

} // namespace quillfare::airlines::ryr
