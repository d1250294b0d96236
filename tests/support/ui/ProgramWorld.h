#pragma once

#include "platform/dialogs/UserInterface.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "ui/kit/QtUserInterface.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <utility>
#include <vector>

namespace quillfare {
class frmMDI;
}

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

// The program as the user runs it, for the end-to-end tests: a returning
// user of an airline, the roster folder set up, the program wired and started
// as main() does, its main window shown. Only the answers are scripted; the
// roster picker is the real form.
class ProgramWorld : public ::testing::Test {
protected:
    // Stores the returning user's settings (crew code ABC, the airline, German,
    // the local-time shift off, and `more`), the roster folder, and starts the
    // program. Nothing is asked at the start.
    void startProgram(const QString& airline, const std::vector<std::pair<const char*, QString>>& more = {});
    void TearDown() override;

    // One import from the main window's roster button: the user picks `file`
    // in the real picker, `before` scripts what the import asks before its
    // calendar export (the converter notice), the export's `question` is
    // answered "Ja" and its `closing` message shown. Returns what the import
    // asked, the picker included; checks the question and the closing, that
    // the import ended with the archive dialog, its progress window closed,
    // no import running, and the roster still in the roster folder. An
    // empty `question`: a roster that is filed without being exported (no
    // question, no closing message). Without `archiveOffered` the export
    // ends at its closing message: no archive dialog.
    std::vector<Asked> importFromRosterButton(const QString& file, const QString& question, const QString& closing,
                                              const std::function<void()>& before = {}, bool archiveOffered = true);

    // Runs `import` twice with the local-time shift off and twice with it
    // on: each time the calendar holds exactly `off` or `on`.
    void expectTheSameItemsOnEveryImport(const std::function<void()>& import, const std::vector<QString>& off,
                                         const std::vector<QString>& on);

    // Every appointment of the calendar file, one readable line each, by start.
    std::vector<QString> calendarLines() const;

    // The forms the import showed by name must all be ones the program can show.
    void expectEveryNamedFormRegistered() const;

    TestEnvironment env;
    ScriptedUserInterface script;
    ScriptWithProgressWindow ui{script};
    frmMDI* mainWindow = nullptr;
};

} // namespace quillfare::test

#define EXPECT_LINES(actual, expected)                                                                  \
    EXPECT_EQ(actual, expected) << "got:\n" << QStringList(actual.begin(), actual.end()).join(QLatin1Char('\n')).toStdString()
