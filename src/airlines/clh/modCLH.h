#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/CrewLines.h"
#include "readers/common/GridReader.h"
#include "readers/common/MonthWalk.h"

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace quillfare::settings {
struct Store;
}

// The Lufthansa CityLine roster reader: the weekday-grid frame with
// CityLine's own codes. Every duty-part line reaches the item steps without
// its blanks, so items are cut at fixed columns of that text or anchored at a
// word found in it.
namespace quillfare::airlines::clh {

// Which walk of day numbers has wrapped into the period's end month: the
// day headers ("1") or the dated day lines and the legend's day lines ("2").
enum class ClhMonthState { Start = 0, HeadersWrapped = 1, ListWrapped = 2 };

// The settings the steps read, taken once per import.
struct ClhSettings {
    QString ownCode;                // txttlc
    QString homeBase;               // txtbase, exactly as entered
    std::array<QString, 6> types{}; // aircraft types Text18, Text19, Text20, Text25, Text28, Text2

    static ClhSettings From(const settings::Store& setup);
};

// The reader's state for one import; every value starts afresh.
struct ClhState {
    readers::grid::RosterPeriod Period;
    bool PeriodSeen = false;
    bool SecondPeriodSeen = false;
    std::optional<basic::Date> CurrentRosterDate; // nothing until a Period or date line
    ClhMonthState MonthState = ClhMonthState::Start;
    bool DateHeaderSeen = false;  // a "date H" line dates the list below it
    bool AwaitingOnTime = false;  // between the two time lines of a duty list
    bool RowAdded = false;        // there is a current row to complete
    basic::Variant OwnCrewCode;   // Null until a "CREW" line
    bool InLegendPart = false;
    bool LegendDays = false;      // after "Block time" or "Flight time"
    std::optional<basic::Date> LastLegendDay;
    QString EventText;
};

// Where a flight's or simulator's aircraft type stands in a line: the first
// of the type settings (in slot order) found in it, ignoring letter case.
struct TypeSlot {
    int column = 0;  // from 1
    QString printed; // the type as the line prints it
};
std::optional<TypeSlot> FindTypeSlot(const QString& line, const std::array<QString, 6>& types);

// A timed line read at fixed columns of its blank-free text: the code at
// column 1 and the columns of its fields.
struct FixedLine {
    QString code;
    QString typeac;   // empty: the code as printed
    int dep = 0;      // column of Dep (3 characters); 0: the empty text
    int dest = 0;     // column of Dest; 0: the empty text; -1: not written
    int off = 0;      // column of the start hhmm
    int on = 0;       // column of the end hhmm; 0: the same instant as the start
    bool crew = false; // Crew = the user's code once the CREW line was read
    // A check-out: printed as a time of its day, it lies after midnight when
    // it reads earlier than the day's first duty.
    bool checkOut = false;
};

// The code lines that print a station and two times right after a code of
// length n ("S1FRA06001800").
std::vector<FixedLine> TimedCodeLines(const QStringList& codes, int n, const QString& typeac = {});

// The CityLine rules for one import.
class ClhReader final : public readers::GridRules {
public:
    explicit ClhReader(ClhSettings settings);

    QString AirlineCode() const override { return QStringLiteral("CLH"); }
    std::vector<readers::LineStep> Steps(readers::GridImport& io) override;

    const ClhState& state() const { return s_; }

    // The date of day number `d`: in the start month while it does not fall
    // below `reference`'s day and its walk has not wrapped (`wrapped`), else in
    // the end month, which then holds for the walk.
    basic::Date DayDateRule(int d, basic::Date reference, ClhMonthState wrapped);

private:
    // Period, day headers, duty list, time lines, "date H", dated lines.
    void PeriodLine(readers::GridImport& io);
    bool IsDayHeader(const QString& line) const;
    void DayHeader(readers::GridImport& io);
    void DutyListLine(readers::GridImport& io);
    void TimeLine(readers::GridImport& io);
    void DateHLine();
    bool IsDatedDayLine(const QString& line) const;
    void DatedDayLine(const QString& line);
    static void StripRosterLine(QString& line);

    // Items of the blank-free text.
    void NewItemRow(readers::GridImport& io);
    void DhLine(readers::GridImport& io);
    void CarLine(readers::GridImport& io);
    void FlightLine(readers::GridImport& io);
    void CodeListLine(readers::GridImport& io);
    void GoSimLine(readers::GridImport& io);
    void FixedLineRow(readers::GridImport& io, const FixedLine& form);
    void DayCodeLine(readers::GridImport& io);
    void HotelLine(readers::GridImport& io);

    // The legend.
    void TotalsLine();
    void LegendDayLine(const QString& line);
    void WriteEventCrew(readers::GridImport& io, const QString& crew);

    ClhSettings settings_;
    ClhState s_;
    std::optional<readers::CrewLines> crew_;
};

// The reader procedure the roster dispatch calls for "CLH": reads the work
// file and, once the table holds the roster, starts the calendar export.
void ReadClhRoster();

} // namespace quillfare::airlines::clh
