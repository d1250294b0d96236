// Luxair roster text on the grid frame, as the converter leaves it.
#include "airlines/lux/modLUX.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::lux::LuxReader rules(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(rules);
})
