#pragma once

#include "calendar/CalendarExport.h"
#include "settings/SettingsStore.h"

#include <QByteArray>
#include <QString>

#include <functional>

// The whole import of one month from a crew-portal page, as the roster
// dispatch leaves it for the reader ("Dienstplan.htm" in the program folder),
// to the calendar file: the airline's reader (the page read once, walked once
// per day), table Dienstplan, its passes and its calendar export replacing the
// month of the previous import. The yardstick is the export alone of the
// same rows into the same calendar; the import should cost at most twice it.
namespace quillfare::bench {

struct PortalBench {
    const char* name;        // BM_<name>ExportAlone, BM_<name>Import
    QString airline;         // the airline setting
    const char* timeZone;
    // The month's page, and the calendar items one import writes.
    std::function<QByteArray(int& items)> page;
    // The user's settings besides the airline, the local-time shift off.
    std::function<void(settings::Store&)> setup;
    void (*reader)();
    calendar::ExportOutcome (*exporter)();
};

// Registers BM_<name>ExportAlone and BM_<name>Import with their mean times;
// the import's counter "x_export" is its time over the export's (when both
// ran in the same run, the export first).
void RegisterPortalImportBenchmarks(const PortalBench& bench);

} // namespace quillfare::bench
