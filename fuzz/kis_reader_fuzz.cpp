// Contact Air roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/kis/modKIS.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::kis::KisReader rules(QStringLiteral("ABC"));
    return readers::ReadConvertedRoster(rules);
})
