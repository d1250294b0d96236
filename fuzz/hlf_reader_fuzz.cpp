// A Hapag-Lloyd Flug roster page of HTML tables, as the browser saves it.
#include "airlines/hlf/modHLF.h"
#include "support/ReaderFuzz.h"

QUILLFARE_READER_FUZZ_TARGET(files::workfile::Html, [] { return airlines::hlf::ImportHlfPage(); })
