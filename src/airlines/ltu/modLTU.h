#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/GridDates.h"
#include "readers/common/GridLegend.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <cstdint>
#include <optional>

// The LTU PDF roster reader: the weekday-grid frame with LTU's line rules.
// The printout is the Tyrolean grid (Period line, day grid with its duty
// list, the "date H" hotel list, the legend part) with LTU's carriers "LT",
// "AB" and "OS". The roster dispatch sends "LTU" to the crew-portal reader;
// this one is reached by its name (airlines::ReaderNamed).
namespace quillfare::airlines::ltu {

// The reader's state for one import; every value starts afresh. The date
// lines are those of the Tyrolean layout; its day list is LTU's hotel list.
struct LtuPdfState : readers::grid::DayGridDates {
    bool InLegendPart = false;
    bool LegendDayMode = false; // after "Flight time"
    basic::Variant OwnCrewCode; // Null until a "CREW" line shows the user's code
    int ItemPosition = 0;
};

// The Period line's months, counted on the line as printed (columns 11 and
// 21), "Mrz" taken as March in either place. The line is not changed.
void ParsePeriodMonths(const QString& line, std::int16_t& StartMonth, std::int16_t& EndMonth);

// A day line: a weekday and a numeric day in columns 1-5. Stations are no
// weekdays, so "LT 12 DUS..." is only a flight line.
bool IsLtuDayLine(const QString& line);

// A line that begins with one of the 26 duty codes.
bool IsLtuCodeLine(const QString& line);

class LtuPdfReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, the user's three-letter code.
    explicit LtuPdfReader(QString ownCode);

    QString AirlineCode() const override { return QStringLiteral("LTU"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;
    void AtEnd(readers::GridImport& io) override;

    const LtuPdfState& state() const { return s_; }

private:
    void PeriodLine(const QString& line);

    void DayLineItems(readers::GridImport& io);
    // Day codes, standby codes, the hotel stay line and the flight line.
    void ItemColumnTests(readers::GridImport& io);

    QString ownCode_;
    LtuPdfState s_;
    readers::grid::DutyListLines dutyList_;
    readers::grid::HotelLegend hotelLegend_;
    readers::grid::DayCrewLines dayCrew_;
};

// Reads "Dienstplan.pdf" and, once the table holds the roster, starts the LTU
// calendar export.
void ReadLtuPdfRoster();

} // namespace quillfare::airlines::ltu
