#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/GridLegend.h"
#include "readers/common/GridReader.h"
#include "readers/common/GridText.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <cstdint>
#include <optional>

// The Tyrolean roster reader: the weekday-grid frame with Tyrolean Airlines'
// line rules. The printout names each day only by weekday and day number; the
// month follows from the "Period" line and the month state.
namespace quillfare::airlines::tyr {

// The date lines are dated by the weekday-grid toolkit's month rule.
using readers::grid::MonthRuleDate;
using readers::grid::MonthState;

// How the day headers are dated: by day number alone, or after a "date H" line
// by the weekday lines that follow it (mode 4).
enum class DateLineMode { DayHeaders = 0, AfterDateH = 4 };

// Whether the legend part's day lines (after "Flight time") are being read.
enum class LegendDayMode { Off = 0, Legend = 1 };

// The reader's state for one import; every value starts afresh with each
// import (nothing carries over from the previous roster).
struct TyrState {
    readers::grid::RosterPeriod Period;
    std::optional<basic::Date> CurrentRosterDate; // nothing until a Period or date line
    basic::Date PreviousRosterDate;
    // The walk of date lines and its MonthState; "date H" and "Flight time"
    // start a new one.
    readers::grid::MonthWalk Months;
    bool PeriodLineSeen = false;
    bool SecondPeriodSeen = false;
    DateLineMode DateLines = DateLineMode::DayHeaders;
    bool InLegendPart = false;
    LegendDayMode LegendDays = LegendDayMode::Off;
    basic::Variant OwnCrewCode; // Null until a "CREW" line shows the user's code
    int ItemColumn = 0;
};

// The Tyrolean rules for one import.
class TyrReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, the user's three-letter code.
    explicit TyrReader(QString ownCode);

    QString AirlineCode() const override { return QStringLiteral("TYR"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    void AtEnd(readers::GridImport& io) override;

    const TyrState& state() const { return s_; }

private:
    // Period, day headers and the month state.
    void PeriodLine(readers::GridImport& io);
    bool IsDayHeader(const QString& line) const;
    bool IsWeekdayLine(const QString& line) const;
    bool IsLegendDayLine(const QString& line) const;
    void DayHeader(readers::GridImport& io);
    void DateHLine();
    void WeekdayLine(readers::GridImport& io);
    void LegendDayLine(readers::GridImport& io);
    // Gives the date read, nothing when none was.
    std::optional<basic::Date> SetDateFromDayNumber(const QString& line, bool weekdayLine);


    // Day-line items, code lines, positioning lines and the item column.
    void DayLineItems(readers::GridImport& io);
    void GroundDuties(readers::GridImport& io);
    void DayLineFlight(readers::GridImport& io);
    // A line an item before rewrote to its route token is no code line.
    bool IsCodeLine(const readers::GridImport& io) const;
    void CodeLine(readers::GridImport& io);
    bool IsPositioningLine(const readers::GridImport& io) const;
    void PositioningLine(readers::GridImport& io);
    void ItemColumnTests(readers::GridImport& io);

    void SetRouteToken(readers::GridImport& io, const QString& token);
    // Number and route of a leg into the open row; flights also take the
    // route's aircraft type, positioning legs keep their code.
    void SetLeg(readers::GridImport& io, const QString& number, const readers::grid::Route& route,
                bool takeType);

    QString ownCode_;
    TyrState s_;
    // The duty list, hotel legend and crew lines of the weekday-grid rosters.
    readers::grid::DutyListLines dutyList_;
    readers::grid::HotelLegend hotelLegend_;
    readers::grid::DayCrewLines dayCrew_;
};

// The reader procedure the roster dispatch calls for "TYR": reads the work
// file and, once the table holds the roster, starts the calendar export.
void ReadTyrRoster();

} // namespace quillfare::airlines::tyr
