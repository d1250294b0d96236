#pragma once

#include "calendar/CalendarExport.h"

#include <QByteArray>

// The whole import of one month from a saved roster page, from the page in
// the program folder to the calendar file: the airline's reader, table
// Dienstplan, its passes and the calendar export replacing the month of the
// previous import. The yardstick is the export alone of the same rows into
// the same calendar; the import should cost at most twice that.
namespace quillfare::bench {

struct PageImport {
    const char* name;  // "AirBerlin": BM_AirBerlinExportAlone, BM_AirBerlinImport
    QByteArray zone;   // the time zone of the roster
    void (*user)();    // the user's settings (airline, aircraft types, minutes)
    QByteArray (*page)(int& items); // the month's page; `items` the calendar items one import writes
    void (*reader)();  // the reader procedure, ending in the export
    calendar::ExportOutcome (*exportAlone)();
    int questionsPerImport = 1; // questions one import asks, all answered "Yes"
};

// Registers BM_<name>ExportAlone and BM_<name>Import; the import's counter
// "x_export" is its mean time over the export's (when both ran in the same
// run, the export first).
void RegisterPageImportBenchmarks(const PageImport& import);

} // namespace quillfare::bench
