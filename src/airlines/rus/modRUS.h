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

// The Cirrus Airlines roster reader: the weekday-grid frame with Cirrus's line
// rules. The printout names each day only by weekday and day number; the
// month follows from the "Period" line and the order of the day headers.
namespace quillfare::airlines::rus {

// How the day headers are dated: alone in the grid, or after a "date H" line
// as the heads of the list lines.
enum class DateListMode { Grid, AfterDateH };

// Whether the legend's day lines (after "Flight time") are being read.
enum class LegendDayMode { Off, Legend };

// The reader's state for one import; nothing carries over from the previous
// roster.
struct RusState {
    readers::grid::RosterPeriod Period;
    std::optional<basic::Date> CurrentRosterDate; // nothing until a date line or "date H"
    basic::Date LastHeaderDate;
    // The walk of day headers; a Period, "date H" or "Flight time" line
    // starts a new one.
    readers::grid::MonthWalk Months;
    bool PeriodLineSeen = false;
    bool SecondPeriodSeen = false;
    // A day header whose day number did not read: what follows it until the
    // next date is not filed under an earlier day.
    bool DayUnread = false;
    DateListMode DateLines = DateListMode::Grid;
    bool InLegendPart = false;
    LegendDayMode LegendDays = LegendDayMode::Off;
    basic::Variant OwnCrewCode; // Null until a "CREW" line shows the user's code
    int ItemColumn = 0;
};

// The Cirrus rules for one import.
class RusReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc; `aircraftType1`: the setting Text18, of
    // which a flight's route gives as many characters as its Typeac.
    RusReader(QString ownCode, QString aircraftType1);

    QString AirlineCode() const override { return QStringLiteral("RUS"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    void AtEnd(readers::GridImport& io) override;

    const RusState& state() const { return s_; }

private:
    // Period line, the three forms of day header and "date H".
    void PeriodLine(const QString& line);
    bool IsDayHeaderAlone(const QString& line) const;
    bool IsListHeader(const QString& line) const;
    bool IsLegendDayHeader(const QString& line) const;
    void DayHeaderAlone(readers::GridImport& io);
    void DateHLine();
    void SetDateFromDayNumber(const QString& line, bool listForm);

    // Items behind a day header, code lines, positioning lines and the item
    // group of every line.
    void DayLineItems(readers::GridImport& io);
    void SimulatorItem(readers::GridImport& io, bool slot);
    void PositioningItem(readers::GridImport& io);
    void DayLineFlight(readers::GridImport& io);
    bool IsCodeLine(const readers::GridImport& io) const;
    void CodeLine(readers::GridImport& io);
    bool IsPositioningLine(const readers::GridImport& io) const;
    void PositioningLine(readers::GridImport& io);
    void ItemGroup(readers::GridImport& io);
    void DayCodes(readers::GridImport& io);
    void StandbyRefinement(readers::GridImport& io);
    void CarrierLine(readers::GridImport& io);

    // A leg's number and route into the open row; the route text replaces the
    // line for the steps after.
    void SetLeg(readers::GridImport& io, const QString& number, const readers::grid::Route& route, bool takeType);

    QString ownCode_;
    int typeLength_;
    RusState s_;
    readers::grid::DutyListLines dutyList_;
    readers::grid::HotelLegend hotelLegend_;
    readers::grid::DayCrewLines dayCrew_;
};

// The months of a "Period" line as printed: "Jan" to "Dec" at columns 11
// (start) and 21 (end), blanks included; a text that is none of them leaves
// its month as it was.
void ParsePeriodMonths(const QString& line, std::int16_t& StartMonth, std::int16_t& EndMonth);

// The reader procedure the roster dispatch calls for "RUS": reads the work
// file and, once the table holds the roster, starts the calendar export.
void ReadRusRoster();

} // namespace quillfare::airlines::rus
