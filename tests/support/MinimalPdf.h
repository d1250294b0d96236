#pragma once

#include <QByteArray>
#include <QList>

namespace quillfare::test {

// A PDF that shows `lines` one below the other in Helvetica (Windows code
// page 1252, so "ü" is the byte 0xFC), written by hand so that tests need no
// PDF producer. pdftotext -raw reads each line back with single blanks
// between its words. Lines that do not fit on one page (more than
// `linesPerPage`) go on to further pages, as a long roster printout does.
QByteArray minimalPdf(const QList<QByteArray>& lines);

inline constexpr int linesPerPage = 50;

} // namespace quillfare::test
