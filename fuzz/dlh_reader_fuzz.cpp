// Lufthansa-group roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/dlh/modDLH.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::dlh::DlhReader rules(QStringLiteral("DLH"));
    return readers::ReadConvertedRoster(rules);
})
