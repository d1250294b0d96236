// An easyJet crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/ezy/modEZY.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::ezy::EzyReader rules;
    return readers::RunPortalImport(rules);
})
