// Condor Berlin roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/cib/modCIB.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::cib::CibReader rules(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(rules);
})
