#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/CrewLines.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <optional>

// The Condor Berlin roster reader: the weekday-grid frame with Condor Berlin's
// line rules. The printout names each day only by weekday and day number; the
// month follows from the "Period" line. Its duty part holds the day headers
// with their duty list, the "date H" list of day lines with their items, and
// lines that carry a duty of their own; its legend part ("The following",
// "Block time", "Flight time") walks the days again with an event header per
// duty and the crew lines. A route is read from a compacted copy kept apart:
// every later step of the line reads the line as printed.
namespace quillfare::airlines::cib {

// The reader's state for one import; every value starts afresh with each
// import (nothing carries over from the previous roster, the period included).
struct CibState {
    readers::grid::RosterPeriod Period;
    std::optional<basic::Date> CurrentDay; // nothing until the "Period" line or a day header
    basic::Variant OwnCrewCode;            // Null until a "CREW" line
    bool PeriodLineSeen = false;
    bool SecondPeriodSeen = false;
    bool DateListMode = false; // an accepted "date H" began the date list
    bool InLegendPart = false;
    bool LegendDayMode = false; // after "Block time" or "Flight time"
    // One walk through the period for the day headers, the date list and the
    // legend's day headers alike; "date H", "Block time" and "Flight time"
    // begin it again.
    readers::grid::MonthWalk Walk;
    QString LegendEventCode; // the duty of the last legend day header
    readers::grid::DutyTimeLines DutyTimes;
    int ItemColumn = 0;
};

// The Condor Berlin rules for one import.
class CibReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, which every "CREW" line takes for the
    // user's own rows.
    explicit CibReader(QString ownCode);

    QString AirlineCode() const override { return QStringLiteral("CIB"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;

    const CibState& state() const { return s_; }

private:
    // Period, day headers, the date list and the legend's day headers.
    void PeriodLine(readers::GridImport& io);
    void DutyDayHeader(readers::GridImport& io);
    void DateHLine();
    bool IsDateListDayLine(const QString& line) const;
    bool IsLegendDayHeader(const QString& line) const;
    void WalkTo(const QString& line);
    void LegendSwitch();

    // Items of a day line.
    void DeadheadItem(readers::GridImport& io);
    void DayLineFlight(readers::GridImport& io);

    // Lines that carry a duty of their own, day codes, standby, carrier.
    void GroundDutyLine(readers::GridImport& io);
    void DayCodes(readers::GridImport& io);
    void StandbyRefinement(readers::GridImport& io);
    void CarrierLine(readers::GridImport& io);

    // A new row of the current roster day for the user's own duty.
    void NewOwnRow(readers::GridImport& io);

    QString ownCode_;
    CibState s_;
    std::optional<readers::CrewLines> crew_;
};

// Whether columns 4-5 hold a number and columns 1-3 do not: a day header, a
// day line of the date list or the legend, or an item line.
bool IsDayLine(const QString& line);

// Whether `code` is one of the carriers whose flights the roster prints
// ("LH", "DE", "EW").
bool IsCarrier(const QString& code);

// The reader procedure the roster dispatch calls for "CIB": converts and reads
// "Dienstplan.pdf" and, once the table holds the roster, starts the calendar
// export.
void ReadCibRoster();

} // namespace quillfare::airlines::cib
