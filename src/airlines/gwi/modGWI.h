#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/CrewLines.h"
#include "readers/common/GridDuties.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <optional>

// The Germanwings roster reader: the weekday-grid frame with Germanwings'
// line rules. The printout names each day only by weekday and day number; the
// month follows from the "Period" line. Its grid part holds the day lines with
// their items, the duty list and the lines that carry a duty of their own; its
// legend part ("The following", "Block time", "Flight time") walks the days
// again with an event header per duty and the crew lines. Every step reads the
// line as printed: what a step needs without blanks it copies for itself.
namespace quillfare::airlines::gwi {

// The reader's state for one import; every value starts afresh with each
// import (nothing carries over from the previous roster, the period included).
struct GwiState {
    readers::grid::RosterPeriod Period;
    std::optional<basic::Date> CurrentRosterDate; // nothing until a day line or "date H"
    basic::Variant OwnCrewCode;                   // Null until a "CREW" line
    bool PeriodLineSeen = false;                  // the printout's MonthState "1"
    bool SecondPeriodSeen = false;
    bool LegendPart = false;
    bool BlockTimeSeen = false;
    // The grid's day headers walk the period once (GridMonthFlag); the event
    // headers and the hotel list's day lines walk it again after each
    // "Block time", "Flight time" and accepted "date H" (PassMonthState).
    readers::grid::MonthWalk GridWalk;
    readers::grid::MonthWalk PassWalk;
    bool HotelList = false; // HotelListState 4: an accepted "date H" began the hotel list
    readers::grid::DutyTimeLines DutyTimes;
    QString EventCode; // the duty of the last event header
    int ItemColumn = 0;
};

// The Germanwings rules for one import.
class GwiReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, which every "CREW" line takes for the
    // user's own rows.
    explicit GwiReader(QString ownCode);

    QString AirlineCode() const override { return QStringLiteral("4U"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;

    const GwiState& state() const { return s_; }

private:
    // Period, day headers, sections and the two walks.
    void PeriodLine(const QString& line);
    void GridDayHeader(readers::GridImport& io);
    void DateHLine();
    void HotelListDayLine(const QString& line);
    void EventHeader(const QString& line);
    bool IsHotelListDayLine(const QString& line) const;
    bool IsEventHeader(const QString& line) const;

    // The duty list.
    void DutyListLine(readers::GridImport& io);

    // Items of a day line.
    void StandbyItems(readers::GridImport& io);
    void ReadPositioningItem(readers::GridImport& io);
    void ReadCodedLegItem(readers::GridImport& io);
    void DayLineFlight(readers::GridImport& io);

    // Lines that carry a duty of their own, day codes, standby, hotel.
    void ReadDutyCodeLine(readers::GridImport& io);
    void ReadPositioningLine(readers::GridImport& io);
    void DayCodes(readers::GridImport& io);
    void StandbyRefinement(readers::GridImport& io);
    void ReadFollowOnFlightLine(readers::GridImport& io);

    // The crew-on-event window's writer.
    void WriteEventCrew(readers::GridImport& io, const QString& crew);

    // A new row of the current roster day for the user's own duty.
    void NewOwnRow(readers::GridImport& io);

    QString ownCode_;
    GwiState s_;
    std::optional<readers::CrewLines> crew_;
};

// Whether the line is a day line: columns 4-5 hold a number and columns 1-3
// do not.
bool IsDayLine(const QString& line);

// Whether the line begins with a carrier whose flights follow a day line on
// lines of their own ("LH", "4U", "EW").
bool IsFollowOnFlightLine(const QString& line);

// The reader procedure the roster dispatch calls for "4U": converts and reads
// "Dienstplan.pdf" and, once the table holds the roster, starts the calendar
// export.
void ReadGwiRoster();

} // namespace quillfare::airlines::gwi
