#pragma once

#include "platform/basic/Date.h"
#include "readers/common/GridReader.h"

#include <QString>

#include <optional>

// The Lufthansa-group reader of the "UTC Kalender" printout, for the airline
// codes DLH, LCA and CFG: the weekday-grid frame with rules that read each
// duty line by fixed columns. Times are stored as printed, in UTC.
namespace quillfare::airlines::dlh {

// The reader's state for one import; every value starts afresh with each
// import, so no date or month of the previous roster dates this one.
struct DlhState {
    int RosterMonth = 0; // 1 to 12 once a month line named one
    int RosterYear = 0;
    bool YearRead = false;
    // The roster day rows are written for: nothing until a day line of a
    // known month and year dated one.
    std::optional<basic::Date> CurrentRosterDate;
    bool InPreviousMonth = true;
    bool InNextMonth = false;
    bool UtcCalendarSeen = false;
    bool MonthLineNext = false;
    bool SimulatorDay = false;
    bool RemarkPending = false;
    QString PendingRemark;
    bool BriefingPending = false;
    QString PendingBriefing;
    // A row was begun without its arrival; the next continuation line gives it.
    bool ArrivalPending = false;
    // A stored code line ending in "-": the next continuation begins a row.
    bool ContinuationStartsRow = false;
    // Some row was begun in this import (a continuation completes the latest).
    bool RowBegun = false;
};

// The month named by the first three characters of `line` ("JAN" to "DEC",
// exact); `month` when they name none.
int ParseMonthName(const QString& line, int month);

class DlhReader final : public readers::GridRules {
public:
    // `airlineCode`: DLH, LCA or CFG, the logo the progress window shows.
    explicit DlhReader(QString airlineCode);

    QString AirlineCode() const override { return airlineCode_; }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    // Rows with an empty code go; then each duty day's duty period and, away
    // from home, its hotel night.
    void PostPasses(readers::GridImport& io) override;

    const DlhState& state() const { return s_; }

private:
    void MonthLine(const QString& line);
    // False when the day line's date cannot be read: the line is skipped.
    bool DayLine(const QString& line);

    bool IsUserType(const QString& type) const;
    bool IsCodeLine(const QString& line) const;
    // Starts a row of the current roster day; false (and no row) without one.
    bool BeginRow(readers::GridImport& io);
    void Continuation(readers::GridImport& io);
    // Begins a flight or positioning row: carrier, number, code and
    // departure; then either waits for the arrival (true) or sets it (false),
    // leaving the row to be stored. Nothing without a roster day.
    std::optional<bool> BeginLeg(readers::GridImport& io, const QString& typeac);
    readers::Flow Flight(readers::GridImport& io);
    readers::Flow CodeLine(readers::GridImport& io);
    readers::Flow Positioning(readers::GridImport& io);
    readers::Flow GroundDuty(readers::GridImport& io);
    void SimulatorLine(readers::GridImport& io);
    void DayCode(readers::GridImport& io);
    void Remarks(const QString& line);

    QString airlineCode_;
    DlhState s_;
};

// The reader procedure the roster dispatch calls for DLH, LCA and CFG: reads
// "Dienstplan.pdf" and, once the table holds the roster, starts the calendar
// export of the configured code.
void ReadDlhRoster();

} // namespace quillfare::airlines::dlh
