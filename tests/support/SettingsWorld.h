#pragma once

#include "settings/SettingsStore.h"

namespace quillfare::test {

// The check-in and check-out minutes as a first start leaves them: 60 in
// every pair; 30 after airline and simulator duties, 10 after taxi, train
// and flight transport.
inline void UseDefaultCheckMinutes(settings::Store& s)
{
    s.txtcia = s.txtcip = s.txtciof = s.txtcisim = QStringLiteral("60");
    s.txtcoa = s.txtcosim = QStringLiteral("30");
    s.txtcop = s.txtcoof = QStringLiteral("10");
}

} // namespace quillfare::test
