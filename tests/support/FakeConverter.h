#pragma once

#include <QString>

namespace quillfare::test {

// Stands in for pdftotext while it lives: a small script that copies a given
// text file to the output path of the argument list, so that a reader test
// can hand the reader column-exact roster text (pdftotext -raw collapses
// runs of blanks). With `fail` set the script exits with status 1 and writes
// nothing. The real converter is restored at the end.
class FakeConverter {
public:
    FakeConverter(const QString& folder, const QString& textFile, bool fail = false);
    ~FakeConverter();
    FakeConverter(const FakeConverter&) = delete;
    FakeConverter& operator=(const FakeConverter&) = delete;

private:
    QString script_;
};

} // namespace quillfare::test
