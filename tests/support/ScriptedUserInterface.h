#pragma once

#include "platform/dialogs/UserInterface.h"

#include <QString>

#include <deque>
#include <functional>
#include <stdexcept>
#include <vector>

namespace quillfare::test {

// Thrown (after the test is marked failed) when the code asks something the
// script did not provide, so the run stops at the question instead of going
// on with an invented answer.
struct UnscriptedQuestion : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// What the code asked, in order.
struct Asked {
    enum class Kind { Message, Input, Form };
    Kind kind;
    QString text;   // prompt, or the form's name
    QString title;
    int buttons = 0; // MsgBox flags; for forms 1 when modal
    QString defaultText;

    int buttonSet() const { return buttons & mb::buttonsMask; }
    int icon() const { return buttons & mb::iconMask; }
    int defaultButton() const { return (buttons & mb::defaultMask) >> 8; }
};

// The progress window as the code drove it.
struct ProgressState {
    bool visible = false;
    QString airline;
    int maximum = 0;
    int value = 0;
    QString text;
    int highestValue = 0;
    std::vector<QString> texts; // every status text set, in order
};

// Installs itself as the user interface for its lifetime. Answers come from
// the script in order; each may require the prompt to contain a text.
class ScriptedUserInterface final : public UserInterface {
public:
    ScriptedUserInterface();
    ~ScriptedUserInterface() override;

    // Next MsgBox answers `answer` (mb::vbYes, ...).
    ScriptedUserInterface& answerMsgBox(int answer, const QString& mustContain = QString());
    // Next MsgBox is an OK-only message.
    ScriptedUserInterface& expectMessage(const QString& mustContain = QString());
    // Next InputBox returns `text`; a null QString means Cancel.
    ScriptedUserInterface& answerInputBox(const QString& text,
                                          const QString& mustContain = QString());
    // Next modal show of form `name` returns `result`; `whileShown` runs as
    // if the user acted on the form before it closed.
    ScriptedUserInterface& answerForm(const QString& name, int result,
                                      std::function<void()> whileShown = {});

    const std::vector<Asked>& asked() const { return asked_; }
    const ProgressState& progress() const { return progress_; }
    // Names of forms shown without waiting (splash and the like), in order.
    const std::vector<QString>& shownForms() const { return shown_; }
    std::size_t pendingAnswers() const { return script_.size(); }

    int MsgBox(const QString& prompt, int buttons, const QString& title) override;
    QString InputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    int showForm(const QString& name, bool modal) override;
    void hideForm(const QString& name) override;
    void progressShow(const QString& airlineCode) override;
    void progressSetMaximum(int maximum) override;
    void progressSetValue(int value) override;
    void progressSetText(const QString& text) override;
    void progressHide() override;

private:
    struct Step {
        Asked::Kind kind;
        int answer = 0;
        QString text; // input answer
        QString mustContain;
        QString form;
        std::function<void()> whileShown;
    };
    Step take(const Asked& what);

    std::deque<Step> script_;
    std::vector<Asked> asked_;
    std::vector<QString> shown_;
    ProgressState progress_;
};

} // namespace quillfare::test
