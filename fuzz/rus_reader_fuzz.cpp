// Cirrus roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/rus/modRUS.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::rus::RusReader rules(QStringLiteral("ABC"), QStringLiteral("A320"));
    return readers::ReadConvertedRoster(rules);
})
