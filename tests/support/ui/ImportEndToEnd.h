#pragma once

#include "support/ui/ProgramWorld.h"

#include <QDate>
#include <QString>

#include <utility>
#include <vector>

namespace quillfare::test {

// An import as the user runs it: the program wired and started as main()
// runs it for a returning user of one airline, the main window's roster
// button, the real roster picker on the roster folder, the dispatch, the
// in-process conversion of a real PDF, the airline's reader and calendar
// export, and the calendar file. Only the answers are scripted.
class ImportEndToEnd : public ProgramWorld {
protected:
    struct Roster {
        QString airline;  // the setting Combo1, "TYR"
        QString crewCode; // txttlc
        QDate today;
        QString fileName; // in the roster folder
        QString text;     // one PDF line per line (code page 1252)
        bool monospaced = false; // drawn in Courier, read column for column; else Helvetica
        // Further settings the reader needs, by their stored names ("txtac1.Text").
        std::vector<std::pair<const char*, QString>> settings{};
    };

    // Starts the program with the roster in the roster folder.
    void startWith(const Roster& roster);

    // One import from the roster button: the picker, the converter notice,
    // `question` answered "Ja", the closing message; then checks that nothing
    // of the import is left over.
    void importFromRosterButton(const QString& question, const QString& closing);

    QString rosterFile;
};

} // namespace quillfare::test

