/*
 * Finds the duty-hours row during the header pass, then, while a day is walked, tests each line as
 * one of the row's cells, reads the cell's time into "hh:mm hrs." text and saves it as a "Duty"
 * row of that day. HeaderLine must have seen the page before IsRowCell can accept any line, since
 * the height it matches comes from there.
 */
#include "readers/common/PortalDutyRow.h"

#include "platform/basic/Basic.h"
#include "readers/common/GridText.h"
#include "readers/common/PortalReader.h"
#include "readers/common/RosterRow.h"

namespace quillfare::readers::portal {

void DutyHoursRow::HeaderLine(const QString& line)
{
    if (found_ || !Contains(line, QStringLiteral("Duty")))
        return;
    found_ = true;
    top_ = Cut(line, Find(line, QStringLiteral("top:")) + 4, 5);
}

bool DutyHoursRow::IsRowCell(const SearchLine& line) const
{
    return found_ && !top_.isEmpty() && line.contains(QStringLiteral("S8")) && line.contains(QStringLiteral("Class="))
           && line.contains(top_) && !line.contains(QStringLiteral("Duty"));
}

std::optional<DutyHours> ReadDutyHours(const Cell& cell)
{
    QString hours, minutes;
    // The colon's place gives the split: "8:30" reads hours "8" and minutes "30", "12:45" reads
    // hours "12" and minutes "45".
    if (cell.at(2) == QLatin1String(":")) {
        hours = cell.at(1);
        minutes = cell.chars(3, 4);
    } else if (cell.at(3) == QLatin1String(":")) {
        hours = cell.chars(1, 2);
        minutes = cell.chars(4, 5);
    } else {
        return std::nullopt;
    }
    DutyHours result;
    // A time of day: minutes carry into the hours, hours past a day wrap.
    if (const std::optional<basic::Date> t = grid::TimeOf(hours, minutes)) {
        // Worked through: "25:30" is 91800 seconds, which leaves 5400 after the modulo, so 01:30.
        const qint64 s = basic::ToSeconds(*t) % 86400;
        // The C++ remainder keeps the sign, so a negative time is moved back into 0 to 86399.
        const qint64 day = s < 0 ? s + 86400 : s;
        result.text = QStringLiteral("%1:%2 hrs.")
                          .arg(day / 3600, 2, 10, QLatin1Char('0'))
                          .arg(day / 60 % 60, 2, 10, QLatin1Char('0'));
    }
    // A result without text still adds the row; only Dep stays unset.
    return result;
}

} // namespace quillfare::readers::portal

namespace quillfare::readers {

LineStep DutyHoursStep(PortalImport& io, const portal::DutyHoursRow& row)
{
    // The lambdas hold io and row by reference, so both must outlive the returned step.
    return {QStringLiteral("duty hours"),
            [&io, &row] { return io.DayMatches() && row.IsRowCell(portal::SearchLine(io.Line)); },
            [&io] {
                const std::optional<portal::DutyHours> hours = portal::ReadDutyHours(io.cell());
                if (!hours)
                    return Flow::next();
                io.NewRow(io.CurrentRosterDate);
                io.Set(roster::col::Typeac, basic::Variant(QStringLiteral("Duty")));
                io.Set(roster::col::Off, basic::Variant(basic::Date(0.0)));
                io.Set(roster::col::On, basic::Variant(basic::Date(0.0)));
                if (hours->text)
                    io.Set(roster::col::Dep, basic::Variant(*hours->text));
                io.SaveRow();
                return Flow::next();
            }};
}

} // namespace quillfare::readers
