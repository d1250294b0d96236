// A Niki crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/nly/modNIK.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::nly::NlyReader rules;
    return readers::RunPortalImport(rules);
})
