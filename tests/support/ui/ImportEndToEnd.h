#pragma once

#include "platform/dialogs/UserInterface.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/kit/QtUserInterface.h"

#include <QDate>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <vector>

namespace quillfare {
class frmMDI;
} // namespace quillfare

namespace quillfare::test {

// The scripted answers; the progress calls go to the real progress window as
// well, so that a test sees the window the user would see.
class ScriptWithProgressWindow final : public UserInterface {
public:
    explicit ScriptWithProgressWindow(ScriptedUserInterface& script);
    ~ScriptWithProgressWindow() override;

    int MsgBox(const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title, const QString& defaultText) override;
    int showForm(const QString& name, bool modal) override;
    void hideForm(const QString& name) override;
    void progressShow(const QString& code) override;
    void progressSetMaximum(int maximum) override;
    void progressSetValue(int value) override;
    void progressSetText(const QString& text) override;
    void progressHide() override;

private:
    ScriptedUserInterface& script_;
    QtUserInterface real_;
};

// An import as the user runs it: the program wired and started as main()
// runs it for a returning user of one airline, the main window's roster
// button, the real roster picker on the roster folder, the dispatch, the real
// in-process conversion of a real PDF, the airline's reader and calendar export, and the
// calendar file. Only the answers are scripted.
class ImportEndToEnd : public ::testing::Test {
protected:
    struct Roster {
        QString airline;  // the setting Combo1, "TYR"
        QString crewCode; // txttlc
        QDate today;
        QString fileName; // in the roster folder
        QString text;     // one PDF line per line (code page 1252)
        bool monospaced = false; // drawn in Courier, read column for column; else Helvetica
    };

    // Starts the program with the roster in the roster folder.
    void startWith(const Roster& roster);
    void TearDown() override;

    // One import from the roster button: the picker, the converter notice,
    // `question` answered "Ja", the closing message; then checks that nothing
    // of the import is left over.
    void importFromRosterButton(const QString& question, const QString& closing);

    // Every appointment of the calendar file as a readable line
    // (support/AppointmentLine.h), in the order of their starts.
    std::vector<QString> calendarLines() const;

    // The forms the import showed by name must all be ones the program can show.
    void expectEveryNamedFormRegistered() const;

    TestEnvironment env;
    ScriptedUserInterface script;
    ScriptWithProgressWindow ui{script};
    frmMDI* mainWindow = nullptr;
    QString rosterFile;
};

} // namespace quillfare::test

#define EXPECT_LINES(actual, expected)                                                                  \
    EXPECT_EQ(actual, expected) << "got:\n" << QStringList(actual.begin(), actual.end()).join(QLatin1Char('\n')).toStdString()
