// Eurowings roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/ewg/modEWG.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::ewg::EwgReader rules(QStringLiteral("ABC"), QStringLiteral("A320"));
    return readers::ReadConvertedRoster(rules);
})
