/*
 * Checks the scripted dialogs that tests install in place of real ones. While a
 * ScriptedUserInterface object lives, calls through ui() to MsgBox, InputBox, showForm and the
 * progress window reach it. It hands out queued answers in order and records each question as an
 * Asked entry. A question it has no answer for, or an answer left unused, is reported as a
 * nonfatal test failure, and the gtest-spi macros catch that failure to prove it happens. Without
 * a script, ui() answers at once with a default.
 */
#include "platform/dialogs/FormNames.h"
#include "platform/dialogs/UserInterface.h"
#include "support/ScriptedUserInterface.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

using namespace quillfare;
using quillfare::test::Asked;
using quillfare::test::ScriptedUserInterface;

TEST(ScriptedUserInterface, AnswersInOrderAndRecordsWhatWasAsked)
{
    ScriptedUserInterface script;
    // answerMsgBox takes the button to return and a text the question must contain. The builder
    // calls chain, and the three answers are used in this order.
    script.answerMsgBox(mb::vbNo, QStringLiteral("Outlook"))
        .answerInputBox(QStringLiteral("ABC"))
        .answerForm(forms::frmDienstplanzeitraum, 1);

    EXPECT_EQ(ui().MsgBox(QStringLiteral("Dienstplan nach Outlook übertragen?"),
                          mb::vbYesNo | mb::vbQuestion | mb::vbDefaultButton2,
                          QStringLiteral("Quillfare")),
              mb::vbNo);
    EXPECT_EQ(ui().InputBox(QStringLiteral("Ihr Code"), QStringLiteral("Setup")),
              QStringLiteral("ABC"));
    EXPECT_EQ(ui().showForm(forms::frmDienstplanzeitraum, true), 1);

    // asked() splits the MsgBox flags back into their parts. vbDefaultButton2 comes back as
    // default button 1, counted from zero.
    ASSERT_EQ(script.asked().size(), 3u);
    const Asked& q = script.asked()[0];
    EXPECT_EQ(q.kind, Asked::Kind::Message);
    EXPECT_EQ(q.text, QStringLiteral("Dienstplan nach Outlook übertragen?"));
    EXPECT_EQ(q.title, QStringLiteral("Quillfare"));
    EXPECT_EQ(q.buttonSet(), mb::vbYesNo);
    EXPECT_EQ(q.icon(), mb::vbQuestion);
    EXPECT_EQ(q.defaultButton(), 1);
    EXPECT_EQ(script.asked()[1].title, QStringLiteral("Setup"));
    // Every queued answer was used, so nothing is left to fail the test when script is destroyed.
    EXPECT_EQ(script.pendingAnswers(), 0u);
}

TEST(ScriptedUserInterface, CancelledInputIsNullButEmptyEntryIsNot)
{
    ScriptedUserInterface script;
    // A null QString scripts a cancelled box and an empty literal scripts an empty entry. Callers
    // must tell the two apart with isNull, not isEmpty.
    script.answerInputBox(QString()).answerInputBox(QStringLiteral(""));
    EXPECT_TRUE(ui().InputBox(QStringLiteral("a")).isNull());
    const QString empty = ui().InputBox(QStringLiteral("b"));
    EXPECT_TRUE(empty.isEmpty());
    EXPECT_FALSE(empty.isNull());
}

TEST(ScriptedUserInterface, UnscriptedQuestionFailsAtOnceInsteadOfHanging)
{
    // EXPECT_NONFATAL_FAILURE requires the block to record exactly one nonfatal failure whose
    // message contains the given text. The script reports the question and also throws, so the
    // caller never waits for an answer.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface script;
            EXPECT_THROW(ui().MsgBox(QStringLiteral("Wirklich löschen?"), mb::vbYesNo),
                         quillfare::test::UnscriptedQuestion);
        },
        "Unscripted question: MsgBox \"Wirklich l");
}

TEST(ScriptedUserInterface, AnswerForAnotherQuestionIsNotGivenToThisOne)
{
    // The mismatched question throws but leaves the queued answer in place. The later question
    // that contains the expected text still gets vbYes, and only one failure is recorded.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface script;
            script.answerMsgBox(mb::vbYes, QStringLiteral("Outlook"));
            EXPECT_THROW(ui().MsgBox(QStringLiteral("Datenbank fehlt")),
                         quillfare::test::UnscriptedQuestion);
            // The answer stays for the question it was meant for.
            EXPECT_EQ(ui().MsgBox(QStringLiteral("Nach Outlook?")), mb::vbYes);
        },
        "the script expected MsgBox Outlook");
}

TEST(ScriptedUserInterface, UnusedAnswersFailTheTest)
{
    // The failure comes only when script is destroyed at the end of the block with its expected
    // message still unasked.
    EXPECT_NONFATAL_FAILURE(
        {
            ScriptedUserInterface script;
            script.expectMessage(QStringLiteral("fertig"));
        },
        "never asked for");
}

TEST(ScriptedUserInterface, ProgressWindowIsRecorded)
{
    ScriptedUserInterface script;
    // progress() keeps the airline shown, whether the window is visible and the highest value set.
    // Ten steps from 1 to 10 leave highestValue at 10.
    ui().progressShow(QStringLiteral("TYR"));
    ui().progressSetMaximum(10);
    for (int i = 1; i <= 10; ++i)
        ui().progressSetValue(i);
    ui().progressSetText(QStringLiteral("Lese Dienstplan"));
    EXPECT_TRUE(script.progress().visible);
    EXPECT_EQ(script.progress().airline, QStringLiteral("TYR"));
    EXPECT_EQ(script.progress().highestValue, 10);
    ui().progressHide();
    EXPECT_FALSE(script.progress().visible);
}

TEST(UserInterface, WithoutInstalledInterfaceNothingBlocks)
{
    // The silent default answers with the harmless choice.
    EXPECT_EQ(ui().MsgBox(QStringLiteral("?"), mb::vbYesNo), mb::vbNo);
    // A box with only an OK button answers vbOK. An input box answers with a null string, as if it
    // had been cancelled.
    EXPECT_EQ(ui().MsgBox(QStringLiteral("!")), mb::vbOK);
    EXPECT_TRUE(ui().InputBox(QStringLiteral("?")).isNull());
}
