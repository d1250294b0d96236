#pragma once

#include "platform/basic/Date.h"
#include "readers/common/GridLegend.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <cstdint>
#include <optional>

// The Luxair roster reader. The printout is no weekday grid: after a "Period"
// line it prints one line per roster day ("05." and at most one item from
// column 8), the day's further items on lines of their own under it, and,
// after the first "Flight time:" line, the hotel legend. Each duty day gets a
// duty-period row "FDZ" once the text is read.
namespace quillfare::airlines::lux {

// The months of a "Period" line, read from the line without its blanks.
using readers::grid::ParsePeriodMonths;

// The reader's state for one import; nothing carries over from the last one.
struct LuxState {
    readers::grid::RosterPeriod Period;
    bool PeriodSeen = false;
    // The date of the last day line; nothing before the first dated one.
    std::optional<basic::Date> CurrentRosterDate;
    bool InLegendPart = false;  // from the first "Flight time:" line on
    bool LegendDayMode = false; // from the first "Flight time" line on
    int ItemColumn = 8;
};

// Whether a line is a day line: two characters that read as a number (" 5"
// too), then ".".
bool IsDayLine(const QString& line);

// Whether column `col` holds a digit 0 to 9.
bool DigitAt(const QString& line, int col);

// The Luxair rules for one import.
class LuxReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, the user's own code.
    explicit LuxReader(QString ownCode);

    QString AirlineCode() const override { return QStringLiteral("LUX"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    void AtEnd(readers::GridImport& io) override;
    void PostPasses(readers::GridImport& io) override;

    const LuxState& state() const { return s_; }

private:
    void PeriodLine(readers::GridImport& io);
    void DayLine(readers::GridImport& io);

    // The day line's own item: the first of its alternatives that holds.
    void DayLineItem(readers::GridImport& io);
    void DayLineFlight(readers::GridImport& io);
    // Lines under a day line (and the day line itself after its item).
    void CodeLine(readers::GridImport& io);
    void PositioningLine(readers::GridImport& io);
    void DayCodes(readers::GridImport& io);
    void StandbyDetails(readers::GridImport& io);
    void StayLine(readers::GridImport& io);

    // One row begun for the current day.
    void NewDayRow(readers::GridImport& io);
    // A flight of carrier "LG" whose carrier stands at column `c`.
    void Flight(readers::GridImport& io, int c);
    // A positioning leg "DH" whose code stands at column `c`; `itemLine`: the
    // line may print a lone token before the route (the short layout).
    void Positioning(readers::GridImport& io, int c, bool itemLine);

    QString ownCode_;
    LuxState s_;
    readers::grid::HotelLegend hotelLegend_;
};

// The reader procedure the roster dispatch calls for "LUX": reads the work
// file and, once the table holds the roster, starts the calendar export.
void ReadLuxRoster();

} // namespace quillfare::airlines::lux
