// An Etihad crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/etd/modETD.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::etd::EtdReader rules;
    return readers::RunPortalImport(rules);
})
