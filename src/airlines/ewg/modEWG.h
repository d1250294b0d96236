#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/CrewLines.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <optional>

// The Eurowings roster reader: the weekday-grid frame with Eurowings' line
// rules. One chain reads every line; most item steps replace RosterLine by
// the blank-free text of their item, and a later step that reads a printed
// line's start or item never takes that text for one (RosterLineRewritten).
namespace quillfare::airlines::ewg {

// The reader's state for one import; everything starts afresh with each
// import, the period included.
struct EwgState {
    readers::grid::RosterPeriod Period;
    basic::Date CurrentRosterDate; // the zero date until a Period line
    bool EndMonth = false;         // the printout's MonthState "2": day headers fall in the end month
    bool PeriodLineSeen = false;
    bool SecondPeriodSeen = false;
    bool GridHeaderSeen = false;
    bool InLegendPart = false;
    bool LegendDayMode = false;
    bool DutyTimeDirty = false;
    bool DutyListHeaderLine = false; // this line was dated as a duty-list header
    bool DutyCodeLine = false;       // this line was taken as a duty-list code line
    int ItemColumn = 0;
    basic::Variant OwnCrewCode; // Null until a "CREW" line
};

// The Eurowings rules for one import.
class EwgReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, which every "CREW" line takes;
    // `aircraftType1`: the setting Text18, whose length places the simulator
    // form's fields.
    EwgReader(QString ownCode, QString aircraftType1);

    QString AirlineCode() const override { return QStringLiteral("EWG"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;

    const EwgState& state() const { return s_; }

private:
    // Period, day headers and the restarts.
    void PeriodLine(readers::GridImport& io);
    void DutyListDayHeader(readers::GridImport& io);
    void DateHLine();
    void GridDayHeader(const QString& line);
    void FlightTimeLine();
    void LegendDayLine(readers::GridImport& io);
    basic::Date HeaderDate(int day, bool cbtKeepsDate);

    // The duty list.
    void DutyCodeLine(readers::GridImport& io);
    void TimeLine(readers::GridImport& io);

    // Day lines.
    void FirstItem(readers::GridImport& io);
    void TransportItem(readers::GridImport& io, const QString& code);
    void DayLineFlight(readers::GridImport& io);

    // Item lines.
    void CodeListLine(readers::GridImport& io);
    void PickUpLine(readers::GridImport& io);
    void TrainLine(readers::GridImport& io);
    void PositioningLine(readers::GridImport& io);
    bool DayCodes(readers::GridImport& io);
    void StandbyRefinement(readers::GridImport& io, const QString& code);
    void HotelLine(readers::GridImport& io);
    void ItemLineFlight(readers::GridImport& io);

    void NewOwnRow(readers::GridImport& io);

    QString ownCode_;
    QString aircraftType1_;
    EwgState s_;
    std::optional<readers::CrewLines> crew_;
};

// Whether the line is a day line: columns 4-5 hold a number and columns 1-3
// do not.
bool IsDayLine(const QString& line);

// The ground duty a day line prints as its item at `itemColumn`: one row of
// `day` for the user `crew`, its fields from the line without blanks, which
// RosterLine becomes. Nothing when the item is none of the ground duties.
void AddEwgGroundDuty(readers::GridImport& io, int itemColumn, basic::Date day, const basic::Variant& crew);

// The reader procedure the roster dispatch calls for "EWG": converts and reads
// "Dienstplan.pdf" and, once the table holds the roster, starts the calendar
// export.
void ReadEwgRoster();

} // namespace quillfare::airlines::ewg
