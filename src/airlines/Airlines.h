#pragma once

#include "calendar/ExportProfile.h"

#include <QString>

#include <functional>
#include <optional>
#include <vector>

// The airlines whose rosters the program reads, one row per airline code: the
// procedure that reads the roster (and ends in the calendar export) and the
// profile that export runs. The rows are written once, in Airlines.cpp; an
// airline added to the program adds its row there (see README.md).
//
// The airline table (shared/AirlineTable.h) names each code's procedures as
// well; a test keeps the two in step, so a code can never name a procedure
// that no row provides.
namespace quillfare::airlines {

using ReaderProcedure = void (*)();
using ExportProfileOf = const calendar::ExportProfile& (*)();

struct AirlineContract {
    QString code;
    QString readerName;                // "ReadTyrRoster"
    ReaderProcedure reader = nullptr;  // reads the work file, then runs the export
    QString exportName;                // "kalenderTYR"
    ExportProfileOf profile = nullptr; // what the calendar export runs
};

// Every row.
const std::vector<AirlineContract>& Contracts();

// The row of `code`, compared exactly; nullptr for a code without one.
const AirlineContract* ContractFor(const QString& code);

using Procedure = std::function<void()>;

// Readers that no airline code maps to, found by their name alone: the roster
// dispatch never starts them (the LTU printout's reader, while "LTU" stays on
// the crew-portal page). Each ends in its airline's export like the others.
struct NamedReader {
    QString name; // "ReadLtuPdfRoster"
    ReaderProcedure reader = nullptr;
};

const std::vector<NamedReader>& NamedReaders();

// The reader named `name`, compared exactly; empty for a name without one.
Procedure ReaderNamed(const QString& name);

// The reader of `code`; empty for a code without one.
Procedure ReaderFor(const QString& code);

// The calendar export of `code` on its own: the profile run on the program
// folder's Roster.mdb; empty for a code without one.
Procedure ExportFor(const QString& code);

// While it lives, `procedure` runs in place of the reader of `code`, whether
// or not the code has one: for tests that drive the roster dispatch without
// reading a roster. Stand-ins nest: the one before comes back when it goes.
class ReaderStandIn {
public:
    ReaderStandIn(QString code, Procedure procedure);
    ~ReaderStandIn();
    ReaderStandIn(const ReaderStandIn&) = delete;
    ReaderStandIn& operator=(const ReaderStandIn&) = delete;

private:
    QString code_;
    std::optional<Procedure> previous_;
};

} // namespace quillfare::airlines
