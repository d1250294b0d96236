// Augsburg Airways roster text on the weekday-grid frame, as the converter
// leaves it.
#include "airlines/aub/modAUB.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::aub::AubReader rules(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(rules);
})
