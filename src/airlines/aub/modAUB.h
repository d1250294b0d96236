#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/GridDates.h"
#include "readers/common/GridLegend.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <optional>

// The Augsburg Airways roster reader: the weekday-grid frame with the
// Augsburg Airways line rules. The printout is the Tyrolean grid (Period
// line, day grid, the "date H" day list, the legend part); its own items are
// the PC item, the timed office codes and the "IQ"/"LH" flights.
namespace quillfare::airlines::aub {

// The reader's state for one import; every value starts afresh. The date
// lines are those of the Tyrolean layout.
struct AubState : readers::grid::DayGridDates {
    bool InLegendPart = false;
    bool LegendDayMode = false; // after "Flight time"
    basic::Variant OwnCrewCode; // Null until a "CREW" line shows the user's code
    int ItemPosition = 0;
};

// A day line: a weekday and a numeric day in columns 1-5. Stations are no
// weekdays, so "IQ 7 MUC..." is only a flight line.
bool IsAubDayLine(const QString& line);

// A line that begins with one of the thirty ground-duty, transport and
// simulator codes.
bool IsAubCodeLine(const QString& line);

class AubReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, the user's three-letter code.
    explicit AubReader(QString ownCode);

    QString AirlineCode() const override { return QStringLiteral("AUB"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    void AtEnd(readers::GridImport& io) override;

    const AubState& state() const { return s_; }

private:
    void PeriodLine(readers::GridImport& io);

    // Day-line items; false after a PC item, which ends the line.
    bool DayLineItems(readers::GridImport& io);
    void PcItem(readers::GridImport& io);
    void DayCodesAndGroundDuties(readers::GridImport& io);
    void DayLineFlight(readers::GridImport& io);
    // The day codes, standby codes, hotel line and flight line of step 17.
    void ItemColumnTests(readers::GridImport& io);

    QString ownCode_;
    AubState s_;
    readers::grid::DutyListLines dutyList_;
    readers::grid::HotelLegend hotelLegend_;
    readers::grid::DayCrewLines dayCrew_;
};

// The reader procedure the roster dispatch calls for "AUB": reads the work
// file and, once the table holds the roster, starts the calendar export.
void ReadAubRoster();

} // namespace quillfare::airlines::aub
