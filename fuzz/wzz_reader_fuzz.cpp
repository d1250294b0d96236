// A Wizz Air crew-portal page on the crew-portal frame, as the browser saves it.
#include "airlines/wzz/modWIZ.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] {
    airlines::wzz::WzzReader rules;
    return readers::RunPortalImport(rules);
})
