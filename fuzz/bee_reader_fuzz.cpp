// A flybe crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/bee/modBEE.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::bee::BeeReader rules;
    return readers::RunPortalImport(rules);
})
