// An Air Berlin crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/ber/modAB.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::ber::BerReader rules;
    return readers::RunPortalImport(rules);
})
