#pragma once

#include "calendar/CalendarExport.h"
#include "settings/SettingsStore.h"

#include <QByteArray>
#include <QString>

// The whole import of one month of a crew-portal airline, from the portal
// page in the program folder to the calendar file: the crew-portal reader
// (the page read once, walked once per day), table Dienstplan, the passes
// after the walk, and the calendar export replacing the month of the
// previous import. Its floor is the export alone of the same rows into the
// same calendar; the import should cost at most twice that.
namespace quillfare::bench {

struct PortalAirline {
    const char* name;             // "AirBerlin": BM_<name>ExportAlone, BM_<name>Import
    QByteArray zone;              // the system zone
    void (*user)(settings::Store&); // the airline's user, the local-time shift off
    QByteArray (*page)(int& items); // the month's page and the items one import writes
    void (*reader)();
    calendar::ExportOutcome (*exportAlone)();
    int questionsPerImport = 1; // questions one import asks, all answered "Yes"
};

// Registers BM_<name>ExportAlone and BM_<name>Import; the import's counter
// "x_export" is its time over the export's (when both ran in the same run,
// the export first).
void RegisterPortalBenchmarks(const PortalAirline& airline);

} // namespace quillfare::bench
