// LTU's printout text on the weekday-grid frame, as the converter leaves it.
#include "airlines/ltu/modLTU.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::ltu::LtuPdfReader rules(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(rules);
})
