#include "platform/converter/Converter.h"
#include "support/MinimalPdf.h"
#include "support/TestEnvironment.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillfare;
using quillfare::test::minimalPdf;
using quillfare::test::readFile;
using quillfare::test::writeFile;

namespace {

class ConverterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            GTEST_SKIP() << "pdftotext is not installed";
        folder = QDir(env.root()).filePath(QStringLiteral("Program Files/Quill fare"));
        QDir().mkpath(folder);
        pdf = QDir(folder).filePath(QStringLiteral("Dienstplan.pdf"));
        txt = QDir(folder).filePath(QStringLiteral("Dienstplan.txt"));
    }
    void TearDown() override { converter::setProgramOverride(QString()); }

    test::TestEnvironment env;
    QString folder, pdf, txt;
};

} // namespace

TEST_F(ConverterTest, ConvertsARealPdfInAFolderWithBlanks)
{
    writeFile(pdf, minimalPdf({"01MAR08 SAT OS 123 VIE SZG"}));
    const auto r = converter::Convert(QStringLiteral("-raw"), pdf, txt);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_TRUE(readFile(txt).contains("01MAR08 SAT OS 123 VIE SZG")) << readFile(txt).toStdString();
}

TEST_F(ConverterTest, ArgumentVectorsPerOption)
{
    EXPECT_EQ(converter::ArgumentsFor(QStringLiteral("-raw"), pdf, txt),
              (QStringList{QStringLiteral("-raw"), QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, txt}));
    EXPECT_EQ(converter::ArgumentsFor(QStringLiteral("-ascii7"), pdf, txt),
              (QStringList{QStringLiteral("-enc"), QStringLiteral("ASCII7"), pdf, txt}));
    // A hostile file name stays one argument.
    const QString odd = QDir(folder).filePath(QStringLiteral("a; rm -rf x.pdf"));
    EXPECT_EQ(converter::ArgumentsFor(QStringLiteral("-raw"), odd, txt).at(3), odd);
}

TEST_F(ConverterTest, FailuresAreReported)
{
    writeFile(pdf, "this is not a PDF at all");
    auto r = converter::Convert(QStringLiteral("-raw"), pdf, txt);
    EXPECT_EQ(r.failure, converter::Failure::ExitStatus) << r.detail.toStdString();

    writeFile(pdf, minimalPdf({"x"}));
    converter::setProgramOverride(QDir(folder).filePath(QStringLiteral("no-such-pdftotext")));
    r = converter::Convert(QStringLiteral("-raw"), pdf, txt);
    EXPECT_EQ(r.failure, converter::Failure::ProgramMissing);

    // A converter that succeeds without writing anything.
    converter::setProgramOverride(QStandardPaths::findExecutable(QStringLiteral("true")));
    QFile::remove(txt);
    r = converter::Convert(QStringLiteral("-raw"), pdf, txt);
    EXPECT_EQ(r.failure, converter::Failure::NoOutput);
}

TEST_F(ConverterTest, AHangingConverterIsStoppedAtTheDeadline)
{
    const QString script = QDir(folder).filePath(QStringLiteral("slow-converter"));
    writeFile(script, "#!/bin/sh\nexec sleep 30\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    converter::setProgramOverride(script);
    const auto r = converter::Convert(QStringLiteral("-raw"), pdf, txt, 300);
    EXPECT_EQ(r.failure, converter::Failure::TimedOut);
}
