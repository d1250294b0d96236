#pragma once

#include "platform/basic/Date.h"
#include "platform/basic/Variant.h"
#include "readers/common/ReaderSteps.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <optional>
#include <vector>

// The passes that complete table Dienstplan after a reader has read the
// roster: flights the roster gave no aircraft type get the user's first one,
// and each roster day with duties gets its duty-period row (or its check-in
// and check-out rows), with the day's crew copied into its duty rows first.
// The user's settings go into the statements as bound values: a quote in an
// aircraft type is a character like any other.
namespace quillfare::readers {

// Sets the Typeac of every row without one whose carrier is one of
// `carriers` to `type` (aircraft type 1, also when it is empty). Returns the
// rows changed.
long FillDefaultAircraftType(db::Connection& connection, const QString& type, const QStringList& carriers);

// Besides the user's aircraft types and the codes ending in "SIM", what makes
// a row a duty row: its Typeac is one of `codes`, or it is a typed row of one
// of `carriers`.
struct DutyKinds {
    QStringList codes{QStringLiteral("DH"), QStringLiteral("DB"), QStringLiteral("TX"), QStringLiteral("IT")};
    QStringList carriers{QStringLiteral("X3")};
    // One of the user's aircraft types (1 to 6) that makes no duty row; 0: none.
    int skippedAircraftType = 0;
    // Codes that begin with one of these letters (constants of the reader,
    // never outside text), except the codes of `notCodes`.
    QStringList prefixes{};
    QStringList notCodes{};
    // Only rows with a station of arrival (a Dest that is not empty) count.
    bool needsDest = false;
    // An empty aircraft-type setting selects nothing (else it would select
    // every row with an empty code).
    bool skipEmptyTypes = false;
};

// The duty rows of a day: rows of that Datum with a Typeac that is one of the
// user's aircraft types 1 to `aircraftTypes` (compared without regard to
// case), or ends in "SIM", or is of `kinds`; ordered by Off, earliest first
// unless `latestFirst`.
struct DutyRows {
    QString sql;
    std::vector<basic::Variant> values;
};
DutyRows DutyRowsOf(basic::Date day, int aircraftTypes = 4, bool latestFirst = false, const DutyKinds& kinds = {});

// Copies the Crew of the day's first row that has one into at most `limit`
// of the day's duty rows, in the order of `duties`. Nothing happens when no
// row of the day has a crew. Returns the rows changed.
int CopyDayCrewToDuties(ReaderRows& io, basic::Date day, const DutyRows& duties,
                        int limit = std::numeric_limits<int>::max());

// The codes that take the flight-transport pair: "IT", "BUS", "TX", "DB".
const QStringList& FlightTransportCodes();

// The check-in and check-out minutes of a duty row's kind (its Typeac,
// compared exactly): "DH" the taxi/train pair, one of `transportCodes` the
// flight-transport pair, "SIM" the simulator pair, any other the airline
// pair. Nothing when the setting is no number.
std::optional<int> CheckInMinutes(const QString& typeac, const QStringList& transportCodes = FlightTransportCodes());
std::optional<int> CheckOutMinutes(const QString& typeac, const QStringList& transportCodes = FlightTransportCodes());

// What an airline's duty-period pass writes.
struct DutyPeriodForm {
    // The duty-period row's code ("FDZ"); empty: none is written.
    QString code = QStringLiteral("FDZ");
    // Check-in and check-out rows, each lying at its instant; empty: none.
    QString checkInCode;
    QString checkOutCode;
    // How many of the user's aircraft types select duty rows, and what else does.
    int aircraftTypes = 4;
    DutyKinds kinds;
    // The codes that take the flight-transport pair.
    QStringList transportPairCodes = FlightTransportCodes();
    // Every kind of duty takes the airline's check-in and check-out minutes,
    // not the pair of its kind.
    bool airlineMinutesForEveryKind = false;
    // Not empty: these kinds (compared exactly) take the taxi/train pair and
    // every other kind, simulator rows included, the airline pair, in place
    // of the pair each kind has of its own.
    QStringList taxiTrainKinds;
    // The duty starts at the earliest duty row that has an Off and ends at
    // the latest that has an On; a day whose duty rows have neither gets no
    // rows. Otherwise the first and the last duty row decide, with or
    // without times.
    bool timedRowsOnly = false;
    // When set, the duty-period row lies at check-in for this many minutes
    // (its Dep still holds the whole duty's length) instead of spanning the
    // duty.
    std::optional<int> rowMinutes{};
    // Where the duty starts: the first duty row's first off-block time
    // (offbl; its Off when it has none), or its Off less the check-in
    // minutes. A check-in before midnight lies on the evening before: the
    // stored time carries its day offset of minus one day.
    enum class Start { Offbl, OffLessCheckIn };
    Start start = Start::Offbl;
    // The unit after the duration in Dep (" Std.", " hrs.").
    QString unit = QStringLiteral(" Std.");
    // The day's crew is copied into its duty rows first (at most
    // `crewCopyLimit` of them, latest first when `crewCopyLatestFirst`).
    bool copyDayCrew = true;
    int crewCopyLimit = std::numeric_limits<int>::max();
    bool crewCopyLatestFirst = false;
    // A hotel-night row of this code (empty: none) after the duty period when
    // the day's last duty row ends at a station other than the home base
    // (txtbase, compared exactly): that station in Dep, 00:00 to 00:00. A last
    // row without a Dest gives none.
    QString stayCode;
};

// The duty period `code` of the airlines whose transport legs ("DH", "IT",
// "BUS", "TX", "DB", "SIX") take the taxi/train minutes and every other duty,
// simulators included, the airline's: the duty rows are the user's aircraft
// types 1 to 4, "DH", "DB", "TX", "IT", "SIX" and the codes ending in "SIM";
// it starts at the first Off less the check-in minutes; no crew is copied.
DutyPeriodForm TaxiTrainDutyPeriodForm(const QString& code);

// For every calendar day from the first to the last Datum of the table with
// duty rows: the crew copy, then the rows of `form`. The duty ends at the
// last duty row's end (its On, the next day when that lies before its Off)
// plus the check-out minutes of its kind; an end after midnight of the
// roster day lies on the next day: the stored time carries its day, as a
// check-in before midnight carries minus one. A last row without On leaves
// the end empty. The duration is the end less the start, "hh:mm" and the
// unit (the unit alone when either end is missing).
void AddDutyPeriodRows(ReaderRows& io, const DutyPeriodForm& form);

// A check-out that the roster prints as a time of `day`, on that day's time
// line: a time earlier than the start of the day's first duty in the table
// (the earliest Off of its rows whose two times differ) lies after midnight
// and carries one day. Without such a row the time stays as it is.
basic::Date CheckOutOfDay(db::Connection& connection, basic::Date day, basic::Date time);

} // namespace quillfare::readers
