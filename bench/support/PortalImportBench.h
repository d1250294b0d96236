#pragma once

#include "calendar/CalendarExport.h"

#include <QByteArray>
#include <QString>

#include <benchmark/benchmark.h>

// The whole import of one month's crew-portal page, from the page in the
// program folder to the calendar file: the airline's reader (the page read
// once, walked once per day), table Dienstplan, its passes, and its calendar
// export replacing the month of the previous import. Its floor is the export
// alone of the same rows into the same calendar; the import should cost at
// most twice that.
namespace quillfare::bench {

struct PortalImport {
    const char* name; // "AirBerlin": BM_AirBerlinExportAlone, BM_AirBerlinImport
    QString airline;  // the user's airline setting
    // The month's page, and the calendar items one import of it writes.
    QByteArray (*page)(int& items);
    void (*read)();                        // the reader procedure, ending in the export
    calendar::ExportOutcome (*exportOnly)(); // the export alone
};

// Registers BM_<name>ExportAlone and BM_<name>Import, with their mean times;
// the import's counter "x_export" is its time over the export's (when both
// ran in the same run, the export first).
void RegisterPortalImportBenchmarks(const PortalImport& import);

} // namespace quillfare::bench
