// Tyrolean roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/tyr/modTYR.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::tyr::TyrReader rules(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(rules);
})
