#pragma once

#include "calendar/CalendarExport.h"

#include <QByteArray>

// The whole import of one month from a saved roster page, from the page in
// the program folder to the calendar file: the airline's reader, table
// Dienstplan, its passes and the calendar export replacing the month of the
// previous import. Its floor is reading the page's text, as a PDF import's is
// the conversion; a second yardstick is the export alone of the same rows
// into the same calendar.
namespace quillfare::bench {

struct PageImport {
    const char* name;  // "AirBerlin": BM_AirBerlinPageTextAlone, BM_AirBerlinExportAlone, BM_AirBerlinImport
    QByteArray zone;   // the time zone of the roster
    void (*user)();    // the user's settings (airline, aircraft types, minutes)
    QByteArray (*page)(int& items); // the month's page; `items` the calendar items one import writes
    void (*reader)();  // the reader procedure, ending in the export
    calendar::ExportOutcome (*exportAlone)();
    int questionsPerImport = 1; // questions one import asks, all answered "Yes"
};

// Registers BM_<name>PageTextAlone, BM_<name>ExportAlone and BM_<name>Import.
// The import's counter "x_conversion" is its mean time over that of reading
// the page's text, "x_export" over the export's (each when it ran before the
// import in the same run).
void RegisterPageImportBenchmarks(const PageImport& import);

} // namespace quillfare::bench
