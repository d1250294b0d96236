// A European Air Transport crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/bcs/modBCS.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::bcs::BcsReader rules;
    return readers::RunPortalImport(rules);
})
