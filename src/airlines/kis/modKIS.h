#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/CrewLines.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>

#include <optional>

// The Contact Air roster reader: the weekday-grid frame with Contact Air's
// line rules. Its Period line, day headers, duty list and legend switches are
// those of the Tyrolean printout; its items are its own. Every line runs
// through the day-line handlers (when it is a day line) and then the
// item-line handlers; a handler that reads a printed line's start never takes
// a text an earlier handler of the line made for one (RosterLineRewritten).
namespace quillfare::airlines::kis {

// The reader's state for one import; everything starts afresh with each
// import, the period included.
struct KisState {
    readers::grid::RosterPeriod Period;
    std::optional<basic::Date> CurrentRosterDate; // nothing until a Period line
    basic::Date PreviousRosterDate;
    // The walk of date lines; "date H" and "Flight time" start a new one.
    readers::grid::MonthWalk Months;
    bool PeriodLineSeen = false;
    bool SecondPeriodSeen = false;
    bool HotelList = false; // HotelListMode 4: a "date H" line began the hotel list
    bool InLegendPart = false;
    bool LegendDayMode = false;
    bool DutyTimeDirty = false;
    int ItemStart = 0;
    basic::Variant OwnCrewCode; // Null until a "CREW" line shows the user's code
};

// The Contact Air rules for one import.
class KisReader final : public readers::GridRules {
public:
    // `ownCode`: the setting txttlc, the user's three-letter code.
    explicit KisReader(QString ownCode);

    QString AirlineCode() const override { return QStringLiteral("KIS"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;

    const KisState& state() const { return s_; }

private:
    // Period, day headers, "date H", legend day lines.
    void PeriodLine(readers::GridImport& io);
    bool IsDayHeader(const QString& line) const;
    void DayHeader(readers::GridImport& io);
    void DateHLine();
    bool IsHotelListDayLine(const QString& line) const;
    bool IsLegendDayLine(const QString& line) const;
    // Gives the date read, nothing when none was.
    std::optional<basic::Date> SetDateFromDayNumber(const QString& line, bool listLine);

    // "CREW", duty list and time lines.
    void CrewCodeLine(const QString& line);
    bool IsDutyListLine(const QString& line) const;
    void TimeLines(readers::GridImport& io);

    // Day lines.
    void SimulatorChain(readers::GridImport& io);
    void DayLinePositioning(readers::GridImport& io);
    void ParseDayLineTransportItems(readers::GridImport& io);
    void GroundDutyLists(readers::GridImport& io);
    void ParseDayLineFlight(readers::GridImport& io);

    // Item lines.
    void ItemLineCodeBlock(readers::GridImport& io);
    void ItemLinePositioning(readers::GridImport& io);
    void ParseDayCodes(readers::GridImport& io);
    void RefineStandbyRow(readers::GridImport& io, const QString& code);
    void ParseHotelItem(readers::GridImport& io);
    void ParseItemLineFlight(readers::GridImport& io);

    // A hotel item line: "H" and a digit (the hotel key) in columns 1-2.
    static bool IsHotelLine(const QString& line);

    void NewOwnRow(readers::GridImport& io);

    QString ownCode_;
    KisState s_;
    std::optional<readers::CrewLines> crew_;
};

// Whether the line is a day line: columns 4-5 hold a number and columns 1-3
// do not.
bool IsDayItemLine(const QString& line);

// The reader procedure the roster dispatch calls for "KIS".
void ReadKisRoster();

} // namespace quillfare::airlines::kis
