// A Germania crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/gmi/modGEXX.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::gmi::GmiReader rules;
    return readers::RunPortalImport(rules);
})
