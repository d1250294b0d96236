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

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace quillfare;

namespace {

// The road of a PDF roster from the roster folder through the dispatch into a
// reader's first step, with a program folder whose path holds blanks.
class RosterConversion : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Offset 0 selects the texts that importRoster and the message checks compare against.
        modSprache::setLanguageOffset(0);
        programFolder = QDir(env.root()).filePath(QStringLiteral("Program Files/Quill fare"));
        ASSERT_TRUE(QDir().mkpath(programFolder));
        // The environment restores QUILLFARE_HOME when it goes.
        qputenv("QUILLFARE_HOME", programFolder.toLocal8Bit());
        ASSERT_EQ(files::ProgramFolder(), programFolder);
        settings::Setup().Combo1 = QStringLiteral("TYR");
        // This runs as the reader's first step: it records whether the conversion succeeded and
        // keeps the text file's bytes, which stay empty when the file cannot be opened.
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
        // The roster form's scripted answer stores the folder and file name and sets
        // DialogResultFlag to Chosen. Then the pause notice is answered, and text 401 is expected
        // only when the roster should fail.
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

} // namespace

TEST_F(RosterConversion, TheReaderGetsTheRosterAsText)
{
    importRoster(test::monospacedPdf({"01MAR08 SAT OS 123 VIE SZG", "LIMO     VIE 1700 1830 LNZ"}));
    EXPECT_TRUE(converted);
    // Each PDF line comes back followed by '\n', and the page ends with a form feed.
    EXPECT_EQ(text, "01MAR08 SAT OS 123 VIE SZG\nLIMO     VIE 1700 1830 LNZ\n\f");
}

TEST_F(RosterConversion, AnUnreadablePdfIsReportedWithItsReasonAndLeavesNoWorkFiles)
{
    const QList<test::BrokenPdf> broken = test::brokenPdfs();
    // One reason text for each broken PDF, in the order brokenPdfs gives them; the size check
    // makes a newly added broken case fail rather than go unchecked.
    const int reasons[] = {470, 470, 471, 472};
    ASSERT_EQ(broken.size(), qsizetype(std::size(reasons)));
    for (qsizetype i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(broken[i].what);
        // converted starts true, so it only reads false if the reader ran and its conversion
        // failed.
        converted = true;
        text.clear();
        const std::size_t before = script.asked().size();
        importRoster(broken[i].bytes, true);

        EXPECT_FALSE(converted);
        EXPECT_TRUE(text.isEmpty());
        ASSERT_EQ(script.asked().size(), before + 3) << "picker, notice, message";
        const test::Asked& message = script.asked().back();
        EXPECT_EQ(message.icon(), mb::vbCritical);
        EXPECT_EQ(message.text, modSprache::Text(401) + QLatin1Char('\n') + modSprache::Text(reasons[i]));
        EXPECT_FALSE(workFileLeft("Dienstplan.pdf"));
        EXPECT_FALSE(workFileLeft("Dienstplan.txt"));
    }
}

TEST(ReportConverterFailure, EnglishTextAndReasonOnTheirOwnLines)
{
    test::TestEnvironment env;
    test::ScriptedUserInterface script;
    // Offset 1000 selects the English texts; it is reset before the assertions, so a failing
    // assertion cannot leave English on for later tests.
    modSprache::setLanguageOffset(1000);
    script.expectMessage().expectMessage();
    ReportConverterFailure({converter::Failure::TimedOut, QStringLiteral("the PDF was not read within 60000 ms")});
    ReportConverterFailure({converter::Failure::WriteFailed, QStringLiteral("No space left on device")});
    modSprache::setLanguageOffset(0);
    ASSERT_EQ(script.asked().size(), 2u);
    const QString first = QStringLiteral("The roster could not be read: the PDF file could not be converted to text. "
                                         "Your previous roster has been kept.\n");
    EXPECT_EQ(script.asked()[0].text, first + QStringLiteral("The conversion took too long."));
    EXPECT_EQ(script.asked()[1].text,
              first + QStringLiteral("The text file could not be written: No space left on device"));
}

// The PDF is read while the notice shows, not before it: here the reading
// waits until the notice is up. The notice itself is not cut short.
TEST(ConvertRosterPdf, ReadsThePdfWhileTheNoticeShows)
{
    test::TestEnvironment env;
    test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF");
    std::mutex mutex;
    std::condition_variable shown;
    bool noticeUp = false;
    converter::setReaderOverride([&](const QString&, const QString&) {
        std::unique_lock lock(mutex);
        const bool inTime = shown.wait_for(lock, std::chrono::seconds(10), [&] { return noticeUp; });
        return converter::PdfText{{}, inTime ? "read under the notice\n\f" : "read before the notice\n\f"};
    });
    test::ScriptedUserInterface script;
    // The notice's scripted answer raises the flag under the mutex and wakes the waiting reader.
    script.answerForm(forms::frmPause, 0, [&] {
        const std::lock_guard lock(mutex);
        noticeUp = true;
        shown.notify_all();
    });
    const converter::Result r = ConvertRosterPdf(QStringLiteral("-raw"));
    // The override is cleared before any assertion can end the test.
    converter::setReaderOverride({});
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(test::readFile(env.programFile(QStringLiteral("Dienstplan.txt"))), "read under the notice\n\f");
    EXPECT_EQ(script.pendingAnswers(), 0u) << "the notice was shown";
}

TEST(ConvertRosterPdf, ReadsOnlyItsOwnOutput)
{
    test::TestEnvironment env;
    test::writeFile(env.programFile(QStringLiteral("Dienstplan.pdf")), test::minimalPdf({"NEW ROSTER"}));
    // A stale text file is already there, so finding only "NEW ROSTER" shows the converter's own
    // output was read.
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
    // Each conversion shows the notice again and needs its own answer.
    script.answerForm(forms::frmPause, 0);
    EXPECT_FALSE(ConvertRosterPdf(QStringLiteral("-raw")).ok());
    EXPECT_FALSE(test::readFile(env.programFile(QStringLiteral("Dienstplan.txt"))).contains("NEW ROSTER"));
}
