#include "platform/converter/Converter.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace quillfare;

namespace {

// A one-page PDF whose text is `line`, written by hand so the test needs no
// PDF producer. Offsets in the xref table are computed.
QByteArray minimalPdf(const QByteArray& line)
{
    const QByteArray stream = "BT /F1 12 Tf 72 720 Td (" + line + ") Tj ET";
    QList<QByteArray> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 612 792] /Contents 4 0 R "
        "/Resources << /Font << /F1 5 0 R >> >> >>",
        "<< /Length " + QByteArray::number(stream.size()) + " >>\nstream\n" + stream + "\nendstream",
        "<< /Type /Font /Subtype /Type1 /BaseFont /Helvetica >>",
    };
    QByteArray pdf = "%PDF-1.4\n";
    QList<int> offsets;
    for (int i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const int xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int off : offsets)
        pdf += QByteArray::number(off).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

void write(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

QByteArray read(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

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
    write(pdf, minimalPdf("01MAR08 SAT OS 123 VIE SZG"));
    const auto r = converter::Convert(QStringLiteral("-raw"), pdf, txt);
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    EXPECT_TRUE(read(txt).contains("01MAR08 SAT OS 123 VIE SZG")) << read(txt).toStdString();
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
    write(pdf, "this is not a PDF at all");
    auto r = converter::Convert(QStringLiteral("-raw"), pdf, txt);
    EXPECT_EQ(r.failure, converter::Failure::ExitStatus) << r.detail.toStdString();

    write(pdf, minimalPdf("x"));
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
    write(script, "#!/bin/sh\nexec sleep 30\n");
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    converter::setProgramOverride(script);
    const auto r = converter::Convert(QStringLiteral("-raw"), pdf, txt, 300);
    EXPECT_EQ(r.failure, converter::Failure::TimedOut);
}

#include "support/ScriptedUserInterface.h"

TEST_F(ConverterTest, ConvertRosterPdfShowsTheNoticeAndReadsOnlyItsOwnOutput)
{
    write(env.programFile(QStringLiteral("Dienstplan.pdf")), minimalPdf("NEW ROSTER"));
    write(env.programFile(QStringLiteral("Dienstplan.txt")), "OLD ROSTER");
    test::ScriptedUserInterface script;
    script.answerForm(QStringLiteral("frmPause"), 0);
    const auto r = ConvertRosterPdf(QStringLiteral("-raw"));
    ASSERT_TRUE(r.ok()) << r.detail.toStdString();
    const QByteArray text = read(env.programFile(QStringLiteral("Dienstplan.txt")));
    EXPECT_TRUE(text.contains("NEW ROSTER"));
    EXPECT_FALSE(text.contains("OLD ROSTER"));

    // A broken PDF: the stale text is gone and the failure is reported.
    write(env.programFile(QStringLiteral("Dienstplan.pdf")), "%PDF-1.4 broken");
    script.answerForm(QStringLiteral("frmPause"), 0);
    EXPECT_FALSE(ConvertRosterPdf(QStringLiteral("-raw")).ok());
    EXPECT_FALSE(read(env.programFile(QStringLiteral("Dienstplan.txt"))).contains("NEW ROSTER"));
}
