// Ryanair roster text on the weekday-grid frame, as the converter leaves it.
#include "airlines/ryr/modRYN.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
    airlines::ryr::RyrReader rules;
    return readers::ReadConvertedRoster(rules);
})
