// Germanwings roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/gwi/modGWI.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::gwi::GwiReader rules(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(rules);
})
