#pragma once

#include <QByteArray>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <functional>
#include <map>

// What every fuzz target stands on: one private world per process, made by
// LLVMFuzzerInitialize, laid out as the tests lay out theirs (a program folder
// as QUILLFARE_HOME, the settings and data folders, a roster folder). The
// zone, "today" and the short date form are pinned so that an input found by
// one run does the same in the next, and the program's log is off: a fuzz run
// feeds garbage on purpose, and every step skipped would write a line.
namespace quillfare::fuzz {

struct World {
    QString root;
    QString programFolder;
    QString configFolder; // XDG_CONFIG_HOME: the registry file
    QString dataFolder;   // XDG_DATA_HOME
    QString rosterFolder;

    QString programFile(const QString& name) const;
};

// Makes the world once per process; `withDatabase` installs the build's empty
// Roster.mdb with table Dienstplan, as the program leaves it after its start.
// The world is in memory (/dev/shm) where the machine has it, so that the
// files and the database a target writes cost no disk.
const World& MakeWorld(bool withDatabase);

// A property every input must keep. When it does not, the input is reported
// the way libFuzzer reports a crash (and kept as one), with `what` on stderr.
void Require(bool holds, const char* what);

// Every file below `folder`: its path relative to it -> its bytes; files for
// which `skip` holds (given the relative path) are left out unread.
using FileTree = std::map<QString, QByteArray>;
FileTree Snapshot(const QString& folder, const std::function<bool(const QString&)>& skip = {});

void WriteFile(const QString& path, const QByteArray& bytes);
// The file's bytes; empty when it cannot be read.
QByteArray ReadFile(const QString& path);
// Empties a folder, keeping the folder itself.
void EmptyFolder(const QString& folder);

} // namespace quillfare::fuzz

// A fuzz target's entry points: the world is made once, then
// `test(const World&, const QByteArray& input)` runs for every input.
#define QUILLFARE_FUZZ_TARGET(withDatabase, test)                                                       \
    extern "C" int LLVMFuzzerInitialize(int*, char***)                                                  \
    {                                                                                                   \
        quillfare::fuzz::MakeWorld(withDatabase);                                                       \
        return 0;                                                                                       \
    }                                                                                                   \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)                   \
    {                                                                                                   \
        test(quillfare::fuzz::MakeWorld(withDatabase),                                                  \
             QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));                         \
        return 0;                                                                                       \
    }
