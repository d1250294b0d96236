#pragma once

#include "platform/files/ProgramFolder.h"
#include "readers/common/GridReader.h"
#include "support/FuzzWorld.h"

#include <QLatin1String>

#include <functional>

// The fuzz target of a roster reader: the input is the reader's work file,
// put into the private program folder as the import step would leave it, and
// the reader's import runs on it, into the world's Roster.mdb. A new reader
// joins with one file, fuzz/<name>_fuzz.cpp, and a seed folder
// fuzz/corpus/<name>/ made from its fixtures:
//
//   #include "airlines/xyz/modXYZ.h"
//   #include "support/ReaderFuzz.h"
//
//   QUILLFARE_READER_FUZZ_TARGET(files::workfile::Text, [] {
//       airlines::xyz::XyzReader rules(QStringLiteral("ABC"));
//       return readers::ReadConvertedRoster(rules);
//   })
//
// What every input must keep, checked after each import:
// - the import reads the text to its end (outcome Imported), or turns away a
//   roster that names no period or cannot be read as a page (NoPeriod,
//   NoText) with table Dienstplan as it was; the table can be read afterwards;
// - it writes nothing but the database: no other file in the world appears
//   or changes (the work files may go);
// - nothing outlives an import: the same text read again by fresh rules gives
//   the same table, row for row and field for field.
namespace quillfare::fuzz {

using ReaderImport = std::function<readers::ImportOutcome()>;

void FuzzReader(const World& world, const QByteArray& text, QLatin1String workFile, const ReaderImport& import);

} // namespace quillfare::fuzz

#define QUILLFARE_READER_FUZZ_TARGET(workFile, ...)                                                     \
    using namespace quillfare;                                                                          \
    QUILLFARE_FUZZ_TARGET(true, [](const fuzz::World& world, const QByteArray& text) {                   \
        fuzz::FuzzReader(world, text, workFile, __VA_ARGS__);                                           \
    })
