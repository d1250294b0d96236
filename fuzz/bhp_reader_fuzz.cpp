// A BelAir crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/bhp/modBEL.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::bhp::BhpReader rules;
    return readers::RunPortalImport(rules);
})
