// An LTU crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/ltu/modLTUhtm.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::ltu::LtuReader rules;
    return readers::RunPortalImport(rules);
})
