#pragma once

#include "airlines/rus/modRUS.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The Cirrus rules for the user "ABC" with aircraft type 1 `type1`.
class RusReaderTest : public GridReaderHarness<airlines::rus::RusReader> {
protected:
    Rows read(const QStringList& lines, const QString& type1 = QStringLiteral("E145"))
    {
        return readWith(lines, std::make_unique<airlines::rus::RusReader>(QStringLiteral("ABC"), type1));
    }
};

} // namespace quillfare::test
