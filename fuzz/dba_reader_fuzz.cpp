// A Deutsche BA crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/dba/modDBA.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::dba::DbaReader rules;
    return readers::RunPortalImport(rules);
})
