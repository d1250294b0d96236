/*
 * A user interface for tests that answers MsgBox, InputBox and modal forms from a queue of
 * scripted steps, and records what was asked. The answer... and expectMessage methods append steps
 * to the queue. Every question passes through take, which logs it, compares it with the front
 * step, and then either pops that step or fails the test and throws. Non-modal forms and the
 * progress window are only recorded. The constructor installs the object as the user interface,
 * and the destructor removes it and reports any steps left over.
 */
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest.h>

namespace quillfare::test {
namespace {

const char* kindName(Asked::Kind k)
{
    // These names appear in failure messages; "?" covers values outside the enum.
    switch (k) {
    case Asked::Kind::Message:
        return "MsgBox";
    case Asked::Kind::Input:
        return "InputBox";
    case Asked::Kind::Form:
        return "modal form";
    }
    return "?";
}

std::string describe(const Asked& a)
{
    return std::string(kindName(a.kind)) + " \"" + a.text.toStdString() + "\" (title \"" +
           a.title.toStdString() + "\", flags " + std::to_string(a.buttons) + ")";
}

} // namespace

ScriptedUserInterface::ScriptedUserInterface()
{
    // From here until destruction, code that goes through the installed user interface talks to
    // this object.
    setUserInterface(this);
}

ScriptedUserInterface::~ScriptedUserInterface()
{
    // The object unregisters itself before reporting. A leftover step means the code asked fewer
    // questions than the script holds; the report gives the count and the first pending step.
    setUserInterface(nullptr);
    if (!script_.empty())
        ADD_FAILURE() << script_.size() << " scripted answer(s) were never asked for; next: "
                      << kindName(script_.front().kind) << " "
                      << (script_.front().form.isEmpty() ? script_.front().mustContain
                                                         : script_.front().form)
                             .toStdString();
}

ScriptedUserInterface& ScriptedUserInterface::answerMsgBox(int answer, const QString& mustContain)
{
    // The fields go in order: kind, answer, input text, mustContain, form, whileShown. A MsgBox
    // step carries no input text and no form.
    script_.push_back({Asked::Kind::Message, answer, {}, mustContain, {}, {}});
    return *this;
}

ScriptedUserInterface& ScriptedUserInterface::expectMessage(const QString& mustContain)
{
    // vbOK is the answer an OK-only message box returns.
    return answerMsgBox(mb::vbOK, mustContain);
}

ScriptedUserInterface& ScriptedUserInterface::answerInputBox(const QString& text,
                                                             const QString& mustContain)
{
    script_.push_back({Asked::Kind::Input, 0, text, mustContain, {}, {}});
    return *this;
}

ScriptedUserInterface& ScriptedUserInterface::answerForm(const QString& name, int result,
                                                         std::function<void()> whileShown)
{
    script_.push_back({Asked::Kind::Form, result, {}, {}, name, std::move(whileShown)});
    return *this;
}

ScriptedUserInterface::Step ScriptedUserInterface::take(const Asked& what)
{
    // The question is logged before the check, so asked() also holds the question that failed.
    asked_.push_back(what);
    // A step matches when the kinds agree, a form's name equals the step's form exactly, and the
    // prompt contains mustContain. An empty mustContain is contained in any text, so it accepts
    // every prompt. Form steps always have an empty mustContain, so only their name counts.
    const bool matches = !script_.empty() && script_.front().kind == what.kind &&
                         (what.kind != Asked::Kind::Form || script_.front().form == what.text) &&
                         what.text.contains(script_.front().mustContain);
    if (!matches) {
        std::string expected = script_.empty()
                                   ? std::string("nothing")
                                   : std::string(kindName(script_.front().kind)) + " " +
                                         (script_.front().form.isEmpty() ? script_.front().mustContain
                                                                         : script_.front().form)
                                             .toStdString();
        ADD_FAILURE() << "Unscripted question: " << describe(what) << "; the script expected "
                      << expected;
        // ADD_FAILURE comes first, so the test fails even if the code under test catches the
        // exception. The throw stops that code at the unanswered question.
        throw UnscriptedQuestion(describe(what));
    }
    // The step is moved out before the pop so that its whileShown callable survives.
    Step step = std::move(script_.front());
    script_.pop_front();
    return step;
}

int ScriptedUserInterface::MsgBox(const QString& prompt, int buttons, const QString& title)
{
    // The Asked record keeps the buttons flags, so tests can check buttonSet, icon and
    // defaultButton afterwards.
    return take({Asked::Kind::Message, prompt, title, buttons, {}}).answer;
}

QString ScriptedUserInterface::InputBox(const QString& prompt, const QString& title,
                                        const QString& defaultText)
{
    // The answer is the step's text exactly as given, so a null QString reaches the caller as
    // Cancel.
    return take({Asked::Kind::Input, prompt, title, 0, defaultText}).text;
}

int ScriptedUserInterface::showForm(const QString& name, bool modal)
{
    // A non-modal show is only recorded in shown_ and returns 0 without using up a step.
    if (!modal) {
        shown_.push_back(name);
        return 0;
    }
    // buttons 1 marks a modal show. whileShown runs after the step has left the queue, so any
    // question it causes meets the next scripted step.
    Step step = take({Asked::Kind::Form, name, {}, 1, {}});
    if (step.whileShown)
        step.whileShown();
    return step.answer;
}

// Hiding is not tracked at all.
void ScriptedUserInterface::hideForm(const QString&) {}

void ScriptedUserInterface::progressShow(const QString& airlineCode)
{
    progress_.visible = true;
    progress_.airline = airlineCode;
}

void ScriptedUserInterface::progressSetMaximum(int maximum)
{
    progress_.maximum = maximum;
}

void ScriptedUserInterface::progressSetValue(int value)
{
    progress_.value = value;
    // highestValue keeps the largest value seen, even after value goes down again.
    progress_.highestValue = std::max(progress_.highestValue, value);
}

void ScriptedUserInterface::progressSetText(const QString& text)
{
    progress_.text = text;
    progress_.texts.push_back(text);
}

void ScriptedUserInterface::progressHide()
{
    progress_.visible = false;
}

} // namespace quillfare::test
