#include "airlines/Airlines.h"
#include "app/modDispatch.h"
#include "platform/converter/Converter.h"
#include "platform/dialogs/FormNames.h"
#include "platform/files/ProgramFolder.h"
#include "readers/common/RosterConversion.h"
#include "settings/SettingsStore.h"
#include "shared/modSprache.h"
#include "shared/SharedState.h"
#include "support/MinimalPdf.h"
#include "support/ScriptedUserInterface.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// The road of a PDF roster from the roster folder through the dispatch into a
// reader's first step, with a program folder whose path holds blanks.
class RosterConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        modSprache::setLanguageOffset(0);
        programFolder = QDir(env.root()).filePath(QStringLiteral("Program Files/Quill fare"));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        // The environment restores QUILLFARE_HOME when it goes.
        qputenv("QUILLFARE_HOME", programFolder.toLocal8Bit());
        ASSERT_EQ(files::ProgramFolder(), programFolder);
        settings::Setup().Combo1 = QStringLiteral("TYR");
        reader = std::make_unique<airlines::ReaderStandIn>(QStringLiteral("TYR"), [this] {
            converted = ConvertRosterPdfOrReport(QStringLiteral("-raw"));
            QFile txt(files::ProgramFile(QStringLiteral("Dienstplan.txt")));
            if (txt.open(QIODevice::ReadOnly))
                text = txt.readAll();
        });
    }

    void TearDown() override
    {
        reader.reset();
        converter::setProgramOverride(QString());
        settings::Setup().Combo1.clear();
        picker::PickerSelection() = {};
    }

    // `fails`: the reader is expected to tell the user (text 401).
    void importRoster(const QByteArray& pdf, bool fails = false)
    {
        QFile f(QDir(env.rosterFolder()).filePath(QStringLiteral("Roster März.pdf")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(pdf);
        f.close();
        script.answerForm(forms::frmDienstplanRoster, 0, [this] {
            picker::PickerSelection() = {env.rosterFolder(), QStringLiteral("Roster März.pdf")};
            DialogResultFlag = picker::Chosen;
        });
        script.answerForm(forms::frmPause, 0);
        if (fails)
            script.expectMessage(modSprache::Text(401));
        modDispatch::Dienstplan_wählen();
    }

    bool workFileLeft(const char* name) const
    {
        return QFile::exists(QDir(programFolder).filePath(QString::fromLatin1(name)));
    }

    test::TestEnvironment env;
    test::ScriptedUserInterface script;
    std::unique_ptr<airlines::ReaderStandIn> reader;
    QString programFolder;
    bool converted = false;
    QByteArray text;
};

bool havePdftotext()
{
    return !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
}

} // namespace

TEST_F(RosterConversion, TheReaderGetsTheRosterAsText)
{
    if (!havePdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    importRoster(test::minimalPdf({"01MAR08 SAT OS 123 VIE SZG"}));
    EXPECT_TRUE(converted);
    EXPECT_TRUE(text.contains("01MAR08 SAT OS 123 VIE SZG")) << text.toStdString();
}

TEST_F(RosterConversion, AFailedConversionIsReportedAndLeavesNoWorkFiles)
{
    struct Case {
        const char* what;
        QByteArray pdf;
        QString program; // empty: the real converter
        QString detail;  // the second line begins so
        bool quotesMore; // the converter's own words follow
    };
    const Case cases[] = {
        {"converter missing", test::minimalPdf({"x"}), QStringLiteral("/nonexistent/pdftotext"),
         QStringLiteral("\nDas Programm pdftotext wurde nicht gefunden."), false},
        {"corrupt PDF", QByteArray("%PDF-1.4\nthis is no roster\n"), QString(),
         QStringLiteral("\nOriginalmeldung (pdftotext): "), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.program.isEmpty() && !havePdftotext())
            continue;
        converter::setProgramOverride(c.program);
        converted = true;
        text.clear();
        const std::size_t before = script.asked().size();
        importRoster(c.pdf, true);

        EXPECT_FALSE(converted);
        EXPECT_TRUE(text.isEmpty());
        ASSERT_EQ(script.asked().size(), before + 3) << "picker, notice, message";
        const test::Asked& message = script.asked().back();
        EXPECT_EQ(message.icon(), mb::vbCritical);
        EXPECT_TRUE(message.text.startsWith(modSprache::Text(401) + c.detail)) << message.text.toStdString();
        EXPECT_EQ(message.text.size() > (modSprache::Text(401) + c.detail).size(), c.quotesMore);
        EXPECT_FALSE(workFileLeft("Dienstplan.pdf"));
        EXPECT_FALSE(workFileLeft("Dienstplan.txt"));
    }
}

TEST(ReportConverterFailure, WhatTheProgramKnowsInTheLanguageTheConvertersWordsMarked)
{
    test::TestEnvironment env;
    const QString kept = QStringLiteral("The roster could not be read: the PDF file could not be converted to text. "
                                        "Your previous roster has been kept.\n");
    const QString erhalten = QStringLiteral("Der Dienstplan konnte nicht gelesen werden: die PDF-Datei ließ sich nicht "
                                            "in Text umwandeln. Der bisherige Dienstplan bleibt erhalten.\n");
    struct Case {
        int offset;
        converter::Result result;
        QString shown;
    } cases[] = {
        {1000, {converter::Failure::TimedOut, QStringLiteral("pdftotext did not finish in time")},
         kept + QStringLiteral("pdftotext did not finish in time.")},
        {0, {converter::Failure::TimedOut, QStringLiteral("pdftotext did not finish in time")},
         erhalten + QStringLiteral("pdftotext ist nicht rechtzeitig fertig geworden.")},
        {0, {converter::Failure::NoOutput, QStringLiteral("no text file was written")},
         erhalten + QStringLiteral("pdftotext hat keine Textdatei geschrieben.")},
        {0, {converter::Failure::ExitStatus, QStringLiteral("Syntax Error: Couldn't find trailer dictionary")},
         erhalten + QStringLiteral("Originalmeldung (pdftotext): Syntax Error: Couldn't find trailer dictionary")},
        {1000, {converter::Failure::ExitStatus, QStringLiteral("Syntax Error: Couldn't find trailer dictionary")},
         kept + QStringLiteral("Original message (pdftotext): Syntax Error: Couldn't find trailer dictionary")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.toStdString());
        test::ScriptedUserInterface script;
        modSprache::setLanguageOffset(c.offset);
        script.expectMessage();
        ReportConverterFailure(c.result);
        modSprache::setLanguageOffset(0);
        ASSERT_EQ(script.asked().size(), 1u);
        EXPECT_EQ(script.asked()[0].text, c.shown);
    }
}

TEST(ConvertRosterPdf, ShowsTheNoticeAndReadsOnlyItsOwnOutput)
{
    if (!havePdftotext())
        GTEST_SKIP() << "pdftotext is not installed";
    test::TestEnvironment env;
    test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), test::minimalPdf({"NEW ROSTER"}));
    test::writeFile(env.programFile(QStringLiteral("Dienstplan.txt")), "OLD ROSTER");
    test::ScriptedUserInterface script;
    script.answerForm(forms::frmPause, 0);
    const auto r = ConvertRosterPdf(QStringLiteral("-raw"));
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    const QByteArray text = test::readFile(env.programFile(QStringLiteral("Dienstplan.txt")));
    EXPECT_TRUE(text.contains("NEW ROSTER"));
    EXPECT_FALSE(text.contains("OLD ROSTER"));

    // A broken PDF: the stale text is gone and the failure is reported.
    test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF-1.4 broken");
    script.answerForm(forms::frmPause, 0);
    EXPECT_FALSE(ConvertRosterPdf(QStringLiteral("-raw")).ok());
    EXPECT_FALSE(test::readFile(env.programFile(QStringLiteral("Dienstplan.txt"))).contains("NEW ROSTER"));
}
