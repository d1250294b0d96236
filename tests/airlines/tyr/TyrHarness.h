#pragma once

#include "airlines/tyr/modTYR.h"
#include "support/GridReaderHarness.h"

namespace quillfare::test {

// The Tyrolean rules for the user with the code `ownCode`.
class TyrReaderTest : public GridReaderHarness<airlines::tyr::TyrReader> {
protected:
    Rows read(const QStringList& lines, const QString& ownCode = QStringLiteral("ABC"))
    {
        return readWith(lines, std::make_unique<airlines::tyr::TyrReader>(ownCode));
    }
};

} // namespace quillfare::test
