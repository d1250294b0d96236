/*
 * Checks the PDF-to-text converter from start to end. Each test writes generated PDF bytes to
 * Dienstplan.pdf in the test environment's program folder. It then compares what
 * converter::ReadPdfText, Conversion or Convert yields against the expected page text, or, for
 * proportional fonts, against pdftotext -raw run on the same bytes. pagesText builds the expected
 * form: each line ends in a newline and each page in a form feed. The timing tests install a
 * Reader override that blocks on a Gate. TearDown clears that override again after every test.
 */
#include "platform/converter/Converter.h"
#include "support/MinimalPdf.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>

using namespace quillfare;
using test::monospacedPdf;
using test::PdfDocument;
using test::PdfDrawing;
using test::PdfFont;
using test::PdfPage;
using test::readFile;
using test::writeFile;

namespace {

class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The folder name contains blanks, so every path handed to the converter and to pdftotext
        // contains them too.
        folder = QDir(env.root()).filePath(QStringLiteral("Program Files/Quill fare"));
        // Creates both nested folders, so the PDF and text files have somewhere to be written.
        QDir().mkpath(folder);
        pdf = QDir(folder).filePath(QStringLiteral("Dienstplan.pdf"));
        txt = QDir(folder).filePath(QStringLiteral("Dienstplan.txt"));
    }
    // Resets the reader override after every test, so a blocking reader installed by a Gate test
    // does not stay in place for the tests that follow.
    void TearDown() override { converter::setReaderOverride({}); }

    // What the converter makes of `bytes` with `option`.
    converter::PdfText read(const QByteArray& bytes, const char* option = "-raw")
    {
        // Each call overwrites the same path, so a case never reads the bytes of an earlier one.
        writeFile(pdf, bytes);
        return converter::ReadPdfText(QString::fromLatin1(option), pdf);
    }

    // pdftotext's text of `bytes`, read in content order (-raw) in `encoding`;
    // nothing when pdftotext is not installed.
    std::optional<QByteArray> pdftotext(const QByteArray& bytes, const char* encoding)
    {
        // Returning nullopt lets the caller skip instead of fail on a machine without pdftotext.
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            return std::nullopt;
        writeFile(pdf, bytes);
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-raw"), QStringLiteral("-enc"), QString::fromLatin1(encoding), pdf, QStringLiteral("-")});
        // A timeout only records a failure; whatever output arrived is still returned and
        // compared.
        EXPECT_TRUE(p.waitForFinished(30000));
        return p.readAllStandardOutput();
    }

    test::TestEnvironment env;
    QString folder, pdf, txt;
};

// The text the converter should write for pages of lines: each line ended,
// each page ended by a form feed.
QByteArray pagesText(const QList<QList<QByteArray>>& pages)
{
    // Example: pages {{"a","b"},{}} give "a\nb\n\f\f". An empty page adds nothing but its own form
    // feed.
    QByteArray text;
    for (const auto& lines : pages) {
        for (const QByteArray& line : lines)
            text += line + '\n';
        text += '\f';
    }
    return text;
}

PdfDocument courier(const QList<PdfPage>& pages, PdfDrawing drawing = PdfDrawing::Lines)
{
    // Courier gives every glyph the same advance, which is the case where the converter has
    // columns to keep.
    return {.pages = pages, .font = PdfFont::Courier, .drawing = drawing};
}

// Roster lines whose columns matter: blank runs inside, blanks in front, a
// code line whose station stands at column 10.
const QList<QByteArray> kColumnLines = {
    "Name   CREW ABC   Max Muster",
    "  1",
    "date H",
    "Mon03 OS 123 INN 0545 0650 VIE E95",
    "      OS 124 * VIE 0730 0835 INN E95",
    "LIMO     VIE 1700 1830 LNZ",
    "Thu06    SIM 1 TRE INN 0800 1200 A320",
    "cabin crew:        Carla Dora",
};

// Single-blank lines as the other readers' rosters print them.
const QList<QByteArray> kSingleBlankLines = {
    "Tyrolean Airways - Crew Roster", "Period: 01Mar08 - 31Mar08", "Roster CREW ABC Max Muster",
    "Mon03 OS 123 INN 0545 0650 VIE F70", "cockpit: ABC, DEF, GHI", "cabin: Anna Berta (Müller)",
};

} // namespace

TEST_F(ConverterTest, MonospacedPagesKeepTheirColumns)
{
    // One page is reused for all rotations; each push_back copies it with the rotate value set at
    // that moment.
    PdfPage turned{.lines = kColumnLines};
    struct Case {
        const char* what;
        PdfDocument document;
        QByteArray expected;
    };
    std::vector<Case> cases = {
        {"drawn a line at a time", courier({{.lines = kColumnLines}}), pagesText({kColumnLines})},
        {"drawn a word at a time at its column",
         courier({{.lines = kColumnLines}}, PdfDrawing::WordsAtColumns),
         pagesText({kColumnLines})},
        {"two pages and an empty one between",
         courier({{.lines = {"Mon03  OS 123", "   OS 124"}}, {}, {.lines = {"Tue04 SBY", "  0500"}}}),
         pagesText({{"Mon03  OS 123", "   OS 124"}, {}, {"Tue04 SBY", "  0500"}})},
    };
    // Whatever the angle, a turned page must read as its upright lines, so all three cases expect
    // the same text.
    for (int rotate : {90, 180, 270}) {
        turned.rotate = rotate;
        cases.push_back({"a page turned", courier({turned}), pagesText({kColumnLines})});
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const converter::PdfText text = read(test::writePdf(c.document));
        // ASSERT ends the whole test at the first failed reading and prints the converter's
        // detail.
        ASSERT_TRUE(text.result.ok()) << text.result.detail.toStdString();
        EXPECT_EQ(text.bytes, c.expected);
    }
}

// Two day blocks printed beside each other, each its own text flow: their
// lines are read across both blocks, also with the 7-bit option.
TEST_F(ConverterTest, TwoBlocksSideBySideShareTheirLines)
{
    // "Mon03 OS 123 INN" is 16 characters, so 14 blanks bring the beside block to column 30.
    // "Tue04  SBY" is 10 characters and needs 20 blanks.
    const PdfPage page{
        .lines = {"Mon03 OS 123 INN", "Tue04  SBY"}, .beside = {"Wed05 OFF", "Thu06    SICK"}, .besideColumn = 30};
    for (const char* option : {"-raw", "-ascii7"}) {
        SCOPED_TRACE(option);
        EXPECT_EQ(read(test::writePdf(courier({page})), option).bytes,
                  pagesText({{"Mon03 OS 123 INN              Wed05 OFF", "Tue04  SBY                    Thu06    SICK"}}));
        EXPECT_EQ(read(test::writePdf(courier({page}, PdfDrawing::WordsAtColumns)), option).bytes,
                  pagesText({{"Mon03 OS 123 INN              Wed05 OFF", "Tue04  SBY                    Thu06    SICK"}}));
        // In the expected lines without Courier, every run of blanks shrinks to one, including the
        // double blank after Tue04.
        EXPECT_EQ(read(test::writePdf({.pages = {page}}), option).bytes,
                  pagesText({{"Mon03 OS 123 INN Wed05 OFF", "Tue04 SBY Thu06 SICK"}}));
    }
}

TEST_F(ConverterTest, ProportionalPagesReadAsPdftotextRawReadsThem)
{
    QByteArray every; // every character of code page 1252 above ASCII, a word each
    for (int c = 0x80; c <= 0xFF; ++c)
        every += char(c) + QByteArray(" ");
    struct Case {
        const char* what;
        QByteArray pdf;
    };
    const Case cases[] = {
        {"single blanks", test::minimalPdf(kSingleBlankLines)},
        {"drawn a word at a time", test::writePdf({.pages = {{.lines = kSingleBlankLines}},
                                                   .drawing = PdfDrawing::WordsAtColumns})},
        {"two pages and an empty one between",
         test::writePdf({.pages = {{.lines = kSingleBlankLines.mid(0, 3)}, {}, {.lines = kSingleBlankLines.mid(3)}}})},
        {"non-ASCII names", test::minimalPdf({QString::fromUtf8("Name: Jürgen Núñez-Østergård").toLatin1(),
                                              QString::fromUtf8("cabin: Zoë Ærøe Çelik `x`").toLatin1()})},
        {"every character of code page 1252", test::minimalPdf({every})},
    };
    for (const Case& c : cases) {
        // -raw is paired with pdftotext's UTF-8 output and -ascii7 with its ASCII7 encoding, so
        // each converter option has its matching reference.
        for (const auto& [option, encoding] : {std::pair{"-raw", "UTF-8"}, std::pair{"-ascii7", "ASCII7"}}) {
            SCOPED_TRACE(std::string(c.what) + " " + encoding);
            const std::optional<QByteArray> reference = pdftotext(c.pdf, encoding);
            if (!reference)
                GTEST_SKIP() << "pdftotext is not installed";
            const converter::PdfText text = read(c.pdf, option);
            ASSERT_TRUE(text.result.ok()) << text.result.detail.toStdString();
            EXPECT_EQ(text.bytes, *reference);
        }
    }
}

TEST_F(ConverterTest, NonAsciiNamesOnAMonospacedPage)
{
    const QByteArray pdfBytes = monospacedPdf({QString::fromUtf8("cabin crew:   Jürgen  Ñandú").toLatin1(),
                                               QString::fromUtf8("Büro     INN 0800 1600").toLatin1()});
    const converter::PdfText utf8 = read(pdfBytes, "-raw");
    // With -raw, the Latin-1 names come out as UTF-8 and keep their column positions.
    EXPECT_EQ(utf8.bytes, pagesText({{"cabin crew:   Jürgen  Ñandú", "Büro     INN 0800 1600"}}));
    const converter::PdfText ascii = read(pdfBytes, "-ascii7");
    // Each accented letter becomes its base letter, one for one, so the text after a name keeps
    // its column.
    EXPECT_EQ(ascii.bytes, pagesText({{"cabin crew:   Jurgen  Nandu", "Buro     INN 0800 1600"}}));
}

TEST_F(ConverterTest, UnreadablePdfsAreReportedByKind)
{
    const QList<test::BrokenPdf> broken = test::brokenPdfs();
    // Expected kinds are matched by index to the order brokenPdfs returns. The size assertion
    // stops a longer list from running past this array.
    const converter::Failure expected[] = {converter::Failure::Unreadable, converter::Failure::Unreadable,
                                           converter::Failure::Locked, converter::Failure::NoText};
    ASSERT_EQ(broken.size(), qsizetype(std::size(expected)));
    for (qsizetype i = 0; i < broken.size(); ++i) {
        SCOPED_TRACE(broken[i].what);
        const converter::PdfText text = read(broken[i].bytes);
        EXPECT_EQ(text.result.failure, expected[i]) << text.result.detail.toStdString();
        // A failed reading yields no bytes, whatever kind of failure it reports.
        EXPECT_TRUE(text.bytes.isEmpty());
    }
    // Once the file is removed, a missing path must be reported as Unreadable, the same kind as a
    // damaged file.
    QFile::remove(pdf);
    EXPECT_EQ(converter::ReadPdfText(QStringLiteral("-raw"), pdf).result.failure, converter::Failure::Unreadable)
        << "no file at all";

    // Protected only against changes: it opens without a password and is read.
    const converter::PdfText open =
        read(test::writePdf({.pages = {{.lines = {"Mon03  OS 123"}}}, .font = PdfFont::Courier, .userPassword = ""}));
    ASSERT_TRUE(open.result.ok()) << open.result.detail.toStdString();
    EXPECT_EQ(open.bytes, pagesText({{"Mon03  OS 123"}}));
}

TEST_F(ConverterTest, TheConversionWritesItsTextFileWhenItFinishes)
{
    writeFile(pdf, monospacedPdf({"LIMO     VIE 1700 1830 LNZ"}));
    // Start begins the reading; Finish waits for it and writes txt. The expected text is the line,
    // its newline, and the page's form feed.
    converter::Conversion conversion(QStringLiteral("-raw"), pdf, txt);
    conversion.Start();
    const converter::Result r = conversion.Finish();
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(readFile(txt), "LIMO     VIE 1700 1830 LNZ\n\f");

    // A folder that cannot take the text file.
    const auto failed = converter::Convert(QStringLiteral("-raw"), pdf, QDir(folder).filePath("missing/Dienstplan.txt"));
    // The reading itself succeeds, but the text file cannot be created in a folder that does not
    // exist, which is reported as WriteFailed.
    EXPECT_EQ(failed.failure, converter::Failure::WriteFailed);
}

// A reading that waits until its gate is opened.
struct Gate {
    std::mutex mutex;
    std::condition_variable opened;
    // Guarded by mutex. The predicate wait rechecks it, so a release that comes before the wait
    // begins is not lost.
    bool open = false;
    void release()
    {
        const std::lock_guard lock(mutex);
        // Set under the lock before notifying, so a waiter cannot miss the change between its
        // check and its sleep.
        open = true;
        opened.notify_all();
    }
};

converter::Reader waitingFor(std::shared_ptr<Gate> gate, QByteArray text)
{
    // The lambda holds the shared_ptr, so the Gate stays alive while a blocked reading is still
    // waiting on it.
    return [gate, text](const QString&, const QString&) {
        std::unique_lock lock(gate->mutex);
        gate->opened.wait(lock, [&] { return gate->open; });
        // A default-constructed result, which these tests expect to count as ok, carrying the
        // given text as the read bytes.
        return converter::PdfText{{}, text};
    };
}

// The PDF is read on a worker thread: the caller's event loop runs while it
// waits (here the event loop opens the gate).
TEST_F(ConverterTest, WaitingKeepsTheEventLoopRunning)
{
    auto gate = std::make_shared<Gate>();
    converter::setReaderOverride(waitingFor(gate, "read\n\f"));
    writeFile(pdf, "%PDF");
    converter::Conversion conversion(QStringLiteral("-raw"), pdf, txt);
    conversion.Start();
    // The gate opens only if Finish keeps the event loop running while it waits. If it does not,
    // Finish reaches its 30 s limit.
    QTimer::singleShot(20, [gate] { gate->release(); });
    const converter::Result r = conversion.Finish(30000);
    EXPECT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_EQ(readFile(txt), "read\n\f");
}

// A reading that outlasts the deadline is given up: the caller hears so at
// the deadline, and the text the reading ends with is never written.
TEST_F(ConverterTest, AReadingPastTheDeadlineIsGivenUp)
{
    auto gate = std::make_shared<Gate>();
    converter::setReaderOverride(waitingFor(gate, "too late\n\f"));
    writeFile(pdf, "%PDF");
    // The deadline is 100 ms, and the gate is still shut, so the reading is certain to outlast it.
    const converter::Result r = converter::Convert(QStringLiteral("-raw"), pdf, txt, 100);
    EXPECT_EQ(r.failure, converter::Failure::TimedOut);
    // The gate is opened only after the timeout, so the reading can end. Its text must still not
    // be written to txt.
    gate->release();
    EXPECT_FALSE(QFileInfo::exists(txt));
}
