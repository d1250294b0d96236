#pragma once

#include <QByteArray>
#include <QList>

namespace quillfare::test {

// A one-page PDF that shows `lines` one below the other in Helvetica (Windows
// code page 1252, so "ü" is the byte 0xFC), written by hand so that tests need
// no PDF producer. pdftotext -raw reads each line back with single blanks
// between its words.
QByteArray minimalPdf(const QList<QByteArray>& lines);

} // namespace quillfare::test
