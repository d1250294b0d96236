// A Gulf Air crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/gfa/modGFA.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::gfa::GfaReader rules;
    return readers::RunPortalImport(rules);
})
