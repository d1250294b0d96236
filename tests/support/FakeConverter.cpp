#include "support/FakeConverter.h"

#include "platform/converter/Converter.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace quillfare::test {

namespace {

// A text in single quotes for sh.
QByteArray shellQuoted(const QString& s)
{
    QByteArray q = s.toUtf8();
    q.replace("'", "'\\''");
    return "'" + q + "'";
}

} // namespace

FakeConverter::FakeConverter(const QString& folder, const QString& textFile, bool fail)
    : script_(QDir(folder).filePath(QStringLiteral("fake-pdftotext")))
{
    QByteArray body = "#!/bin/sh\n";
    if (fail)
        body += "echo 'Syntax Error: broken PDF' >&2\nexit 1\n";
    else // the output file is the last argument
        body += "for out; do :; done\nexec cp " + shellQuoted(textFile) + " \"$out\"\n";
    QFile f(script_);
    if (!f.open(QIODevice::WriteOnly) || f.write(body) != body.size())
        ADD_FAILURE() << "cannot write the fake converter";
    f.close();
    f.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    converter::setProgramOverride(script_);
}

FakeConverter::~FakeConverter()
{
    converter::setProgramOverride(QString());
    QFile::remove(script_);
}

} // namespace quillfare::test
