#pragma once

#include <QString>

namespace quillfare::test {

// Stands in for the PDF reading while it lives: every conversion "reads" the
// given text file, so that a reader test can hand the reader text that no
// PDF can hold (trailing blanks, empty lines). The conversion around it (its
// worker thread, the wait, writing "Dienstplan.txt") is the real one. The
// real reading is restored at the end.
class FakeConverter {
public:
    explicit FakeConverter(const QString& textFile);
    ~FakeConverter();
    FakeConverter(const FakeConverter&) = delete;
    FakeConverter& operator=(const FakeConverter&) = delete;
};

} // namespace quillfare::test
