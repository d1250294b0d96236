#pragma once

#include "platform/basic/Date.h"
#include "readers/common/PortalReader.h"
#include "readers/common/PortalSchedule.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

// The cell rules the crew-portal grids share. Reading down one day's column,
// the cells of successive grid rows make up that day's items: a carrier cell,
// a flight number, the departure station, the off-block time, the
// destination, the on-block time and an aircraft-type cell make one flight; a
// departure marked "*" makes a positioning leg "DH"; transport cells open rows
// of their own; code cells add duty and day rows, some of which take their
// start and end from the next two time cells. The airlines differ in their
// values (carriers, codes, types), which they give as data.
//
// Every step here acts on a cell of the day being parsed (the frame runs the
// steps on no other); comparisons of cell text are exact.
namespace quillfare::readers {

// What the cells of one import pass on to each other. Most of it lives for
// the whole import; the walk part starts afresh with every day's walk.
struct LegState {
    QString PendingCarrier;        // the carrier the next flight number takes
    bool LegOpen = false;          // a flight-number cell has opened a row
    bool LegClosed = false;        // the open leg has its on-block time; the next cell closes it
    bool DepTaken = false;         // the open row has its Dep: the next station is its Dest
    bool DestTaken = false;        // the open row waits for its on-block time
    bool StarredDeparture = false; // the departure was marked "*": the row becomes "DH"
    bool TimedDutyOpen = false;    // a duty row waits for its start time
    bool DutyEndPending = false;   // ... then for its end time
    bool SimRowOpen = false;       // a "SIM" row waits for its start time
    bool SimEndPending = false;    // ... then for its end time
    int DutyStartAt = 1;           // the duty's start is its n-th time ...
    int DutyTimes = 0;             // ... of which these have come
    int DutyHours = 0;             // the duty ends this many hours after its start (0: at its end time)
    bool DutyEndOptional = false;  // the duty has its two times already; a further time moves its start on
    int SimTimes = 0;              // times the open "SIM" row has met since its code
    bool LateDestination = false;  // a type cell closed the leg before its destination came
    bool TrainingOpen = false;     // a training row waits for its three times
    int TrainingTimes = 0;         // ... of which these have come
    std::optional<basic::Date> TrainingFirst, TrainingSecond;
    bool LpcOpen = false;          // an "LPC" row takes start times like an open leg
    // The row being written is a leg a flight number, transport or
    // positioning cell started; an aircraft cell may type it. A code row or
    // a leg completed as "DH" is none.
    bool LegRowCurrent = false;

    // The walk part.
    bool TransportRowOpen = false;  // a transport row is being filled
    bool PositioningClosed = false; // a positioning leg has just been completed
    int LegTimeCount = 0;           // off-block times since the last flight number
    bool CheckInWritten = false;    // the day's check-in row is written (LegForm::CheckIn::FirstOfDay)
    QString SavedNo;                // the day's last flight number, for a row that replaces its row
    std::optional<basic::Date> FirstStart; // the leg's first start time (LegForm::CheckIn::PerLeg)
    std::optional<qint64> LastTime; // the time of day (seconds) of the walk's last time cell
    bool AfterMidnight = false;     // a time cell of the walk came earlier than the one before it

    void StartWalk();
    // A row still waiting for its times stops waiting when the day's walk
    // ends: the next day's cells keep their own times and flight numbers.
    // With `keepDutyWaits`, a duty or simulator row waiting for its times
    // waits on into the next day's column.
    void EndWalk(bool keepDutyWaits = false);
    // A cell starts a row, a leg's or another: it ends a duty's wait for a
    // time that would move its start on (the two times it has stand).
    void RowStarted(bool leg);
    // Notes a time cell the leg machine takes; the walk's times run in the
    // order of the day, so one earlier than the time before it lies past
    // midnight, and so does every later one of the walk.
    void NoteTime(const std::optional<basic::Date>& t);
};

// An aircraft hint: a line holding `marker` whose cell reads `code` from
// its 2nd character on (any, when `code` is empty) gives the current row `type`.
struct TypeHint {
    QString marker;
    QString code;
    QString type;
};

// An airline's values for the carrier, transport and leg cells.
struct LegForm {
    // Cells whose whole text is one of these name the next flight's carrier.
    QStringList carriers;
    // Cells beginning with one of these open a transport row; the clearing
    // ones also end the leg being read.
    QStringList transports;
    QStringList clearingTransports;
    // A cell of one of these carriers followed by a digit opens a positioning
    // row numbered by the cell.
    QStringList positioningCarriers;
    // A flight number beginning with this carrier gives the number without it
    // and the carrier at the leg's close.
    QString numberCarrier;
    // The carrier of a flight without a carrier cell: this code, or the
    // configured airline's two-letter code (CarrierCode) at the moment of use.
    QString defaultCarrier;
    bool carrierCodeIsDefault = false;
    // The closing cell's type when it is no "(3" cell and aircraft type 1
    // does not begin with "A"; empty: aircraft type 1 in any case.
    QString fallbackType;
    // Where the airline prints no aircraft of the user's: the type a leg
    // takes at its on-block time, and the closing cell's type in place of the
    // user's types. Empty: none, and the rule above.
    QString arrivalType;
    QString closingType;
    // Where the closing cell alone names the type: the type it gives, or
    // nothing to leave Typeac as it is. Set, it replaces both rules above.
    std::function<std::optional<QString>(const portal::Cell& closingCell)> closingTypeOf;
    // The flight number's row takes the default carrier at once when no
    // carrier cell came before it; false: only the leg's close does.
    bool defaultCarrierAtNumber = true;
    // A cell with three digits from its third character (after a two-letter
    // prefix) is a flight number too.
    bool numbersAfterPrefix = true;
    // With this airline configured (AirlineCode), a leg takes aircraft type
    // 1 at its on-block time; empty: never. `arrivalType` goes first.
    QString arrivalUserTypeAirline;
    // A leg's first off-block time is kept in offbl for a duty period that
    // starts there; an airline without such a period keeps none.
    bool keepsFirstOffBlock = true;
    std::vector<TypeHint> hints;

    // Which start time is a check-in of its own.
    enum class CheckIn {
        None,       // every start time is the Off; the leg's first is kept in offbl too (keepsFirstOffBlock)
        PerLeg,     // a second start time before the leg's destination makes the first a "CheckIn" row
        FirstOfDay, // the day's first start time after a flight number (not "CAR") is a "CheckIn" row
        // the walk's first start time, whatever row it starts, is a "CheckIn"
        // row, and the row that goes on after it starts at that time too
        FirstOfWalk,
    };
    CheckIn checkIn = CheckIn::None;
    // A flight number may begin with "+", and every "+" of it is dropped.
    bool plusNumbers = false;
    // Four-character cells beginning "T" that are a code, not a flight number.
    QStringList shortNumberCodes{QStringLiteral("TOFF")};
    // Three-letter cells that are never a station.
    QStringList notStations;
    // The arrival time stores aircraft type 1 and the default carrier; the
    // closing cell replaces them, and a leg that no cell closes keeps them.
    bool arrivalStoresType = false;
    // A flight number begins with a digit and has no ":" as its second or
    // third character (or is a "CAR" or short "T" cell): a positioning cell
    // such as "SK123" opens no flight as well.
    bool digitFirstNumbers = false;
    // The positioning cell's text is its row's No.
    bool positioningNumbers = true;
    // The type cell "(nnn" closes the open flight, not the next cell after
    // its arrival: Typeac "A" for a type beginning "3", else "B", and the
    // three characters; Al the carrier cell's, else `typeCellCarrier`. A
    // flight still waiting for its destination takes it and its arrival from
    // the station and time cells after the type cell.
    bool typeCellCloses = false;
    QString typeCellCarrier;
    // A "SIM" row passes over its first n times; they are counted from its code.
    int simSkippedTimes = 0;
    // A duty or simulator code whose times have not come when its day's walk
    // ends takes them from the next day's column; false: it stops waiting.
    bool dutyWaitsOverDays = false;
};

// The carrier and transport cells.
std::vector<LineStep> CarrierAndTransportSteps(PortalImport& io, LegState& s, const LegForm& form);

// The leg machine, its six tests in order: flight number, starred departure,
// station, time (a time that completes a leg ends the line's tests), closing
// cell, aircraft hints. A new flight number or a timed code ends a wait for
// an arrival time left by an earlier row. A leg that starts once the walk's
// times have passed midnight starts on the next day: its Off (and offbl)
// carries the day. An aircraft hint types only a leg's row, never a code row
// or a leg completed as a positioning leg ("DH").
std::vector<LineStep> LegSteps(PortalImport& io, LegState& s, const LegForm& form);

// How a code cell is recognised.
enum class CodeText {
    Prefix,        // the cell text begins with the code
    WholeAfterTag, // the cell text is the code, right after the tag's ">"
    Equals,        // the cell text (up to "</DIV") equals the code
};

// What a code cell adds: one row of the day with Typeac the code, unless
// the shape says otherwise.
enum class CodeShape {
    Untimed,   // A: stored without times
    NoStation, // B: stored without times, Dep and Dest the empty text
    AllDay,    // C: stored 00:00 to 00:00
    Stay,      // D: "Stay", Dep the code, 00:00 to 00:00; only while no leg is open
    SimRow,    // E: "SIM", stored; the next two times, then the simulator station
    SimDuty,   // F: "SIM" at the simulator station, the code in Al; waits for two times
    Timed,     // G: waits for two times
    // "SIM", the code in Al; waits for three times: the session is the pair
    // of them at least three hours apart (the first pair first), else it
    // starts at the second; then the simulator station
    Training,
    Lpc,       // "SIM" without Al; its times are start times, as an open leg's
};

struct CodeRule {
    QStringList codes;
    CodeShape shape = CodeShape::Untimed;
    CodeText text = CodeText::Prefix;
    bool blankStations = false;  // AllDay: Dep and Dest the empty text
    bool clearsDepTaken = false; // the next station is a departure again
    // SimDuty, Timed: the start is the n-th time after the code, the end the
    // time after it; a duty printed with no time after its start runs from
    // the time before it to its start.
    int startAt = 1;
    bool endsLeg = false;        // the leg being read is left open no longer
    bool endsLine = false;       // no later step sees the cell
    QString writes{};            // the Typeac written in place of the code (Training: the Al)
    int durationHours = 0;       // Timed: the end lies this many hours after the start, whatever is printed
    QString unlessFollowedBy{};  // Prefix: the code does not hold when the cell goes on with this
};

// The code cells, one step per rule, in order; each stands alone.
std::vector<LineStep> CodeSteps(PortalImport& io, LegState& s, const std::vector<CodeRule>& rules);

// A day parser of the shared rules: the carrier and transport cells, the leg
// machine, then the code cells.
std::vector<LineStep> PortalCellSteps(PortalImport& io, LegState& s, const LegForm& form,
                                      const std::vector<CodeRule>& codes);

// Rules of a schedule page whose day walk is these cells in this order:
// carrier and transport cells, the leg machine, the code cells, with the
// airline's values; the leg state lives as long as the import. The airline
// adds its passes after the walk. The period header stands at one of
// `headerTops`.
class CellWalkRules : public ScheduleRules {
public:
    CellWalkRules(MonthNames months, const LegForm& legs, const std::vector<CodeRule>& codes,
                  QStringList headerTops = HeaderTops())
        : ScheduleRules(std::move(months), std::move(headerTops)), legForm_(legs), codes_(codes)
    {
    }

    // The aircraft hints' markers make cell lines too.
    WalkForm Walk() const override;
    std::vector<LineStep> CellSteps(PortalImport& io) override;
    void BeforeDay(PortalImport& io) override;
    void AfterWalk(PortalImport& io) override;

    const LegState& legs() const { return legs_; }

private:
    const LegForm& legForm_;
    const std::vector<CodeRule>& codes_;
    LegState legs_;
};

} // namespace quillfare::readers
